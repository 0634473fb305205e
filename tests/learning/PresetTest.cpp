#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "Boards.h"
#include "TempFolder.h"
#include "learning/ExperienceFile.h"
#include "learning/Learning.h"
#include "learning/LearningPlayer.h"
#include "learning/MoveChoice.h"
#include "learning/Presets.h"
#include "learning/SideOptions.h"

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

// The keys written once read or set (the look-ahead, the proof): a side
// reads each beside the other options and writes it back only where it was
// read or is set, so that a file without it keeps its bytes; each is read
// and written on its own, one present never bringing in another. One table
// of cases for every such row of the options, its values taken from the
// row's written range.
std::vector<const SideOption*> OnceReadOrSetRows() {
    std::vector<const SideOption*> rows;
    for (const SideOption& option : kSideOptions) {
        if (option.key.write == KeyWrite::OnceReadOrSet) rows.push_back(&option);
    }
    return rows;
}

// A value of a case, from the row's written range.
enum class Value : std::uint8_t {
    None,
    Default,
    Lowest,
    Highest,
    BelowLowest,
    AboveHighest,
    Largest
};

std::int32_t ValueFor(const SideOption& row, Value value) {
    switch (value) {
        case Value::None:
        case Value::Default:
            return row.key.defaultValue;
        case Value::Lowest:
            return row.key.writtenLowest;
        case Value::Highest:
            return row.key.writtenHighest;
        case Value::BelowLowest:
            return row.key.writtenLowest - 1;
        case Value::AboveHighest:
            return row.key.writtenHighest + 1;
        case Value::Largest:
            return std::numeric_limits<std::int32_t>::max();
    }
    return 0;
}

struct OnceCase {
    const char* name;
    Value stored;            // None: no key in the file
    const char* storedText;  // in place of the stored value, when given
    Value read;              // the field after reading
    Value set;               // None: left as read; otherwise set before writing
    Value written;           // the key's value after writing, None: no key
};

// clang-format off
const OnceCase kOnceCases[] = {
    {"AbsentStaysAbsent", Value::None, nullptr, Value::Default, Value::None, Value::None},
    {"AbsentAndSetToTheDefaultStaysAbsent", Value::None, nullptr, Value::Default, Value::Default, Value::None},
    {"AbsentAndSetIsWritten", Value::None, nullptr, Value::Default, Value::Highest, Value::Highest},
    {"PresentLowestIsWrittenBack", Value::Lowest, nullptr, Value::Lowest, Value::None, Value::Lowest},
    {"PresentIsReadAndWrittenBack", Value::Highest, nullptr, Value::Highest, Value::None, Value::Highest},
    {"PresentAndClearedIsWrittenAsTheDefault", Value::Highest, nullptr, Value::Highest, Value::Default, Value::Default},
    // Read as it stands, written within the range as the side plays it.
    {"AboveTheHighestIsWrittenClamped", Value::AboveHighest, nullptr, Value::AboveHighest, Value::None, Value::Highest},
    {"LargestIntegerIsWrittenClamped", Value::Largest, nullptr, Value::Largest, Value::None, Value::Highest},
    {"BelowTheLowestIsWrittenAsTheLowest", Value::BelowLowest, nullptr, Value::BelowLowest, Value::None, Value::Lowest},
    {"SetAboveTheHighestIsWrittenClamped", Value::None, nullptr, Value::Default, Value::AboveHighest, Value::Highest},
    {"ANonNumberReadsAsTheDefault", Value::Highest, "deep", Value::Default, Value::None, Value::Default},
};
// clang-format on

using OnceParam = std::tuple<const SideOption*, OnceCase>;

class PresetOnceReadOrSetTest : public PresetTest,
                                public ::testing::WithParamInterface<OnceParam> {};

TEST_P(PresetOnceReadOrSetTest, ReadAndWrittenBackByItsRule) {
    const SideOption& row = *std::get<0>(GetParam());
    const OnceCase& c = std::get<1>(GetParam());
    const std::string key(row.key.key);
    const std::string ten =
        "[O]\nmaxratio=3\nmincoup=9\nimprovisation=2\nfiltrechoix=7\nmassacre=1\n"
        "apprentissage=1\nantiperdant=0\nauxiliaire=0\navatar=new.npm\nanti_enemi_lines=0\n";
    std::string stored;
    if (c.stored != Value::None) {
        stored = key + "=" +
                 (c.storedText != nullptr ? std::string(c.storedText)
                                          : std::to_string(ValueFor(row, c.stored))) +
                 "\n";
    }
    const std::string before = ten + stored + "[#]\nmaxratio=3\n";
    testing::WriteAll(path, before);
    LearningPlayer side = Machine();
    // From an earlier preset: a missing key clears every such field.
    for (const SideOption* other : OnceReadOrSetRows()) {
        ValueOf(side.parameters, *other) = other->key.writtenHighest;
    }
    ReadPreset(side, path);
    EXPECT_EQ(ValueOf(side.parameters, row), ValueFor(row, c.read));
    if (c.set != Value::None) ValueOf(side.parameters, row) = ValueFor(row, c.set);
    WritePreset(side, path);
    const std::string after = testing::ReadAll(path).value_or("");
    if (c.written == Value::None) {
        EXPECT_EQ(after, before) << "a file without the key keeps its bytes";
    } else {
        const std::string line = key + "=" + std::to_string(ValueFor(row, c.written));
        EXPECT_NE(after.find("\n" + line + "\n"), std::string::npos) << after;
        EXPECT_EQ(after.find(key + "="), after.rfind(key + "=")) << "one key: " << after;
        EXPECT_LT(after.find(key + "="), after.find("[#]")) << "in the side's own section";
    }
    for (const SideOption* other : OnceReadOrSetRows()) {
        if (other == &row) continue;
        EXPECT_EQ(ValueOf(side.parameters, *other), other->key.defaultValue) << other->key.key;
        EXPECT_EQ(after.find(std::string(other->key.key) + "="), std::string::npos)
            << "one key brings in no other: " << after;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, PresetOnceReadOrSetTest,
                         ::testing::Combine(::testing::ValuesIn(OnceReadOrSetRows()),
                                            ::testing::ValuesIn(kOnceCases)),
                         [](const ::testing::TestParamInfo<OnceParam>& info) {
                             return std::string(std::get<0>(info.param)->key.key) + "_" +
                                    std::get<1>(info.param).name;
                         });

// Every such key present: each is read as it stands and written back.
TEST_F(PresetTest, TheKeysWrittenOnceReadOrSetAreReadTogether) {
    std::string lines = "[O]\nmaxratio=3\n";
    for (const SideOption* row : OnceReadOrSetRows()) {
        lines += std::string(row->key.key) + "=" + std::to_string(row->key.writtenHighest) + "\n";
    }
    testing::WriteAll(path, lines);
    LearningPlayer side = Machine();
    ReadPreset(side, path);
    WritePreset(side, path);
    const std::string after = testing::ReadAll(path).value_or("");
    for (const SideOption* row : OnceReadOrSetRows()) {
        EXPECT_EQ(ValueOf(side.parameters, *row), row->key.writtenHighest) << row->key.key;
        EXPECT_NE(after.find(std::string(row->key.key) + "=" +
                             std::to_string(row->key.writtenHighest) + "\n"),
                  std::string::npos)
            << after;
    }
}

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
