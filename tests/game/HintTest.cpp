#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "TableTestSupport.h"
#include "game/Hint.h"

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
    const std::optional<int> column = hint.Make(board, trainer, random, lookAhead, view);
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

}  // namespace
}  // namespace tholex
