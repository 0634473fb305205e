#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "TableTestSupport.h"
#include "game/Board.h"
#include "game/Hint.h"
#include "search/BoardRules.h"
#include "search/Position.h"
#include "search/Solver.h"

namespace tholex {
namespace {

using testing::RecordingView;

// --- A hint's choice is played only from the very state it was made in ---

struct TakeCase {
    const char* name;
    void (*change)(PositionRecord& board, LearningPlayer& side, RandomSource& random);
    bool taken;
};

void PrintTo(const TakeCase& c, std::ostream* os) {
    *os << c.name;
}

const TakeCase kTakeCases[] = {
    {"TheSameState", [](PositionRecord&, LearningPlayer&, RandomSource&) {}, true},
    {"AnotherBoard",
     [](PositionRecord& board, LearningPlayer&, RandomSource&) {
         board.cells[CellIndex(5, 0)] = kPersonToken;
     },
     false},
    {"OtherSettings",
     [](PositionRecord&, LearningPlayer& side, RandomSource&) {
         side.parameters.improvisation += 1;
     },
     false},
    {"OtherDraws",
     [](PositionRecord&, LearningPlayer&, RandomSource& random) { (void)random.Draw(); }, false},
};

class HintTakeTest : public ::testing::TestWithParam<TakeCase> {};

TEST_P(HintTakeTest, IsTakenOnlyFromTheStateItWasMadeIn) {
    RecordingView view;
    LearningPlayer trainer;
    InitPlayer(trainer, kPersonToken, kMachineToken, "new.npc");
    PositionRecord board = EmptyPosition();
    RandomSource random;
    random.Seed(7);
    LookAhead lookAhead;
    Hint hint;
    const std::optional<int> column = hint.Make(board, trainer, random, lookAhead, nullptr, view);
    ASSERT_TRUE(column.has_value());
    EXPECT_EQ(hint.Column(), *column);

    // The draws the trainer's own choice makes from here.
    RandomSource own = random;
    LookAhead ownLookAhead;
    const Landing expected = LandingFor(trainer, board, own, ownLookAhead);

    GetParam().change(board, trainer, random);
    const RandomSource before = random;
    const std::optional<Landing> taken = hint.Take(board, trainer, random);
    ASSERT_EQ(taken.has_value(), GetParam().taken);
    if (taken) {
        EXPECT_EQ(taken->column, expected.column);
        EXPECT_EQ(random.State(), own.State()) << "the draws the choice made are made";
    } else {
        EXPECT_EQ(random.State(), before.State()) << "nothing is drawn for a hint not taken";
    }
    EXPECT_FALSE(hint.Take(board, trainer, random).has_value()) << "a hint is used up";
}

INSTANTIATE_TEST_SUITE_P(Hint, HintTakeTest, ::testing::ValuesIn(kTakeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The hint marks a proved best column where one is proved ---

// Positions of random games the person opened, the person to move, none over and none where a
// side can win at once (those prove at once and would prove nothing here).
std::vector<PositionRecord> SeededBoards(int count) {
    std::mt19937 random(28);
    std::vector<PositionRecord> boards;
    while (static_cast<int>(boards.size()) < count) {
        PositionRecord board = EmptyPosition();
        search::Position position;
        const int length = 2 * (2 + static_cast<int>(random() % 13));  // 4..28 tokens
        for (int tries = 0; position.Tokens() < length && tries < 1000; ++tries) {
            const int c = static_cast<int>(random() % kColumns);
            if (!position.CanPlay(c)) continue;
            const search::Position next = position.After(c);
            if (HasLine(next.Enemy()) || next.CanWinAtOnce() || next.PlayableCells() == 0) continue;
            board.cells[CellIndex(LandingRow(board, c), c)] =
                position.Tokens() % 2 == 0 ? kPersonToken : kMachineToken;
            position = next;
        }
        if (position.Tokens() == length) boards.push_back(board);
    }
    return boards;
}

TEST(HintProofTest, MarksAProvedBestColumnWhereTheSolverProvesOne) {
    LearningPlayer trainer;
    InitPlayer(trainer, kPersonToken, kMachineToken, "new.npc");
    int proved = 0;
    int unproved = 0;
    for (const PositionRecord& board : SeededBoards(40)) {
        RecordingView view;
        RandomSource random;
        random.Seed(3);
        LookAhead lookAhead;
        Hint hint;
        const std::optional<int> column =
            hint.Make(board, trainer, random, lookAhead, nullptr, view);
        ASSERT_TRUE(column.has_value());
        const search::Position position = search::Position::FromBoard(board, kPersonToken);
        search::Solver solver(std::size_t{1} << 20);
        const search::ColumnValues best = solver.SolveBest(position, kHintNodeBudget);
        if (!best.allProved) {
            // Nothing proved: the trainer's own column, said to be so.
            RandomSource own = random;
            LookAhead ownLookAhead;
            EXPECT_EQ(*column, LandingFor(trainer, board, own, ownLookAhead).column);
            EXPECT_FALSE(hint.Proved());
            ++unproved;
            continue;
        }
        EXPECT_TRUE(hint.Proved());
        // The column's own value, proved apart, is the position's best: the
        // fastest win where the position is won.
        search::Solver check(std::size_t{1} << 20);
        const search::Value value =
            search::FromAnswer(check.Solve(position.After(*column), search::kNoBudget));
        EXPECT_EQ(value, best.Best()) << "column " << *column + 1;
        ++proved;
    }
    EXPECT_GT(proved, 10);
    EXPECT_GT(unproved, 0) << "the table should hold positions past the budget too";
}

}  // namespace
}  // namespace tholex
