#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "TempFolder.h"
#include "platform/IniFile.h"
#include "platform/IniKeys.h"

namespace tholex {
namespace {

struct Record {
    std::int32_t number = 0;
    std::string text;
};

constexpr IniKey<Record> kKeeps{.key = "n", .integer = &Record::number};
constexpr IniKey<Record> kTakesDefault{
    .key = "n", .integer = &Record::number, .missing = KeyMissing::TakesDefault, .defaultValue = 4};
constexpr IniKey<Record> kCount{
    .key = "n", .integer = &Record::number, .missing = KeyMissing::TakesDefault, .lowest = 0};
constexpr IniKey<Record> kText{.key = "t", .text = &Record::text};
constexpr IniKey<Record> kOnce{.key = "n",
                               .integer = &Record::number,
                               .missing = KeyMissing::TakesDefault,
                               .write = KeyWrite::OnceReadOrSet};

class IniKeysTest : public ::testing::Test {
  protected:
    testing::TempFolder dir{"inikeys"};
    std::string path = dir.File("keys.ini");
};

struct ReadCase {
    const char* name;
    const char* file;  // the section [s]'s lines
    const IniKey<Record>* row;
    std::int32_t expected;  // from a field that held 9
    bool held;
};

class IniKeyReadTest : public IniKeysTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(IniKeyReadTest, ReadsByTheRowsRule) {
    testing::WriteAll(path, std::string("[s]\n") + GetParam().file);
    Record record;
    record.number = 9;
    EXPECT_EQ(ReadKey(IniFile(path), "s", *GetParam().row, record), GetParam().held);
    EXPECT_EQ(record.number, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, IniKeyReadTest,
    ::testing::Values(ReadCase{"StoredValue", "n=5\n", &kKeeps, 5, true},
                      ReadCase{"MissingKeeps", "other=5\n", &kKeeps, 9, false},
                      ReadCase{"NoNumberKeeps", "n=abc\n", &kKeeps, 9, true},
                      ReadCase{"MissingTakesTheDefault", "", &kTakesDefault, 4, false},
                      ReadCase{"NoNumberTakesTheDefault", "n=abc\n", &kTakesDefault, 4, true},
                      ReadCase{"BelowTheLowestIsNone", "n=-3\n", &kCount, 0, true},
                      ReadCase{"TheLowestItself", "n=0\n", &kCount, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IniKeysTest, AnEmptyTextKeepsTheValueAndAPrefixNamesTheKey) {
    testing::WriteAll(path, "[s]\nt=\nmy_t=kept\n");
    Record record;
    record.text = "before";
    EXPECT_TRUE(ReadKey(IniFile(path), "s", kText, record));
    EXPECT_EQ(record.text, "before");
    EXPECT_TRUE(ReadKey(IniFile(path), "s", kText, record, "my_"));
    EXPECT_EQ(record.text, "kept");
}

struct WriteCase {
    const char* name;
    const char* file;      // before the write
    std::int32_t value;    // the field's value
    bool read;             // the key was read before
    const char* expected;  // the file after the write
};

class IniKeyWriteTest : public IniKeysTest, public ::testing::WithParamInterface<WriteCase> {};

// Written only once read or set, and over a value the file already holds.
TEST_P(IniKeyWriteTest, WritesOnceReadOrSet) {
    const WriteCase& c = GetParam();
    testing::WriteAll(path, c.file);
    Record record;
    record.number = c.value;
    IniBatch batch(path);
    WriteKey(batch, "s", kOnce, record, c.read);
    batch.Commit();
    EXPECT_EQ(testing::ReadAll(path).value_or("?"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, IniKeyWriteTest,
    ::testing::Values(WriteCase{"NeitherReadNorSet", "[s]\na=1\n", 0, false, "[s]\na=1\n"},
                      WriteCase{"Set", "[s]\na=1\n", 2, false, "[s]\na=1\nn=2\n"},
                      WriteCase{"Read", "[s]\na=1\n", 0, true, "[s]\na=1\nn=0\n"},
                      WriteCase{"HeldByTheFile", "[s]\nn=7\na=1\n", 0, false, "[s]\nn=0\na=1\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IniKeysTest, AnAlwaysKeyIsWrittenAtItsDefaultToo) {
    Record record;
    IniBatch batch(path);
    WriteKey(batch, "s", kKeeps, record);
    WriteKey(batch, "s", kText, record);
    batch.Commit();
    EXPECT_EQ(testing::ReadAll(path).value_or("?"), "[s]\nn=0\nt=\n");
}

}  // namespace
}  // namespace tholex
