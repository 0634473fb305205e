#include <gtest/gtest.h>

#include "Boards.h"
#include "TempDir.h"
#include "learning/ExperienceFile.h"
#include "learning/Learning.h"
#include "learning/LearningPlayer.h"
#include "learning/MoveChoice.h"
#include "learning/Presets.h"

namespace tholex {
namespace {

using testing::Machine;

class PresetTest : public ::testing::Test {
  protected:
    testing::TempDir dir;
    std::string path = dir.File("tholex.ini");
};

TEST_F(PresetTest, AMissingFileChangesNothing) {
    LearningPlayer side = Machine();
    SetParameters(side, 5, 4, 0, 3, 0, 1, 1, 1, 0);
    ReadPreset(side, path);
    EXPECT_EQ(GetParameters(side), (PlayerParameters{5, 4, 0, 3, 0, 1, 1, 1, 0}));
    EXPECT_EQ(ExperienceFileName(side), "new.npm");
}

TEST_F(PresetTest, WritesTheMachinesSectionInItsKeyOrder) {
    WritePreset(Machine(), path);
    EXPECT_EQ(testing::ReadAll(path),
              "[O]\nmaxratio=3\nmincoup=9\nimprovisation=2\nfiltrechoix=7\nmassacre=1\n"
              "apprentissage=1\nantiperdant=0\nauxiliaire=0\navatar=new.npm\n"
              "anti_enemi_lines=0\n");
}

TEST_F(PresetTest, BothSidesInOneFileReadBackTheirOwnValues) {
    LearningPlayer machine = Machine();
    SetParameters(machine, 5, 4, 0, 3, 0, 1, 1, 1, 0);
    SetExperienceFileName(machine, "/some/folder/run1.npm");
    LearningPlayer trainer{};
    InitPlayer(trainer, '#', 'O', "coach.npc");
    SetParameters(trainer, 1, 2, 3, 4, 1, 0, 1, 0, 1);
    WritePreset(machine, path);
    WritePreset(trainer, path);

    LearningPlayer machine2 = Machine();
    LearningPlayer trainer2{};
    InitPlayer(trainer2, '#', 'O', "new.npc");
    ReadPreset(machine2, path);
    ReadPreset(trainer2, path);
    EXPECT_EQ(GetParameters(machine2), GetParameters(machine));
    EXPECT_EQ(ExperienceFileName(machine2), "/some/folder/run1.npm");
    EXPECT_EQ(GetParameters(trainer2), GetParameters(trainer));
    EXPECT_EQ(ExperienceFileName(trainer2), "coach.npc");
    const std::string text = testing::ReadAll(path);
    EXPECT_NE(text.find("[O]\n"), std::string::npos);
    EXPECT_NE(text.find("[#]\n"), std::string::npos);
}

struct ValueCase {
    const char* text;
    std::int32_t expected;  // mincoup after reading, from 9
};

class PresetValueTest : public PresetTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(PresetValueTest, ANonNumberKeepsTheValue) {
    testing::WriteAll(path, std::string("[O]\nmincoup=") + GetParam().text + "\navatar=\n");
    LearningPlayer side = Machine();
    side.experience.Append(testing::Entry(EmptyPosition(), 1, 1, 1));
    ReadPreset(side, path);
    EXPECT_EQ(side.parameters.mincoup, GetParam().expected);
    EXPECT_EQ(ExperienceFileName(side), "new.npm");  // an empty avatar keeps the name
    EXPECT_EQ(ExperienceCount(side), 1);             // the experience is not touched
}

INSTANTIATE_TEST_SUITE_P(Values, PresetValueTest,
                         ::testing::Values(ValueCase{"abc", 9}, ValueCase{"", 9},
                                           ValueCase{"12", 12}, ValueCase{" 12 ", 12}));

TEST_F(PresetTest, ReadsTheSideOfItsOwnTokenOnly) {
    testing::WriteAll(path, "[#]\nmaxratio=8\navatar=other.npc\n");
    LearningPlayer side = Machine();
    ReadPreset(side, path);
    EXPECT_EQ(side.parameters.maxratio, 3);
    EXPECT_EQ(ExperienceFileName(side), "new.npm");
}

}  // namespace
}  // namespace tholex
