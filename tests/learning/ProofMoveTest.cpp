// A side with preuve plays what the solver proves: a column of the best
// value (the quickest win, a draw kept, the latest loss), the experience's
// among several, and where the exact value is out of reach a column that
// keeps the proved outcome.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Boards.h"
#include "CaseNames.h"
#include "SearchFixtures.h"
#include "learning/LookAhead.h"
#include "search/Solver.h"

namespace tholex {
namespace {

using search::ColumnValues;
using search::Outcome;
using search::OutcomeColumns;
using search::Position;
using testing::BoardAfterMoves;
using testing::Entry;
using testing::RandomGame;

constexpr std::uint64_t kNoBudget = ~std::uint64_t{0};

// Expert's side ('O', to move after an even number of moves), with an
// experience that proposes `proposed` on the board (none for -1).
LearningPlayer ProvingSide(const PositionRecord& board, int proposed) {
    LearningPlayer side = testing::Machine();
    side.parameters.profondeur = 12;
    side.parameters.preuve = 1;
    side.parameters.massacre = 1;
    side.parameters.anti_enemi_lines = 1;
    side.parameters.improvisation = -1;  // never fires
    side.parameters.filtrechoix = 1;
    if (proposed >= 0) side.experience.Append(Entry(board, proposed, 1, 1));
    return side;
}

// Seeded games of an even number of moves between minTokens and maxTokens
// that the side to move cannot end at once (that needs no proof).
std::vector<std::string> Positions(unsigned seed, int count, int minTokens, int maxTokens) {
    std::mt19937 random(seed);
    std::vector<std::string> games;
    while (static_cast<int>(games.size()) < count) {
        const int span = (maxTokens - minTokens) / 2 + 1;
        const int length = minTokens + 2 * static_cast<int>(random() % static_cast<unsigned>(span));
        const std::string moves = RandomGame(random, length);
        if (static_cast<int>(moves.size()) != length) continue;
        if (testing::AfterMoves(moves).CanWinAtOnce()) continue;
        games.push_back(moves);
    }
    return games;
}

struct Range {
    unsigned seed;
    int minTokens;
    int maxTokens;
};

class ProvedMoveTest : public ::testing::TestWithParam<Range> {};

// In endgames the budget proves, the column played is one of the best
// columns of an unlimited solver, whatever the experience proposes, and it
// says it was proved.
TEST_P(ProvedMoveTest, PlaysABestColumnWhateverTheProposal) {
    const Range range = GetParam();
    search::Solver reference(std::size_t{1} << 18);
    int seen[3] = {};
    for (const std::string& moves : Positions(range.seed, 12, range.minTokens, range.maxTokens)) {
        SCOPED_TRACE(moves);
        const PositionRecord board = BoardAfterMoves(moves);
        const Position position = Position::FromBoard(board, kMachineToken);
        const ColumnValues exact = reference.SolveBest(position, kNoBudget);
        ASSERT_TRUE(exact.allProved);
        const unsigned best = exact.BestColumns();
        ++seen[exact.Best().outcome == Outcome::Win    ? 0
               : exact.Best().outcome == Outcome::Draw ? 1
                                                       : 2];
        for (int proposed = -1; proposed < kColumns; ++proposed) {
            if (proposed >= 0 && !position.CanPlay(proposed)) continue;
            LearningPlayer side = ProvingSide(board, proposed);
            LookAhead lookAhead;
            RandomSource random;
            random.Seed(11);
            const int column = lookAhead.ChooseColumn(side, board, random);
            ASSERT_GE(column, 0) << "proposed " << proposed;
            EXPECT_NE(best & (1u << column), 0u)
                << "proposed " << proposed << ", played " << column << ", best columns " << best;
            EXPECT_EQ(lookAhead.LastSource(), MoveSource::Proof);
            // Among columns of the best value the proposal stands.
            if (proposed >= 0 && (best & (1u << proposed)) != 0) {
                EXPECT_EQ(column, proposed);
            }
        }
    }
    // The seeded positions hold wins and losses, so that the fastest win and
    // the latest loss are both asked for.
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[2], 0);
}

INSTANTIATE_TEST_SUITE_P(Endgames, ProvedMoveTest,
                         ::testing::Values(Range{3, 30, 36}, Range{4, 24, 30}, Range{5, 18, 24}),
                         [](const ::testing::TestParamInfo<Range>& info) {
                             return testing::CaseName({{"Seed", info.param.seed},
                                                       {"Tokens", info.param.minTokens},
                                                       {"To", info.param.maxTokens}});
                         });

// Where the exact value is not proved within its budget but the outcome is,
// the side keeps that outcome: every column it plays is one that an
// unlimited solver finds to win (or to draw) as the position does.
TEST(ProvedMoveTest, KeepsTheOutcomeWhereTheExactValueIsOutOfReach) {
    search::Solver reference(std::size_t{1} << 20);
    int found = 0;
    for (const std::string& moves : Positions(21, 400, 12, 16)) {
        if (found == 3) break;
        const PositionRecord board = BoardAfterMoves(moves);
        const Position position = Position::FromBoard(board, kMachineToken);
        // The side's own attempt, on a fresh table as the side's first move.
        search::Solver own(kProofTableEntries);
        if (own.SolveBest(position, kProofNodeBudget).allProved) continue;
        const OutcomeColumns outcome = own.SolveOutcome(position, kProofOutcomeNodeBudget);
        if (!outcome.Proved() || outcome.outcome == Outcome::Loss) continue;
        SCOPED_TRACE(moves);
        ++found;
        LearningPlayer side = ProvingSide(board, -1);
        LookAhead lookAhead;
        RandomSource random;
        random.Seed(3);
        const int column = lookAhead.ChooseColumn(side, board, random);
        ASSERT_GE(column, 0);
        EXPECT_EQ(lookAhead.LastSource(), MoveSource::Proof);
        EXPECT_NE(outcome.columns & (1u << column), 0u);
        const search::Value kept =
            search::FromAnswer(reference.Solve(position.After(column), kNoBudget));
        EXPECT_EQ(kept.outcome, outcome.outcome) << "column " << column;
        EXPECT_LE(lookAhead.LastNodes(), kLookAheadNodeBudget);
    }
    EXPECT_EQ(found, 3) << "the seeded positions should hold some the budget cannot settle";
}

}  // namespace
}  // namespace tholex
