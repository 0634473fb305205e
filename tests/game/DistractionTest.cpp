// A distracted side (Beginner) is weak, not silly: on a table of positions
// where it can win at once, it takes the win at least half the time, and
// always when its distraction is off, which draws nothing at all, so that a
// side without the key plays as it always did.

#include <gtest/gtest.h>

#include <string>

#include "game/Landing.h"
#include "learning/LookAhead.h"
#include "learning/Tactics.h"
#include "search/BoardRules.h"

namespace tholex {
namespace {

PositionRecord BoardOf(const std::string& moves) {
    PositionRecord board = EmptyPosition();
    char token = kPersonToken;
    for (const char m : moves) {
        const int column = m - '1';
        board.cells[static_cast<std::size_t>(CellIndex(LandingRow(board, column), column))] = token;
        token = token == kPersonToken ? kMachineToken : kPersonToken;
    }
    return board;
}

LearningPlayer Beginner(int distraction) {
    LearningPlayer side;
    InitPlayer(side, kMachineToken, kPersonToken, "new.npm");
    side.parameters.improvisation = 9;
    side.parameters.massacre = 1;
    side.parameters.distraction = distraction;
    return side;
}

TEST(DistractionTest, TheShippedBeginnerTakesAWinAtOnceAtLeastHalfTheTime) {
    // The machine (second) has three of its own in a line, the person having
    // played elsewhere: a stacked column, two bottom rows.
    const std::string tables[] = {"1232527", "1213146", "2314151"};
    const LearningPlayer side = Beginner(53);
    int chances = 0;
    int taken = 0;
    for (const std::string& moves : tables) {
        const PositionRecord board = BoardOf(moves);
        const int winning = FindWinningColumn(kMachineToken, board);
        ASSERT_GE(winning, 0) << moves;
        RandomSource random;
        random.Seed(20270103);
        LookAhead lookAhead;
        for (int i = 0; i < 400; ++i) {
            ++chances;
            taken += LandingFor(side, board, random, lookAhead).column == winning ? 1 : 0;
        }
    }
    EXPECT_GE(2 * taken, chances) << taken << " of " << chances;
    EXPECT_LT(taken, chances);  // it does overlook some
}

TEST(DistractionTest, OffItDrawsNothingAndAlwaysTakesTheWin) {
    const PositionRecord board = BoardOf("1232527");
    const int winning = FindWinningColumn(kMachineToken, board);
    ASSERT_GE(winning, 0);
    for (const int distraction : {0, -3}) {
        const LearningPlayer side = Beginner(distraction);
        RandomSource random;
        random.Seed(5);
        const RandomSource before = random;
        LookAhead lookAhead;
        EXPECT_EQ(LandingFor(side, board, random, lookAhead).column, winning);
        RandomSource untouched = before;
        EXPECT_EQ(random.Draw(), untouched.Draw()) << "no draw for distraction " << distraction;
    }
}

TEST(DistractionTest, FullyDistractedItNeverBlocksByRule) {
    // Blocking is one of the tactics overlooked: with distraction 100 the
    // block is no more than chance.
    LearningPlayer side = Beginner(100);
    side.parameters.anti_enemi_lines = 1;
    const PositionRecord board = BoardOf("12131");  // the person threatens column 1
    const int block = FindWinningColumn(kPersonToken, board);
    ASSERT_GE(block, 0);
    RandomSource random;
    random.Seed(9);
    LookAhead lookAhead;
    int blocked = 0;
    for (int i = 0; i < 700; ++i)
        blocked += LandingFor(side, board, random, lookAhead).column == block ? 1 : 0;
    EXPECT_LT(blocked, 200);
}

}  // namespace
}  // namespace tholex
