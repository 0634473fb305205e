#include <gtest/gtest.h>

#include "Boards.h"
#include "TempFolder.h"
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
    testing::TempFolder dir{"learning"};
    std::string path = dir.File("tholex.ini");
};

// Each option gets a value of its own, so that two options exchanged in the
// reading or the writing show in the file or in the fields.
void SetDistinct(LearningPlayer& side, std::int32_t base) {
    side.parameters.maxratio = base + 1;
    side.parameters.mincoup = base + 2;
    side.parameters.improvisation = base + 3;
    side.parameters.filtrechoix = base + 4;
    side.parameters.massacre = base + 5;
    side.parameters.apprentissage = base + 6;
    side.parameters.anti_enemi_lines = base + 7;
    side.parameters.antiperdant = base + 8;
    side.parameters.auxiliaire = base + 9;
}

void ExpectDistinct(const LearningPlayer& side, std::int32_t base) {
    EXPECT_EQ(side.parameters.maxratio, base + 1);
    EXPECT_EQ(side.parameters.mincoup, base + 2);
    EXPECT_EQ(side.parameters.improvisation, base + 3);
    EXPECT_EQ(side.parameters.filtrechoix, base + 4);
    EXPECT_EQ(side.parameters.massacre, base + 5);
    EXPECT_EQ(side.parameters.apprentissage, base + 6);
    EXPECT_EQ(side.parameters.anti_enemi_lines, base + 7);
    EXPECT_EQ(side.parameters.antiperdant, base + 8);
    EXPECT_EQ(side.parameters.auxiliaire, base + 9);
}

struct UnchangedCase {
    const char* name;
    const char* content;  // nullptr: no file at all
};

class PresetUnchangedTest : public PresetTest,
                            public ::testing::WithParamInterface<UnchangedCase> {};

// A key that is not there keeps its own field's value, not another's.
TEST_P(PresetUnchangedTest, NothingToReadChangesNothing) {
    if (GetParam().content != nullptr) testing::WriteAll(path, GetParam().content);
    LearningPlayer side = Machine();
    SetDistinct(side, 0);
    ReadPreset(side, path);
    ExpectDistinct(side, 0);
    EXPECT_EQ(ExperienceFileName(side), "new.npm");
}

INSTANTIATE_TEST_SUITE_P(
    Table, PresetUnchangedTest,
    ::testing::Values(UnchangedCase{"NoFile", nullptr}, UnchangedCase{"EmptyFile", ""},
                      UnchangedCase{"SectionWithoutKeys", "[O]\nother=5\n"},
                      UnchangedCase{"OnlyTheOtherSide",
                                    "[#]\nmaxratio=21\nmincoup=22\nimprovisation=23\n"
                                    "filtrechoix=24\nmassacre=25\napprentissage=26\n"
                                    "anti_enemi_lines=27\nantiperdant=28\nauxiliaire=29\n"
                                    "avatar=other.npc\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PresetTest, AMissingFileChangesNothing) {
    LearningPlayer side = Machine();
    SetParameters(side, PlayerParameters{5, 4, 0, 3, 0, 1, 1, 1, 0});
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

TEST_F(PresetTest, WritesEachKeyWithItsOwnFieldsValue) {
    LearningPlayer side = Machine();
    SetDistinct(side, 0);
    WritePreset(side, path);
    EXPECT_EQ(testing::ReadAll(path),
              "[O]\nmaxratio=1\nmincoup=2\nimprovisation=3\nfiltrechoix=4\nmassacre=5\n"
              "apprentissage=6\nantiperdant=8\nauxiliaire=9\navatar=new.npm\n"
              "anti_enemi_lines=7\n");
}

TEST_F(PresetTest, ReadsEachKeyIntoItsOwnField) {
    // The keys in an order of their own, as a hand-edited file may hold them.
    testing::WriteAll(path,
                      "[O]\nauxiliaire=19\nmassacre=15\nmaxratio=11\nantiperdant=18\n"
                      "improvisation=13\nanti_enemi_lines=17\nmincoup=12\napprentissage=16\n"
                      "filtrechoix=14\navatar=run.npm\n");
    LearningPlayer side = Machine();
    ReadPreset(side, path);
    ExpectDistinct(side, 10);
    EXPECT_EQ(ExperienceFileName(side), "run.npm");
}

TEST_F(PresetTest, BothSidesInOneFileReadBackTheirOwnValues) {
    LearningPlayer machine = Machine();
    SetDistinct(machine, 0);
    SetExperienceFileName(machine, "/some/folder/run1.npm");
    LearningPlayer trainer{};
    InitPlayer(trainer, '#', 'O', "coach.npc");
    SetDistinct(trainer, 10);
    WritePreset(machine, path);
    WritePreset(trainer, path);

    LearningPlayer machine2 = Machine();
    LearningPlayer trainer2{};
    InitPlayer(trainer2, '#', 'O', "new.npc");
    ReadPreset(machine2, path);
    ReadPreset(trainer2, path);
    EXPECT_EQ(GetParameters(machine2), GetParameters(machine));
    ExpectDistinct(machine2, 0);
    EXPECT_EQ(ExperienceFileName(machine2), "/some/folder/run1.npm");
    EXPECT_EQ(GetParameters(trainer2), GetParameters(trainer));
    ExpectDistinct(trainer2, 10);
    EXPECT_EQ(ExperienceFileName(trainer2), "coach.npc");
    const std::string text = testing::ReadAll(path).value_or("");
    EXPECT_NE(text.find("[O]\n"), std::string::npos);
    EXPECT_NE(text.find("[#]\n"), std::string::npos);
    EXPECT_NE(text.find("[#]\nmaxratio=11\nmincoup=12\nimprovisation=13\nfiltrechoix=14\n"
                        "massacre=15\napprentissage=16\nantiperdant=18\nauxiliaire=19\n"
                        "avatar=coach.npc\nanti_enemi_lines=17\n"),
              std::string::npos)
        << text;
}

struct ValueCase {
    const char* name;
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
                         ::testing::Values(ValueCase{"Letters", "abc", 9},
                                           ValueCase{"Empty", "", 9}, ValueCase{"Number", "12", 12},
                                           ValueCase{"NumberAmongBlanks", " 12 ", 12}),
                         [](const ::testing::TestParamInfo<ValueCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(PresetTest, ReadsTheSideOfItsOwnTokenOnly) {
    testing::WriteAll(path, "[#]\nmaxratio=8\navatar=other.npc\n");
    LearningPlayer side = Machine();
    ReadPreset(side, path);
    EXPECT_EQ(side.parameters.maxratio, 3);
    EXPECT_EQ(ExperienceFileName(side), "new.npm");
}

// The look-ahead key: a side reads it beside the other options and writes it back only
// where it was read or is set, so that a file without it keeps its bytes.
struct LookAheadCase {
    const char* name;
    const char* before;       // the machine's section as the file holds it
    std::int32_t read;        // the look-ahead after reading
    std::int32_t set;         // -1: left as read; otherwise set before writing
    const char* writtenLine;  // the key's line after writing, nullptr: no key
};

class PresetLookAheadTest : public PresetTest,
                            public ::testing::WithParamInterface<LookAheadCase> {};

TEST_P(PresetLookAheadTest, ReadAndWrittenBackByItsRule) {
    const LookAheadCase& c = GetParam();
    const std::string options =
        "[O]\nmaxratio=3\nmincoup=9\nimprovisation=2\nfiltrechoix=7\nmassacre=1\n"
        "apprentissage=1\nantiperdant=0\nauxiliaire=0\navatar=new.npm\nanti_enemi_lines=0\n";
    const std::string before = options + c.before;
    testing::WriteAll(path, before);
    LearningPlayer side = Machine();
    side.parameters.profondeur = 7;  // from an earlier preset: a missing key clears it
    ReadPreset(side, path);
    EXPECT_EQ(side.parameters.profondeur, c.read);
    if (c.set >= 0) side.parameters.profondeur = c.set;
    WritePreset(side, path);
    const std::string after = testing::ReadAll(path).value_or("");
    if (c.writtenLine == nullptr) {
        EXPECT_EQ(after, before) << "a file without the key keeps its bytes";
    } else {
        EXPECT_NE(after.find(std::string("\n") + c.writtenLine + "\n"), std::string::npos) << after;
        EXPECT_EQ(after.find("profondeur"), after.rfind("profondeur")) << "one key: " << after;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PresetLookAheadTest,
    ::testing::Values(
        LookAheadCase{"AbsentStaysAbsent", "", 0, -1, nullptr},
        LookAheadCase{"AbsentAndSetToZeroStaysAbsent", "", 0, 0, nullptr},
        LookAheadCase{"AbsentAndSetIsWritten", "", 0, 6, "profondeur=6"},
        LookAheadCase{"PresentZeroIsWrittenBack", "profondeur=0\n", 0, -1, "profondeur=0"},
        LookAheadCase{"PresentIsReadAndWrittenBack", "profondeur=9\n", 9, -1, "profondeur=9"},
        LookAheadCase{"PresentAndClearedIsWrittenAsZero", "profondeur=9\n", 9, 0, "profondeur=0"},
        // Read as it stands, written within 0..12 as the side plays it.
        LookAheadCase{"AboveTheDeepestIsWrittenClamped", "profondeur=40\n", 40, -1,
                      "profondeur=12"},
        LookAheadCase{"NinetyNineIsWrittenClamped", "profondeur=99\n", 99, -1, "profondeur=12"},
        LookAheadCase{"NegativeIsWrittenAsZero", "profondeur=-5\n", -5, -1, "profondeur=0"},
        LookAheadCase{"LargestIntegerIsWrittenClamped", "profondeur=2147483647\n", 2147483647, -1,
                      "profondeur=12"},
        LookAheadCase{"SetAboveTheDeepestIsWrittenClamped", "", 0, 99, "profondeur=12"},
        LookAheadCase{"ANonNumberReadsAsNone", "profondeur=deep\n", 0, -1, "profondeur=0"}),
    [](const auto& info) { return std::string(info.param.name); });

// The proof key follows the look-ahead's rule, and each of the two keys is
// read and written on its own: one present never brings in the other.
struct ProofCase {
    const char* name;
    const char* before;  // the lines after the machine's ten
    std::int32_t readProof;
    std::int32_t readDepth;
    std::int32_t setProof;    // -1: left as read
    const char* writtenLine;  // the proof key's line after writing, nullptr: no key
    bool depthKept;           // the look-ahead key is in the file after writing
};

class PresetProofTest : public PresetTest, public ::testing::WithParamInterface<ProofCase> {};

TEST_P(PresetProofTest, ReadAndWrittenBackByItsRule) {
    const ProofCase& c = GetParam();
    const std::string ten =
        "[O]\nmaxratio=3\nmincoup=9\nimprovisation=2\nfiltrechoix=7\nmassacre=1\n"
        "apprentissage=1\nantiperdant=0\nauxiliaire=0\navatar=new.npm\nanti_enemi_lines=0\n";
    const std::string before = ten + c.before + "[#]\nmaxratio=3\n";
    testing::WriteAll(path, before);
    LearningPlayer side = Machine();
    side.parameters.preuve = 1;  // from an earlier preset: a missing key clears it
    side.parameters.profondeur = 7;
    ReadPreset(side, path);
    EXPECT_EQ(side.parameters.preuve, c.readProof);
    EXPECT_EQ(side.parameters.profondeur, c.readDepth);
    if (c.setProof >= 0) side.parameters.preuve = c.setProof;
    WritePreset(side, path);
    const std::string after = testing::ReadAll(path).value_or("");
    if (c.writtenLine == nullptr && c.setProof <= 0 && std::string(c.before).empty()) {
        EXPECT_EQ(after, before) << "a file without either key keeps its bytes";
    }
    if (c.writtenLine == nullptr) {
        EXPECT_EQ(after.find("preuve"), std::string::npos) << after;
    } else {
        EXPECT_NE(after.find(std::string("\n") + c.writtenLine + "\n"), std::string::npos) << after;
        EXPECT_EQ(after.find("preuve"), after.rfind("preuve")) << "one key: " << after;
        EXPECT_LT(after.find("preuve"), after.find("[#]")) << "in the side's own section";
    }
    EXPECT_EQ(after.find("profondeur") != std::string::npos, c.depthKept) << after;
}

INSTANTIATE_TEST_SUITE_P(
    Table, PresetProofTest,
    ::testing::Values(
        ProofCase{"AbsentStaysAbsent", "", 0, 0, -1, nullptr, false},
        ProofCase{"AbsentAndSetToZeroStaysAbsent", "", 0, 0, 0, nullptr, false},
        ProofCase{"AbsentAndSetIsWritten", "", 0, 0, 1, "preuve=1", false},
        ProofCase{"PresentZeroIsWrittenBack", "preuve=0\n", 0, 0, -1, "preuve=0", false},
        ProofCase{"PresentIsReadAndWrittenBack", "preuve=1\n", 1, 0, -1, "preuve=1", false},
        ProofCase{"PresentAndClearedIsWrittenAsZero", "preuve=1\n", 1, 0, 0, "preuve=0", false},
        ProofCase{"ANonNumberReadsAsNone", "preuve=yes\n", 0, 0, -1, "preuve=0", false},
        ProofCase{"TheLookAheadAloneBringsNoProof", "profondeur=6\n", 0, 6, -1, nullptr, true},
        ProofCase{"ProofAloneBringsNoLookAhead", "preuve=1\n", 1, 0, -1, "preuve=1", false},
        ProofCase{"BothAreReadTogether", "profondeur=12\npreuve=1\n", 1, 12, -1, "preuve=1", true}),
    [](const auto& info) { return std::string(info.param.name); });

// A value written once is in the file: clearing it later must reach the file
// too, or the next start would read the old depth back.
TEST_F(PresetTest, AClearedLookAheadReplacesTheOneWrittenBefore) {
    LearningPlayer side = Machine();
    ReadPreset(side, path);  // no file: no key
    side.parameters.profondeur = 5;
    WritePreset(side, path);
    side.parameters.profondeur = 0;
    WritePreset(side, path);
    LearningPlayer again = Machine();
    ReadPreset(again, path);
    EXPECT_EQ(again.parameters.profondeur, 0);
    EXPECT_NE(testing::ReadAll(path).value_or("").find("profondeur=0\n"), std::string::npos);
}

// Each side keeps its own key: the trainer's look-ahead does not reach the
// machine's section.
TEST_F(PresetTest, TheLookAheadBelongsToItsSide) {
    testing::WriteAll(path, "[#]\nprofondeur=4\n[O]\nmaxratio=3\n");
    LearningPlayer machine = Machine();
    LearningPlayer trainer{};
    InitPlayer(trainer, '#', 'O', "new.npc");
    ReadPreset(machine, path);
    ReadPreset(trainer, path);
    EXPECT_EQ(machine.parameters.profondeur, 0);
    EXPECT_EQ(trainer.parameters.profondeur, 4);
    WritePreset(machine, path);
    const std::string text = testing::ReadAll(path).value_or("");
    EXPECT_EQ(text.find("profondeur"), text.rfind("profondeur")) << text;
}

}  // namespace
}  // namespace tholex
