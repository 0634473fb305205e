#include <gtest/gtest.h>

#include "Boards.h"
#include "learning/Tactics.h"
#include "search/BoardRules.h"

namespace tholex {
namespace {

using testing::BoardFromBottomRows;
using testing::BoardFromRows;
using testing::Machine;

TEST(TacticsTest, EmptyBoardHasNoWinAndRanksTheCentreFirst) {
    const PositionRecord board = EmptyPosition();
    const LearningPlayer side = Machine();
    EXPECT_EQ(FindWinningColumn('O', board), -1);
    EXPECT_EQ(FindWinningColumn('#', board), -1);
    const int expected[] = {2, 3, 4, 1, 0, 5, 6};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(RankedColumn(side, board, k), expected[k]) << k;
    RandomSource random;
    EXPECT_EQ(AvoidLosingMove(side, board, 1, random), 2);
    EXPECT_EQ(random.State(), 0u);  // by rank: no draw
}

struct WinCase {
    const char* name;
    std::vector<std::string> rows;
    char token;
    int column;
};

class FindWinningColumnTest : public ::testing::TestWithParam<WinCase> {};

TEST_P(FindWinningColumnTest, FindsTheLeftmostWinningColumn) {
    const PositionRecord board = testing::BoardFromBottomRows(GetParam().rows);
    const PositionRecord before = board;
    EXPECT_EQ(FindWinningColumn(GetParam().token, board), GetParam().column);
    EXPECT_EQ(board.cells, before.cells);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FindWinningColumnTest,
    ::testing::Values(WinCase{"RowEnd", {"OOO...."}, 'O', 3},
                      WinCase{"LeftmostOfTwo", {".OOO..."}, 'O', 0},
                      WinCase{"Vertical", {"..#....", "..#....", "..#...."}, '#', 2},
                      WinCase{"OtherTokenHasNone", {"OOO...."}, '#', -1},
                      WinCase{"RisingDiagonal", {"..#O...", ".#OO...", "#OO#..."}, '#', 3},
                      WinCase{"NoRoomAboveFullColumn",
                              {"O......", "O......", "#......", "O......", "O......", "O......"},
                              'O',
                              -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TacticsTest, HasFourInRowSeesEveryDirection) {
    EXPECT_TRUE(HasFourInRow('O', BoardFromBottomRows({"OOOO..."})));
    EXPECT_TRUE(HasFourInRow(
        'O', BoardFromRows({"......O", ".....O.", "....O..", "...O...", ".......", "......."})));
    EXPECT_TRUE(HasFourInRow(
        '#', BoardFromRows({"#......", ".#.....", "..#....", "...#...", ".......", "......."})));
    EXPECT_TRUE(HasFourInRow(
        '#', BoardFromRows({"......#", "......#", "......#", "......#", ".......", "......."})));
    EXPECT_FALSE(HasFourInRow('O', BoardFromBottomRows({"OOO.OOO"})));
}

TEST(TacticsTest, AWonBoardMakesTheLeftmostPlayableColumnWin) {
    EXPECT_EQ(FindWinningColumn('O', BoardFromBottomRows({"OOOO..."})), 0);
}

TEST(TacticsTest, StackedPairRanksFirst) {
    // Two tokens stacked in column 3: its landing cell (row 3, weight 9)
    // passes the vertical check, 9 * (1 + 3) = 36.
    const LearningPlayer side = Machine();
    for (char token : {'#', 'O'}) {
        const PositionRecord board = BoardFromBottomRows(
            {std::string("...") + token + "...", std::string("...") + token + "..."});
        EXPECT_EQ(RankedColumn(side, board, 0), 3) << token;
    }
}

TEST(TacticsTest, StackedPairUnderTheTopRowCountsOnlyForTheOpponent) {
    // Column 0 holds O, O, # from the bottom then the pair; the landing cell
    // is in row 0, with no row above it.
    const LearningPlayer side = Machine();
    auto boardWith = [](char pair) {
        return BoardFromRows({".......", std::string(1, pair) + "......",
                              std::string(1, pair) + "......", "#......", "O......", "O......"});
    };
    // Own pair: check 7 fails, column 0 scores its weight 3 as on the empty
    // board, and the ranks are those of the empty board.
    const int emptyOrder[] = {2, 3, 4, 1, 0, 5, 6};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(RankedColumn(side, boardWith('O'), k), emptyOrder[k]);
    // Opponent's pair: 3 * (1 + 3) = 12, first.
    EXPECT_EQ(RankedColumn(side, boardWith('#'), 0), 0);
}

TEST(TacticsTest, AvoidLosingMoveRefusesTheWinThatOpensRowFour) {
    const LearningPlayer side = Machine();
    const PositionRecord board = BoardFromBottomRows({"###....", "OOO..OO"});
    EXPECT_EQ(FindWinningColumn('O', board), 3);
    RandomSource random;
    EXPECT_EQ(AvoidLosingMove(side, board, 1, random), 2);
}

TEST(TacticsTest, EveryColumnLosingUsesFiftyTriesThenTheLeftmostPlayable) {
    // '#' threatens in row 4 over the whole width: any 'O' fills a landing
    // cell and then '#' completes a line. Column 0 is full.
    const LearningPlayer side = Machine();
    const PositionRecord board =
        BoardFromRows({"#......", "O......", "#......", "O......", "#.##.##", "OOO#OO#"});
    // Whatever the tries, every playable move lets '#' win at once.
    for (int c = 1; c < 7; ++c) {
        PositionRecord copy = board;
        copy.cells[CellIndex(LandingRow(board, c), c)] = 'O';
        ASSERT_NE(FindWinningColumn('#', copy), -1) << c;
    }
    RandomSource random;
    random.Seed(7);
    const std::uint32_t start = random.State();
    EXPECT_EQ(AvoidLosingMove(side, board, 0, random), 1);
    RandomSource counted;
    counted.SetState(start);
    for (int i = 0; i < 50; ++i) counted.Draw();
    EXPECT_EQ(random.State(), counted.State());  // exactly fifty draws
    EXPECT_EQ(AvoidLosingMove(side, board, 1, random), 1);
}

TEST(TacticsTest, RandomTriesMatchTheRecordedSequence) {
    // Only column 3 loses here ('#' completes row 4 on top of it). Each call
    // draws until a column is not losing: one more draw for every 3. The
    // columns of sixteen calls from seed 7 and the state after them are
    // recorded, so a changed number or order of draws shows.
    const LearningPlayer side = Machine();
    const PositionRecord board = BoardFromBottomRows({"###....", "OOO..OO"});
    RandomSource random;
    random.Seed(7);
    const int expected[16] = {6, 1, 2, 2, 4, 4, 2, 4, 6, 2, 5, 0, 1, 5, 2, 2};
    for (int call = 0; call < 16; ++call) {
        ASSERT_EQ(AvoidLosingMove(side, board, 0, random), expected[call]) << call;
    }
    EXPECT_EQ(random.State(), 3760165857u);
}

TEST(TacticsTest, FullColumnsRankLastAndAreNeverChosen) {
    // Columns 2, 3 and 4 are full (score 0), the others score 3; the
    // exchange sort moves the full columns back in the order 4, 2, 3.
    const LearningPlayer side = Machine();
    const PositionRecord board =
        BoardFromRows({"..O#O..", "..#O#..", "..O#O..", "..#O#..", "..O#O..", "..#O#.."});
    ASSERT_FALSE(HasFourInRow('O', board));
    ASSERT_FALSE(HasFourInRow('#', board));
    const int expected[] = {0, 1, 5, 6, 4, 2, 3};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(RankedColumn(side, board, k), expected[k]) << k;
    RandomSource random;
    EXPECT_EQ(AvoidLosingMove(side, board, 1, random), 0);
}

}  // namespace
}  // namespace tholex

namespace tholex {
namespace {

// Every line of four on the board, cell by cell, as a reference.
bool AnyLineOf(char token, const PositionRecord& b) {
    const int directions[4][2] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}};
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            for (const auto& d : directions) {
                bool all = true;
                for (int k = 0; k < 4 && all; ++k) {
                    const int rr = r + k * d[0], cc = c + k * d[1];
                    all = rr >= 0 && rr < kRows && cc >= 0 && cc < kColumns &&
                          b.cells[CellIndex(rr, cc)] == token;
                }
                if (all) return true;
            }
        }
    }
    return false;
}

TEST(TacticsTest, LineTestsAgreeWithACellByCellScanOnRandomBoards) {
    RandomSource random;
    random.Seed(2024);
    const char codes[] = {' ', 'O', '#', 'x'};
    for (int n = 0; n < 20000; ++n) {
        PositionRecord b = EmptyPosition();
        const int density = random.DrawMod(4) + 1;
        for (char& cell : b.cells)
            cell = random.DrawMod(5) < density ? codes[random.DrawMod(4)] : ' ';
        for (char token : {'O', '#'}) {
            ASSERT_EQ(HasFourInRow(token, b), AnyLineOf(token, b)) << n;
            int expected = -1;
            for (int c = 0; c < kColumns && expected < 0; ++c) {
                const int row = LandingRow(b, c);
                if (row < 0) continue;
                PositionRecord copy = b;
                copy.cells[CellIndex(row, c)] = token;
                if (AnyLineOf(token, copy)) expected = c;
            }
            ASSERT_EQ(FindWinningColumn(token, b), expected) << n;
        }
    }
}

}  // namespace
}  // namespace tholex
