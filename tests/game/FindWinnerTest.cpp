#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string_view>
#include <vector>

#include "GameTestPeer.h"
#include "TableTestSupport.h"
#include "game/Game.h"
#include "search/BoardRules.h"

namespace tholex {
namespace {

using testing::BoardFromRows;
using testing::Exchanged;
using testing::RecordingView;

struct WinnerCase {
    const char* name;
    std::array<std::string_view, kRows> rows;
    char winner;
    std::vector<std::array<int, 4>> flashes;  // r1, c1, r2, c2 of each FlashLine
};

void PrintTo(const WinnerCase& tc, std::ostream* os) {
    *os << tc.name;
}

class FindWinnerCases : public ::testing::TestWithParam<WinnerCase> {};

TEST_P(FindWinnerCases, ReturnsTheFirstLineInScanOrderAndFlashesEachLineOfItsCell) {
    const WinnerCase& tc = GetParam();
    RecordingView view;
    Game game(&view);
    PositionRecord board = BoardFromRows(tc.rows);
    const PositionRecord before = board;

    EXPECT_EQ(GameTestPeer::FindWinner(game, board), tc.winner);
    EXPECT_EQ(view.flashes, tc.flashes);
    EXPECT_TRUE(SameBytes(board, before)) << "the win test changes no cell";
}

INSTANTIATE_TEST_SUITE_P(
    Boards, FindWinnerCases,
    ::testing::Values(WinnerCase{"EmptyBoard",
                                 {".......", ".......", ".......", ".......", ".......", "......."},
                                 ' ',
                                 {}},
                      WinnerCase{"ThreeInARowIsNoLine",
                                 {".......", ".......", ".......", ".......", ".......", "..OOO.#"},
                                 ' ',
                                 {}},
                      WinnerCase{"BottomRowOfMachineTokens",
                                 {".......", ".......", ".......", ".......", ".......", "##OOOO#"},
                                 'O',
                                 {{5, 2, 5, 3}}},
                      WinnerCase{"VerticalAndHorizontalFromTheSameCellBothFlash",
                                 {".......", ".......", "####...", "#......", "#......", "#......"},
                                 '#',
                                 {{2, 0, 3, 0}, {2, 0, 2, 1}}},
                      WinnerCase{"FiveInARowFlashedAsItsFirstFour",
                                 {".......", ".......", ".......", ".......", ".......", "#####OO"},
                                 '#',
                                 {{5, 0, 5, 1}}},
                      WinnerCase{"RisingDiagonalFoundAtItsTop",
                                 {".......", ".......", "...O...", "..O#...", ".O##...", "O###..."},
                                 'O',
                                 {{2, 3, 3, 2}}},
                      WinnerCase{"FallingDiagonal",
                                 {".......", ".......", "#......", "O#.....", "OO#....", "OOO#..."},
                                 '#',
                                 {{2, 0, 3, 1}}},
                      WinnerCase{"OnlyTheLineWhoseFirstCellComesFirstCounts",
                                 {".......", ".......", "#......", "#......", "#......", "#.OOOO."},
                                 '#',
                                 {{2, 0, 3, 0}}},
                      WinnerCase{"TopRowBeforeAnEarlierColumnLowerDown",
                                 {"...OOOO", ".......", "#......", "#......", "#......", "#......"},
                                 'O',
                                 {{0, 3, 0, 4}}},
                      WinnerCase{"FullBoardWithoutLine", testing::kDrawnRows, ' ', {}}),
    [](const ::testing::TestParamInfo<WinnerCase>& info) { return std::string(info.param.name); });

TEST(FindWinner, FlashesWithTheFlashPictureInUse) {
    RecordingView view;
    Game game(&view);
    game.SetPicture(Picture::Flash, "/x/skinz/moyen/flash.bmp");
    PositionRecord board =
        BoardFromRows({".......", ".......", ".......", ".......", ".......", "OOOO..."});
    GameTestPeer::FindWinner(game, board);
    EXPECT_EQ(view.flashPictures, std::vector<std::string>{"/x/skinz/moyen/flash.bmp"});
}

// Learning is seen in the opponent's history: each LearnGame exchanges its
// tokens once.
struct LearningCase {
    const char* name;
    int machineLearns;
    int trainerLearns;
};

void PrintTo(const LearningCase& tc, std::ostream* os) {
    *os << tc.name;
}

class FindWinnerLearning : public ::testing::TestWithParam<LearningCase> {};

TEST_P(FindWinnerLearning, EachLearningSideLearnsOnceEvenWhenTwoLinesAreFlashed) {
    const LearningCase& tc = GetParam();
    RecordingView view;
    Game game(&view);
    testing::PrepareTable(game);
    GameTestPeer::Side(game, SideId::Machine).parameters.apprentissage = tc.machineLearns;
    GameTestPeer::Side(game, SideId::Trainer).parameters.apprentissage = tc.trainerLearns;
    PositionRecord seen =
        BoardFromRows({".......", ".......", ".......", ".......", ".......", "O#....."});
    RecordOpponentMove(GameTestPeer::Side(game, SideId::Machine), seen, 2);
    RecordOpponentMove(GameTestPeer::Side(game, SideId::Trainer), seen, 2);

    PositionRecord board =
        BoardFromRows({".......", ".......", "####...", "#OO....", "#OO....", "#OO...."});
    EXPECT_EQ(GameTestPeer::FindWinner(game, board), '#');
    EXPECT_EQ(view.flashes.size(), 2u);

    const auto expected = [&](int learns) {
        return learns != 0 ? Exchanged(seen.cells) : seen.cells;
    };
    EXPECT_EQ(game.Match().State().MachineSide.opponent_moves[0].cells, expected(tc.machineLearns));
    EXPECT_EQ(game.Match().State().TrainerSide.opponent_moves[0].cells, expected(tc.trainerLearns));
}

INSTANTIATE_TEST_SUITE_P(Flags, FindWinnerLearning,
                         ::testing::Values(LearningCase{"Both", 1, 1},
                                           LearningCase{"MachineOnly", 1, 0},
                                           LearningCase{"TrainerOnly", 0, 1},
                                           LearningCase{"Neither", 0, 0},
                                           LearningCase{"AnyNonZeroFlag", -7, 2}),
                         [](const ::testing::TestParamInfo<LearningCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(FindWinner, EachSideLearnsTheWinningMoveFromItsOwnHistory) {
    // The machine wins with its first move recorded; the machine learns its
    // own win (one entry), the trainer learns the machine's move as the
    // opponent's winning move. Both bases grow, each by its own learning.
    Game game;
    testing::PrepareTable(game);
    PositionRecord before =
        BoardFromRows({".......", ".......", ".......", ".......", ".......", "OOO...."});
    RecordOwnMove(GameTestPeer::Side(game, SideId::Machine), before, 3);
    RecordOpponentMove(GameTestPeer::Side(game, SideId::Trainer), before, 3);
    PositionRecord board =
        BoardFromRows({".......", ".......", ".......", ".......", ".......", "OOOO..."});
    EXPECT_EQ(GameTestPeer::FindWinner(game, board), 'O');
    EXPECT_EQ(ExperienceCount(game.Match().State().MachineSide), 1);
    EXPECT_EQ(ExperienceCount(game.Match().State().TrainerSide), 1);
}

TEST(FindWinner, FullBoardWithALineCountsAsWon) {
    Game game;
    PositionRecord board =
        BoardFromRows({"OO##OO#", "##OO##O", "OO##OO#", "##OO##O", "OO##OO#", "OOOO##O"});
    EXPECT_TRUE(BoardFull(board));
    EXPECT_EQ(GameTestPeer::FindWinner(game, board), 'O');
}

}  // namespace
}  // namespace tholex
