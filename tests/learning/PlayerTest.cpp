#include <gtest/gtest.h>

#include "Boards.h"
#include "learning/ExperienceFile.h"
#include "learning/Learning.h"
#include "learning/LearningPlayer.h"
#include "learning/MoveChoice.h"
#include "learning/Presets.h"

namespace tholex {
namespace {

using testing::Bottom;
using testing::Machine;

TEST(PlayerTest, InitPlayerSetsTheDefaultsOnANewSide) {
    LearningPlayer side{};
    InitPlayer(side, 'O', '#', "new.npm");
    EXPECT_EQ(GetParameters(side), (PlayerParameters{3, 9, 2, 7, 1, 1, 0, 0, 0}));
    EXPECT_EQ(OwnToken(side), 'O');
    EXPECT_EQ(EnemyToken(side), '#');
    EXPECT_EQ(ExperienceFileName(side), "new.npm");
    EXPECT_EQ(side.own_move_count, 0);
    EXPECT_EQ(side.opponent_move_count, 0);
    EXPECT_EQ(ExperienceCount(side), 0);
    EXPECT_EQ(side.own_moves[20].cells, EmptyPosition().cells);
}

TEST(PlayerTest, InitPlayerKeepsAntiEnemiLinesAndTheExperience) {
    LearningPlayer side{};
    side.parameters.anti_enemi_lines = 1;
    side.experience.Append(testing::Entry(EmptyPosition(), 3, 1, 1));
    InitPlayer(side, '#', 'O', "new.npc");
    EXPECT_EQ(side.parameters.anti_enemi_lines, 1);
    EXPECT_EQ(ExperienceCount(side), 1);
}

TEST(PlayerTest, RecordOwnMoveStoresTheColumnAndAppendsACopy) {
    LearningPlayer side = Machine();
    PositionRecord board = Bottom({"..O#..."});
    RecordOwnMove(side, board, 3);
    EXPECT_EQ(board.column, 3);
    ASSERT_EQ(side.own_move_count, 1);
    EXPECT_EQ(side.own_moves[0].cells, board.cells);
    EXPECT_EQ(side.own_moves[0].column, 3);
    EXPECT_EQ(side.own_moves[0].plays, 1);
    EXPECT_EQ(side.own_moves[0].wins, 1);
    EXPECT_EQ(side.opponent_move_count, 0);
}

TEST(PlayerTest, AFullHistoryRecordsNothingMore) {
    LearningPlayer side = Machine();
    PositionRecord board = EmptyPosition();
    for (int i = 0; i < kHistorySize; ++i) RecordOpponentMove(side, board, i % 7);
    EXPECT_EQ(side.opponent_move_count, kHistorySize);
    EXPECT_EQ(side.opponent_moves[20].column, 20 % 7);
    const LearningPlayer before = side;
    RecordOpponentMove(side, board, 5);  // a 22nd move: played, not recorded
    EXPECT_EQ(board.column, 5);
    EXPECT_EQ(side.opponent_move_count, kHistorySize);
    EXPECT_EQ(side.opponent_moves[20].column, before.opponent_moves[20].column);
}

TEST(PlayerTest, ClearHistoryKeepsParametersFileAndExperience) {
    LearningPlayer side = Machine();
    PositionRecord board = EmptyPosition();
    RecordOwnMove(side, board, 1);
    RecordOpponentMove(side, board, 2);
    side.experience.Append(testing::Entry(board, 1, 1, 1));
    SetParameters(side, 5, 4, 0, 3, 0, 1, 1, 1, 0);
    ClearHistory(side);
    EXPECT_EQ(side.own_move_count, 0);
    EXPECT_EQ(side.opponent_move_count, 0);
    EXPECT_EQ(side.own_moves[0].column, 0);
    EXPECT_EQ(side.own_moves[0].plays, 0);
    EXPECT_EQ(side.own_moves[0].cells, EmptyPosition().cells);
    EXPECT_EQ(ExperienceCount(side), 1);
    EXPECT_EQ(ExperienceFileName(side), "new.npm");
    EXPECT_EQ(side.parameters.maxratio, 5);
}

TEST(PlayerTest, GetParametersReturnsWhatSetParametersStored) {
    LearningPlayer side = Machine();
    SetParameters(side, 5, 4, 0, 3, 0, 1, 1, 1, 0);
    std::int32_t v[9];
    GetParameters(side, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
    const std::int32_t expected[9] = {5, 4, 0, 3, 0, 1, 1, 1, 0};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(v[i], expected[i]) << i;
    EXPECT_EQ(side.parameters.maxratio, 5);
    EXPECT_EQ(side.parameters.auxiliaire, 0);
    EXPECT_EQ(side.parameters.anti_enemi_lines, 1);
}

}  // namespace
}  // namespace tholex
