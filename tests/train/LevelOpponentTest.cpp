// A level of the ladder as a reference opponent: the machine's settings of
// the level's preset, an empty experience, learning off, the table's rule of
// a side's move, and nothing written.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "BoardRows.h"
#include "LevelOpponent.h"
#include "Opponents.h"
#include "TrainTestSupport.h"
#include "Training.h"

namespace tholex::train {
namespace {

using testing::BoardFromRows;
using testing::PlayFolder;
using testing::ReadFile;
using testing::WriteFile;

// '#' to move wins at once in column 6 (bottom row), and 'O' would win at
// once in column 0 (row 4).
PositionRecord WinOrBlockBoard() {
    return BoardFromRows({".......", ".......", ".......", ".......", ".OOO...", "O.O###."});
}

// A preset whose two sections play apart: the machine's section decides.
void WritePreset(int level, const std::string& machine, const std::string& trainer) {
    WriteFile("skinz/" + std::string(LevelOf(level).folder) + "/tholex.ini",
              "[global]\ncas_gagnant=2\n[O]\n" + machine + "[#]\n" + trainer);
}

struct PresetCase {
    const char* name;
    const char* machine;     // the [O] section's lines
    const char* trainer;     // the [#] section's lines
    std::set<int> expected;  // the columns it may play on WinOrBlockBoard, over many seeds
};

class LevelOpponentPresetTest : public ::testing::TestWithParam<PresetCase> {
  protected:
    PlayFolder folder;
};

TEST_P(LevelOpponentPresetTest, PlaysTheMachinesSectionOfItsLevel) {
    const PresetCase& c = GetParam();
    WritePreset(2, c.machine, c.trainer);
    std::set<int> played;
    for (std::uint32_t seed = 0; seed < 60; ++seed) {
        ReferenceOpponent opponent({OpponentKind::Level, 0, 2}, seed);
        played.insert(opponent.ChooseColumn(WinOrBlockBoard(), kPersonToken));
    }
    EXPECT_EQ(played, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LevelOpponentPresetTest,
    ::testing::Values(
        // Finishing its own line comes before blocking, as the table has it.
        PresetCase{"FinishesItsLine",
                   "massacre=1\nanti_enemi_lines=1\nimprovisation=9\n",
                   "massacre=0\nimprovisation=9\n",
                   {6}},
        PresetCase{"BlocksWithoutFinishing",
                   "massacre=0\nanti_enemi_lines=1\nimprovisation=9\n",
                   "massacre=1\n",
                   {0}},
        // Without tactics and with an empty experience, chance plays: the
        // trainer's tactics in [#] play no part.
        PresetCase{"ImprovisesWithoutTactics",
                   "massacre=0\nanti_enemi_lines=0\nimprovisation=9\n",
                   "massacre=1\nanti_enemi_lines=1\n",
                   {0, 1, 2, 3, 4, 5, 6}},
        // A side that looks ahead always plays a win at once.
        PresetCase{"LooksAheadAndWins", "massacre=0\nanti_enemi_lines=0\nprofondeur=2\n", "", {6}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelOpponentTest, HasNoExperienceAndDoesNotLearn) {
    PlayFolder folder;
    WritePreset(4, "apprentissage=1\navatar=new.npm\nprofondeur=3\n", "");
    LevelOpponent opponent(4, 1);
    EXPECT_EQ(opponent.Side().parameters.apprentissage, 0);
    EXPECT_EQ(opponent.Side().parameters.profondeur, 3);
    EXPECT_EQ(ExperienceCount(opponent.Side()), 0);
    EXPECT_GE(opponent.ChooseColumn(EmptyPosition(), kPersonToken), 0);
    EXPECT_GT(opponent.LastNodes(), 0u) << "it searched";
}

// The same seed gives the same games; the table's and the opponent's sources
// differ even when both are seeded alike, so a level against itself is no
// mirror of the machine.
TEST(LevelOpponentTest, AnEvaluationAgainstALevelRepeatsAndWritesNothing) {
    PlayFolder folder;
    testing::WriteAllLevelPresets();
    const std::string before = ReadFile("skinz/moyen/tholex.ini");
    auto run = [] {
        EvaluationSetup setup;
        setup.level = 2;
        setup.games = 20;
        setup.opponent = {OpponentKind::Level, 0, 2};
        setup.seed = 9;
        setup.opponentSeed = 9;
        const EvaluationResult r = EvaluateLevel(setup, nullptr);
        return std::tuple{r.tally.machineWins, r.tally.personSideWins, r.tally.draws};
    };
    const auto first = run();
    EXPECT_EQ(first, run());
    EXPECT_EQ(std::get<0>(first) + std::get<1>(first) + std::get<2>(first), 20);
    EXPECT_EQ(ReadFile("skinz/moyen/tholex.ini"), before);
    EXPECT_FALSE(std::filesystem::exists("new.npm"));
    EXPECT_FALSE(std::filesystem::exists("tholex.ini"));
}

TEST(LevelOpponentTest, AMissingPresetPlaysTheDefaultSide) {
    PlayFolder folder;  // no skinz folder
    LevelOpponent opponent(1, 3);
    EXPECT_EQ(opponent.Side().parameters.massacre, 1);
    EXPECT_EQ(opponent.ChooseColumn(WinOrBlockBoard(), kPersonToken), 6);
}

}  // namespace
}  // namespace tholex::train
