#include <gtest/gtest.h>

#include <filesystem>

#include "Boards.h"
#include "CaseNames.h"
#include "TempFolder.h"
#include "learning/ExperienceFile.h"
#include "learning/Learning.h"
#include "learning/LearningPlayer.h"
#include "learning/MoveChoice.h"
#include "learning/Presets.h"

namespace tholex {
namespace {

using testing::Entry;
using testing::Machine;
using testing::NthPosition;

struct UpdateCase {
    const char* name;
    bool weaken;
    std::int32_t entryPlays, entryWins;  // the stored entry
    std::int32_t plays, wins;            // the record learnt
    bool kept;
    std::int32_t resultPlays, resultWins;
};

class CounterUpdateTest : public ::testing::TestWithParam<UpdateCase> {};

TEST_P(CounterUpdateTest, UpdatesTheMatchingEntry) {
    const UpdateCase& t = GetParam();
    LearningPlayer side = Machine();  // maxratio 3, mincoup 9
    const PositionRecord position = NthPosition(5);
    side.experience.Append(Entry(NthPosition(1), 2, 4, 4));  // another position first
    side.experience.Append(Entry(position, 2, t.entryPlays, t.entryWins));
    side.experience.Append(Entry(NthPosition(2), 2, 4, 4));
    const PositionRecord record = Entry(position, 2, t.plays, t.wins);
    if (t.weaken) {
        WeakenEntry(side, record);
    } else {
        ReinforceEntry(side, record);
    }
    const auto entries = side.experience.Entries();
    if (!t.kept) {
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0].cells, NthPosition(1).cells);  // order of the others kept
        EXPECT_EQ(entries[1].cells, NthPosition(2).cells);
        return;
    }
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].plays, t.resultPlays);
    EXPECT_EQ(entries[1].wins, t.resultWins);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CounterUpdateTest,
    ::testing::Values(UpdateCase{"ReinforceOneOnOne", false, 1, 1, 1, 1, true, 2, 2},
                      UpdateCase{"ReinforceOnTwoTwo", false, 2, 2, 1, 1, true, 3, 3},
                      UpdateCase{"ReinforceTenTenSetsTen", false, 55, 3, 10, 10, true, 10, 10},
                      UpdateCase{"ReinforcePast100Scales", false, 100, 60, 1, 1, true, 10, 6},
                      UpdateCase{"ReinforceRatioAbove10Caps", false, 1, 5, 1, 1, true, 10, 10},
                      UpdateCase{"WeakenLastMoveRemoves", true, 7, 7, 10, 0, false, 0, 0},
                      UpdateCase{"WeakenUnderThresholdsRemoves", true, 9, 3, 1, 0, false, 0, 0},
                      UpdateCase{"WeakenNotEnoughPlaysKeeps", true, 8, 2, 1, 0, true, 9, 2},
                      UpdateCase{"WeakenGoodRatioKeeps", true, 4, 2, 1, 0, true, 5, 2},
                      UpdateCase{"WeakenNoWinLeftRemoves", true, 3, 0, 1, 0, false, 0, 0},
                      // Counters a foreign file may hold: wrapped, capped, never undefined.
                      UpdateCase{"ReinforceHugeCountersWrap", false, 2147483647, 2147483647, 1, 1,
                                 true, -2147483647 - 1, -2147483647 - 1},
                      UpdateCase{"WeakenNegativeCounters", true, -2147483647 - 1, 5, 1, 0, true,
                                 -2147483647, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExperienceTest, ReinforceAppendsANewMoveWithItsCounters) {
    LearningPlayer side = Machine();
    ReinforceEntry(side, Entry(NthPosition(3), 4, 1, 1));
    ASSERT_EQ(ExperienceCount(side), 1);
    const PositionRecord e = side.experience.Entries()[0];
    EXPECT_EQ(e.column, 4);
    EXPECT_EQ(e.plays, 1);
    EXPECT_EQ(e.wins, 1);
    EXPECT_EQ(EntryRatio(e), 10);
}

TEST(ExperienceTest, SameCellsOtherColumnIsAnotherEntry) {
    LearningPlayer side = Machine();
    ReinforceEntry(side, Entry(NthPosition(3), 4, 1, 1));
    ReinforceEntry(side, Entry(NthPosition(3), 5, 1, 1));
    ReinforceEntry(side, Entry(NthPosition(3), 4, 7, 0));  // other counters still match
    const auto entries = side.experience.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].plays, 8);
    EXPECT_EQ(EntryDiffers(side, Entry(NthPosition(3), 4, 9, 9), entries[0]), 0);
    EXPECT_EQ(EntryDiffers(side, Entry(NthPosition(3), 5, 9, 9), entries[0]), 1);
    EXPECT_EQ(EntryDiffers(side, Entry(NthPosition(4), 4, 9, 9), entries[0]), 1);
}

TEST(ExperienceTest, WeakenOfAnUnknownMoveChangesNothing) {
    LearningPlayer side = Machine();
    side.experience.Append(Entry(NthPosition(1), 0, 4, 2));
    WeakenEntry(side, Entry(NthPosition(2), 0, 10, 0));
    ASSERT_EQ(ExperienceCount(side), 1);
    EXPECT_EQ(side.experience.Entries()[0].plays, 4);
}

TEST(ExperienceTest, FirstMatchOnlyWithDuplicateEntries) {
    LearningPlayer side = Machine();
    side.experience.Append(Entry(NthPosition(1), 0, 4, 2));
    side.experience.Append(Entry(NthPosition(1), 0, 4, 2));
    WeakenEntry(side, Entry(NthPosition(1), 0, 10, 0));
    ASSERT_EQ(ExperienceCount(side), 1);
    ReinforceEntry(side, Entry(NthPosition(1), 0, 1, 1));
    EXPECT_EQ(side.experience.Entries()[0].plays, 5);
}

class ExperienceFileTest : public ::testing::Test {
  protected:
    testing::TempFolder dir{"learning"};
    LearningPlayer side = Machine();
};

TEST_F(ExperienceFileTest, SavedAndLoadedEqualInEveryRecord) {
    for (int i = 0; i < 300; ++i) {
        PositionRecord e = Entry(NthPosition(i), i % 7, i, i / 2);
        e.padding = {static_cast<std::uint8_t>(i), 7};
        side.experience.Append(e);
    }
    const std::string path = dir.File("run.npm");
    SaveExperience(side, path);
    EXPECT_EQ(std::filesystem::file_size(path), 301u * kRecordSize);

    LearningPlayer other = Machine();
    SetExperienceFileName(other, path);
    LoadExperience(other);
    const auto a = side.experience.Entries();
    const auto b = other.experience.Entries();
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) ASSERT_TRUE(SameBytes(a[i], b[i])) << i;
}

TEST_F(ExperienceFileTest, AnEmptyBaseSavesOneRecordAndLoadsEmpty) {
    const std::string path = dir.File("empty.npm");
    SaveExperience(side, path);
    EXPECT_EQ(std::filesystem::file_size(path), kRecordSize);
    side.experience.Append(Entry(NthPosition(1), 1, 1, 1));
    SetExperienceFileName(side, path);
    LoadExperience(side);
    EXPECT_EQ(ExperienceCount(side), 0);
}

struct TailCase {
    std::size_t bytes;
    std::int32_t count;
};

class PartialFileTest : public ExperienceFileTest,
                        public ::testing::WithParamInterface<TailCase> {};

TEST_P(PartialFileTest, DropsThePartialTailAndTheLastCompleteRecord) {
    std::string bytes(GetParam().bytes, 'O');
    const std::string path = dir.File("partial.npm");
    testing::WriteAll(path, bytes);
    side.experience.Append(Entry(NthPosition(1), 1, 1, 1));
    SetExperienceFileName(side, path);
    LoadExperience(side);
    EXPECT_EQ(ExperienceCount(side), GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, PartialFileTest,
    ::testing::Values(TailCase{0, 0}, TailCase{30, 0}, TailCase{56, 0}, TailCase{111, 0},
                      TailCase{112, 1}, TailCase{56 * 3 + 55, 2}),
    [](const ::testing::TestParamInfo<TailCase>& info) {
        return testing::CaseName({{"Bytes", info.param.bytes}, {"Count", info.param.count}});
    });

TEST_F(ExperienceFileTest, AMissingFileKeepsTheBase) {
    side.experience.Append(Entry(NthPosition(1), 1, 1, 1));
    SetExperienceFileName(side, dir.File("missing.npm"));
    LoadExperience(side);
    EXPECT_EQ(ExperienceCount(side), 1);
}

TEST_F(ExperienceFileTest, AFileThatCannotBeWrittenIsSkippedAndTheOldFileKept) {
    const std::string path = dir.File("old.npm");
    testing::WriteAll(path, std::string(112, 'x'));
    side.experience.Append(Entry(NthPosition(1), 1, 1, 1));
    SaveExperience(side, dir.File("no-such-folder/new.npm"));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "no-such-folder"));
    EXPECT_EQ(testing::ReadAll(path), std::string(112, 'x'));
}

TEST_F(ExperienceFileTest, ResetKeepsTheFirstEntryOnly) {
    for (int i = 0; i < 500; ++i) side.experience.Append(Entry(NthPosition(i), 1, 2, 1));
    ResetExperience(side);
    ASSERT_EQ(ExperienceCount(side), 1);
    EXPECT_EQ(side.experience.Entries()[0].cells, NthPosition(0).cells);
    const std::string path = dir.File("reset.npm");
    SaveExperience(side, path);
    EXPECT_EQ(std::filesystem::file_size(path), 2 * kRecordSize);
}

TEST_F(ExperienceFileTest, ResetOfAnEmptyBaseLeavesOneZeroRecord) {
    ResetExperience(side);
    ASSERT_EQ(ExperienceCount(side), 1);
    EXPECT_TRUE(SameBytes(side.experience.Entries()[0], ZeroRecord()));
}

}  // namespace
}  // namespace tholex
