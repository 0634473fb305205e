// When a position's game is over: a line of either side, or a full board.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "BoardRows.h"
#include "search/Position.h"

namespace tholex::search {
namespace {

using testing::BoardFromRows;

struct OverCase {
    const char* name;
    std::array<std::string_view, kRows> rows;
    char toMove;
    bool over;
};

class IsOverTest : public ::testing::TestWithParam<OverCase> {};

TEST_P(IsOverTest, TellsAFinishedGame) {
    const OverCase& c = GetParam();
    EXPECT_EQ(Position::FromBoard(BoardFromRows(c.rows), c.toMove).IsOver(), c.over);
}

// A full board that holds no line of four, and the same with one cell left.
constexpr std::array<std::string_view, kRows> kDrawn = {"OO##OO#", "##OO##O", "OO##OO#",
                                                        "##OO##O", "OO##OO#", "##OO##O"};
constexpr std::array<std::string_view, kRows> kOneCellLeft = {".O##OO#", "##OO##O", "OO##OO#",
                                                              "##OO##O", "OO##OO#", "##OO##O"};
constexpr std::array<std::string_view, kRows> kLineOfO = {".......", ".......", ".......",
                                                          ".......", "...###.", "OOOO..."};

INSTANTIATE_TEST_SUITE_P(
    Boards, IsOverTest,
    ::testing::Values(OverCase{"Empty",
                               {".......", ".......", ".......", ".......", ".......", "......."},
                               kMachineToken,
                               false},
                      OverCase{"TokensWithoutALine",
                               {".......", ".......", ".......", "...#...", "..OO...", "..#O#.."},
                               kMachineToken,
                               false},
                      OverCase{"LineOfTheSideToMove", kLineOfO, kMachineToken, true},
                      OverCase{"LineOfTheOpponent", kLineOfO, kPersonToken, true},
                      OverCase{"FullBoardWithoutALine", kDrawn, kPersonToken, true},
                      OverCase{"OneCellLeftWithoutALine", kOneCellLeft, kMachineToken, false}),
    [](const ::testing::TestParamInfo<OverCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tholex::search
