#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "Boards.h"
#include "ParameterFields.h"
#include "learning/ExperienceFile.h"
#include "learning/Learning.h"
#include "learning/LearningPlayer.h"
#include "learning/MoveChoice.h"
#include "learning/Presets.h"

namespace tholex {
namespace {

using testing::BoardFromBottomRows;
using testing::Machine;

// The nine values in the order SetParameters and GetParameters take them.
using testing::Nine;

using testing::FieldsOf;
using testing::SetFields;

Nine AsNine(const PlayerParameters& p) {
    return {p.maxratio,      p.mincoup,          p.improvisation, p.filtrechoix, p.massacre,
            p.apprentissage, p.anti_enemi_lines, p.antiperdant,   p.auxiliaire};
}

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
    PositionRecord board = BoardFromBottomRows({"..O#..."});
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
    SetParameters(side, 1, 2, 3, 4, 5, 6, 7, 8, 9);
    ClearHistory(side);
    EXPECT_EQ(side.own_move_count, 0);
    EXPECT_EQ(side.opponent_move_count, 0);
    EXPECT_EQ(side.own_moves[0].column, 0);
    EXPECT_EQ(side.own_moves[0].plays, 0);
    EXPECT_EQ(side.own_moves[0].cells, EmptyPosition().cells);
    EXPECT_EQ(ExperienceCount(side), 1);
    EXPECT_EQ(ExperienceFileName(side), "new.npm");
    EXPECT_EQ(FieldsOf(side), (Nine{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

struct ParameterCase {
    const char* name;
    Nine values;
};

// Each direction is checked on its own against the fields by name, so that
// two options exchanged in both SetParameters and GetParameters still show.
class ParameterTest : public ::testing::TestWithParam<ParameterCase> {};

TEST_P(ParameterTest, SetParametersStoresEachValueInItsField) {
    const Nine& v = GetParam().values;
    LearningPlayer side = Machine();
    SetParameters(side, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
    EXPECT_EQ(FieldsOf(side), v);

    LearningPlayer fromRecord = Machine();
    SetParameters(fromRecord,
                  PlayerParameters{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]});
    EXPECT_EQ(FieldsOf(fromRecord), v);
}

TEST_P(ParameterTest, GetParametersReadsEachValueFromItsField) {
    const Nine& v = GetParam().values;
    LearningPlayer side = Machine();
    SetFields(side, v);
    Nine out{};
    GetParameters(side, out[0], out[1], out[2], out[3], out[4], out[5], out[6], out[7], out[8]);
    EXPECT_EQ(out, v);
    EXPECT_EQ(AsNine(GetParameters(side)), v);
}

TEST_P(ParameterTest, GetParametersReturnsWhatSetParametersStored) {
    const Nine& v = GetParam().values;
    LearningPlayer side = Machine();
    SetParameters(side, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
    Nine out{};
    GetParameters(side, out[0], out[1], out[2], out[3], out[4], out[5], out[6], out[7], out[8]);
    EXPECT_EQ(out, v);
    EXPECT_EQ(side.parameters.maxratio, v[0]);
    EXPECT_EQ(side.parameters.auxiliaire, v[8]);
    EXPECT_EQ(side.parameters.anti_enemi_lines, v[6]);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParameterTest,
    ::testing::Values(ParameterCase{"DialogValues", {5, 4, 0, 3, 0, 1, 1, 1, 0}},
                      ParameterCase{"EachOptionItsOwnValue", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
                      ParameterCase{"DescendingAndNegative", {9, 8, 7, 6, -5, -4, -3, -2, -1}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tholex
