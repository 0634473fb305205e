#include <gtest/gtest.h>

#include <set>

#include "Boards.h"
#include "learning/ExperienceFile.h"
#include "learning/Learning.h"
#include "learning/LearningPlayer.h"
#include "learning/MoveChoice.h"
#include "learning/Presets.h"
#include "learning/Tactics.h"

namespace tholex {
namespace {

using testing::BoardFromBottomRows;
using testing::Entry;
using testing::Machine;

// A side with only the experience and chance: no tactics, no improvisation.
LearningPlayer PlainSide(int filtrechoix) {
    LearningPlayer side = Machine();
    side.parameters.massacre = 0;
    side.parameters.antiperdant = 0;
    side.parameters.improvisation = -1;
    side.parameters.filtrechoix = filtrechoix;
    return side;
}

// Entries of one position with the given (column, plays, wins).
void Learn(LearningPlayer& side, const PositionRecord& position,
           std::initializer_list<std::array<int, 3>> moves) {
    for (const auto& m : moves) side.experience.Append(Entry(position, m[0], m[1], m[2]));
}

std::set<int> ColumnsOver(const LearningPlayer& side, const PositionRecord& board, int calls) {
    RandomSource random;
    random.Seed(42);
    std::set<int> seen;
    for (int i = 0; i < calls; ++i) seen.insert(ChooseMove(side, board, random));
    return seen;
}

TEST(MoveChoiceTest, AnEmptyBaseGivesRandomColumnsOnTheBoard) {
    LearningPlayer side = Machine();
    side.parameters.massacre = 0;
    EXPECT_EQ(ColumnsOver(side, EmptyPosition(), 500), (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST(MoveChoiceTest, OneCandidateWithoutImprovisationIsAlwaysPlayed) {
    LearningPlayer side = PlainSide(7);
    Learn(side, EmptyPosition(), {{4, 1, 1}});
    EXPECT_EQ(ColumnsOver(side, EmptyPosition(), 200), (std::set<int>{4}));
}

struct FilterCase {
    const char* name;
    int filtrechoix;
    std::vector<std::array<int, 3>> moves;  // (column, plays, wins) in base order
    std::set<int> drawn;
};

class FilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FilterTest, DrawsAmongTheFirstCandidatesByRatio) {
    LearningPlayer side = PlainSide(GetParam().filtrechoix);
    for (const auto& m : GetParam().moves)
        side.experience.Append(Entry(EmptyPosition(), m[0], m[1], m[2]));
    EXPECT_EQ(ColumnsOver(side, EmptyPosition(), 400), GetParam().drawn);
}

// Ratios: (1, 1) 10, (10, 10) 9, (4, 3) 6, (5, 2) 4, (6, 1) 1, (3, 1) 3, (8, 0) 0.
INSTANTIATE_TEST_SUITE_P(
    Table, FilterTest,
    ::testing::Values(
        FilterCase{"ThreeMaskOneTakesTheBest", 1, {{0, 10, 10}, {1, 4, 3}, {2, 1, 1}}, {2}},
        FilterCase{
            "FourMaskThreeTakesTheBest", 3, {{0, 10, 10}, {1, 4, 3}, {2, 1, 1}, {3, 5, 2}}, {2}},
        FilterCase{"FiveMaskThreeTakesTheBest",
                   3,
                   {{0, 10, 10}, {1, 4, 3}, {2, 1, 1}, {3, 5, 2}, {4, 6, 1}},
                   {2}},
        FilterCase{"SixMaskThreeTakesTheBestTwo",
                   3,
                   {{0, 10, 10}, {1, 4, 3}, {2, 1, 1}, {3, 5, 2}, {4, 6, 1}, {5, 3, 1}},
                   {0, 2}},
        FilterCase{"SevenMaskSevenTakesAll",
                   7,
                   {{0, 10, 10}, {1, 4, 3}, {2, 1, 1}, {3, 5, 2}, {4, 6, 1}, {5, 3, 1}, {6, 8, 0}},
                   {0, 1, 2, 3, 4, 5, 6}},
        FilterCase{"BaseOrderDoesNotMatter", 1, {{2, 4, 3}, {5, 1, 1}}, {5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MoveChoiceTest, SortingLeavesTheBaseInItsOrder) {
    LearningPlayer side = PlainSide(1);
    Learn(side, EmptyPosition(), {{2, 4, 3}, {5, 1, 1}});
    RandomSource random;
    EXPECT_EQ(ChooseMove(side, EmptyPosition(), random), 5);
    EXPECT_EQ(side.experience.Entries()[0].column, 2);
}

TEST(MoveChoiceTest, SixOrMoreCandidatesNeverImprovise) {
    LearningPlayer side = PlainSide(1);
    side.parameters.improvisation = 9;
    Learn(side, EmptyPosition(),
          {{0, 1, 1}, {1, 4, 3}, {2, 4, 3}, {3, 4, 3}, {4, 4, 3}, {5, 4, 3}});
    EXPECT_EQ(ColumnsOver(side, EmptyPosition(), 300), (std::set<int>{0}));
}

TEST(MoveChoiceTest, ImprovisationNineAlwaysPlaysAtRandom) {
    LearningPlayer side = PlainSide(1);
    side.parameters.improvisation = 9;
    Learn(side, EmptyPosition(), {{0, 1, 1}});
    EXPECT_EQ(ColumnsOver(side, EmptyPosition(), 500).size(), 7u);
}

TEST(MoveChoiceTest, DrawsComeInTheFixedOrder) {
    // Two candidates (a selection draw), fewer than six (an improvisation
    // draw, and a column draw when it fires): replay the draws by hand.
    LearningPlayer side = PlainSide(7);
    side.parameters.improvisation = 4;
    Learn(side, EmptyPosition(), {{1, 1, 1}, {6, 1, 1}});
    RandomSource random, replay;
    random.Seed(99);
    replay.Seed(99);
    for (int call = 0; call < 200; ++call) {
        const int selected = replay.Draw() % 2 == 0 ? 1 : 6;
        const int expected = replay.Draw() % 10 <= 4 ? replay.Draw() % 7 : selected;
        ASSERT_EQ(ChooseMove(side, EmptyPosition(), random), expected) << call;
        ASSERT_EQ(random.State(), replay.State());
    }
}

TEST(MoveChoiceTest, SeededChoicesMatchTheRecordedGames) {
    // The same side as above, against recorded results rather than a replay
    // through the generator: the columns of the first sixteen calls from seed
    // 99 and the generator's state after two hundred.
    LearningPlayer side = PlainSide(7);
    side.parameters.improvisation = 4;
    Learn(side, EmptyPosition(), {{1, 1, 1}, {6, 1, 1}});
    RandomSource random;
    random.Seed(99);
    const int expected[16] = {3, 2, 6, 0, 6, 1, 6, 4, 6, 6, 3, 1, 1, 6, 6, 6};
    for (int call = 0; call < 16; ++call) {
        ASSERT_EQ(ChooseMove(side, EmptyPosition(), random), expected[call]) << call;
    }
    for (int call = 16; call < 200; ++call) ChooseMove(side, EmptyPosition(), random);
    EXPECT_EQ(random.State(), 3674316631u);
}

TEST(MoveChoiceTest, MassacreOverridesTheExperience) {
    LearningPlayer side = PlainSide(1);
    side.parameters.massacre = 1;
    const PositionRecord board = BoardFromBottomRows({"OOO...."});
    Learn(side, board, {{6, 1, 1}});
    EXPECT_EQ(ColumnsOver(side, board, 50), (std::set<int>{3}));
}

TEST(MoveChoiceTest, AntiperdantOverridesEvenAWinningColumn) {
    LearningPlayer side = PlainSide(1);
    side.parameters.massacre = 1;
    side.parameters.antiperdant = 1;
    side.parameters.auxiliaire = 1;
    const PositionRecord board = BoardFromBottomRows({"###....", "OOO..OO"});
    EXPECT_EQ(ColumnsOver(side, board, 20), (std::set<int>{2}));
}

TEST(MoveChoiceTest, DamagedEntriesNeverNameAColumnOffTheBoard) {
    LearningPlayer side = PlainSide(7);
    // Nine entries for one position (a foreign file), some with columns
    // outside 0..6: only valid columns of the first seven can be drawn.
    Learn(side, EmptyPosition(),
          {{-1, 1, 1},
           {7, 1, 1},
           {1000, 1, 1},
           {2, 1, 1},
           {3, 1, 1},
           {-7, 1, 1},
           {4, 1, 1},
           {5, 1, 1},
           {6, 1, 1}});
    const std::set<int> seen = ColumnsOver(side, EmptyPosition(), 500);
    for (int c : seen) {
        EXPECT_GE(c, 0);
        EXPECT_LE(c, 6);
    }
}

}  // namespace
}  // namespace tholex
