#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <string_view>

#include "BoardRows.h"
#include "SearchFixtures.h"
#include "platform/Assert.h"
#include "search/BoardRules.h"
#include "search/Position.h"

namespace tholex::search {
namespace {

using testing::BoardAfterMoves;
using testing::BoardFromRows;
using testing::HasLineByCells;
using testing::RandomGame;

struct SoundCase {
    const char* name;
    std::array<std::string_view, kRows> rows;
    bool sound;
};

class SoundBoardTest : public ::testing::TestWithParam<SoundCase> {};

TEST_P(SoundBoardTest, TellsTheBoardsPlayCanLeave) {
    EXPECT_EQ(IsSoundBoard(BoardFromRows(GetParam().rows)), GetParam().sound);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, SoundBoardTest,
    ::testing::Values(
        SoundCase{
            "Empty", {".......", ".......", ".......", ".......", ".......", "......."}, true},
        SoundCase{
            "AGame", {".......", ".......", ".......", "...#...", "..OO...", "..#O#.."}, true},
        // A click after "su&ggestion" drops a second '#' in a row.
        SoundCase{"TwoMoreOfOneSide",
                  {".......", ".......", ".......", ".......", ".......", "#.#.#.."},
                  true},
        SoundCase{"Full", {"O#O#O#O", "#O#O#O#", "O#O#O#O", "#O#O#O#", "O#O#O#O", "#O#O#O#"}, true},
        SoundCase{"AFloatingToken",
                  {".......", ".......", ".......", "...O...", ".......", "...#..."},
                  false},
        SoundCase{"AForeignByte",
                  {".......", ".......", ".......", ".......", ".......", "..x...."},
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SoundBitBoardTest, TellsTheBoardsASearchMayBeGiven) {
    const BitBoard bottom = HeightBit(3, 0);
    const BitBoard second = HeightBit(3, 1);
    EXPECT_TRUE(IsSoundBoard(0, 0, 0));
    EXPECT_TRUE(IsSoundBoard(bottom, second, bottom | second));
    // A cell of nobody, from a damaged board, is occupied by neither token.
    EXPECT_TRUE(IsSoundBoard(second, 0, bottom | second));
    EXPECT_FALSE(IsSoundBoard(second, 0, second)) << "a gap under a filled cell";
    EXPECT_FALSE(IsSoundBoard(bottom, bottom, bottom)) << "one cell of both tokens";
    EXPECT_FALSE(IsSoundBoard(bottom, 0, 0)) << "a token on an empty cell";
    EXPECT_FALSE(IsSoundBoard(0, 0, BitBoard{1} << 6)) << "a bit outside the board";
}

// The line from a cell, named from either end, against the plain test cell
// by cell, on the boards of random games.
TEST(LineFromCellTest, AgreesWithTheCellByCellTest) {
    constexpr int kDirections[][2] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}, {1, -1}, {-1, 0}, {0, -1}};
    std::mt19937 random(19);
    for (int game = 0; game < 200; ++game) {
        const PositionRecord board = BoardAfterMoves(RandomGame(random, 30));
        for (const char token : {kMachineToken, kPersonToken}) {
            const BitBoard bits = TokenBits(token, board);
            for (int r = 0; r < kRows; ++r) {
                for (int c = 0; c < kColumns; ++c) {
                    for (const auto& d : kDirections) {
                        bool expected = true;
                        for (int k = 0; k < 4; ++k) {
                            const int row = r + k * d[0];
                            const int column = c + k * d[1];
                            expected =
                                expected && InsideBoard(row, column) &&
                                board.cells[static_cast<std::size_t>(CellIndex(row, column))] ==
                                    token;
                        }
                        EXPECT_EQ(HoldsLineFrom(bits, r, c, d[0], d[1]), expected)
                            << "row " << r << " column " << c << " step " << d[0] << "," << d[1];
                    }
                }
            }
        }
    }
}

TEST(BoardFullTest, OnlyWhenNoCellIsEmpty) {
    PositionRecord board =
        BoardFromRows({"O#O#O#O", "#O#O#O#", "O#O#O#O", "#O#O#O#", "O#O#O#O", "#O#O#O#"});
    EXPECT_TRUE(BoardFull(board));
    board.cells[0] = kEmpty;
    EXPECT_FALSE(BoardFull(board));
}

#ifndef NDEBUG
// Where the contracts are on, a broken one stops the program at once.
TEST(ContractDeathTest, ABrokenContractAborts) {
    EXPECT_DEATH(THOLEX_ASSERT(1 + 1 == 3), "contract broken: 1 \\+ 1 == 3");
    const BitBoard floating = HeightBit(2, 1);
    EXPECT_DEATH(Position::FromTokens(floating, 0, floating), "contract broken");
}
#endif

}  // namespace
}  // namespace tholex::search
