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

// The options' values in the order of the option table.
using testing::OptionValues;

using testing::FieldsOf;
using testing::SetFields;

// The fields read by their names, in the table's order: the oracle for which
// value went where, so that two rows exchanged both ways still show.
OptionValues ByName(const PlayerParameters& p) {
    return {p.maxratio,      p.mincoup,          p.improvisation, p.filtrechoix, p.massacre,
            p.apprentissage, p.anti_enemi_lines, p.antiperdant,   p.auxiliaire,  p.profondeur};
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
    SetFields(side, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    ClearHistory(side);
    EXPECT_EQ(side.own_move_count, 0);
    EXPECT_EQ(side.opponent_move_count, 0);
    EXPECT_EQ(side.own_moves[0].column, 0);
    EXPECT_EQ(side.own_moves[0].plays, 0);
    EXPECT_EQ(side.own_moves[0].cells, EmptyPosition().cells);
    EXPECT_EQ(ExperienceCount(side), 1);
    EXPECT_EQ(ExperienceFileName(side), "new.npm");
    EXPECT_EQ(FieldsOf(side), (OptionValues{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

struct ParameterCase {
    const char* name;
    OptionValues values;
};

// Each direction is checked on its own against the fields by name.
class ParameterTest : public ::testing::TestWithParam<ParameterCase> {};

TEST_P(ParameterTest, EachRowOfTheTableReachesItsOwnField) {
    const OptionValues& v = GetParam().values;
    LearningPlayer side = Machine();
    SetFields(side, v);
    EXPECT_EQ(ByName(side.parameters), v);
    EXPECT_EQ(FieldsOf(side), v);
}

TEST_P(ParameterTest, SetAndGetParametersCarryEveryOption) {
    const OptionValues& v = GetParam().values;
    LearningPlayer source = Machine();
    SetFields(source, v);
    LearningPlayer side = Machine();
    SetParameters(side, GetParameters(source));
    EXPECT_EQ(ByName(side.parameters), v);
    EXPECT_EQ(ByName(GetParameters(side)), v);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParameterTest,
    ::testing::Values(ParameterCase{"DialogValues", {5, 4, 0, 3, 0, 1, 1, 1, 0, 2}},
                      ParameterCase{"EachOptionItsOwnValue", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                      ParameterCase{"DescendingAndNegative", {9, 8, 7, 6, -5, -4, -3, -2, -1, -6}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tholex
