// Loading and saving a base with an observer of the progress, and the reason
// a load keeps the base: refused files, memory that cannot be had, and bases
// large enough to be indexed in many parts, compared with the linear base.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Fixtures.h"
#include "LinearReference.h"
#include "TempFolder.h"
#include "learning/ExperienceBase.h"
#include "learning/ExperienceFile.h"
#include "learning/LearningPlayer.h"

namespace tholex {
namespace {

using testing::EncodeRecords;
using testing::RandomBoard;
using testing::RandomBytes;

// Every call the observer gets, and optionally a pause in each, as a slow
// disk would make.
struct RecordingObserver : ProgressObserver {
    std::vector<std::pair<std::uint64_t, std::uint64_t>> calls;
    std::chrono::milliseconds pause{0};
    void Progress(std::uint64_t done, std::uint64_t total) override {
        calls.emplace_back(done, total);
        if (pause.count() > 0) std::this_thread::sleep_for(pause);
    }
};

// Undoes an allocation hook at the end of a test, whatever happens.
struct HookGuard {
    explicit HookGuard(AllocationHook hook) { SetAllocationHook(std::move(hook)); }
    ~HookGuard() { SetAllocationHook({}); }
    HookGuard(const HookGuard&) = delete;
    HookGuard& operator=(const HookGuard&) = delete;
};

// n entries of positions with one to maxMoves moves each, a few of them foreign
// (bytes that are no board, odd columns), in random order, then the trailer.
std::vector<PositionRecord> BaseRecords(std::size_t n, std::uint64_t seed, int foreignPercent,
                                        int maxMoves = kColumns) {
    std::mt19937_64 rng(seed);
    std::vector<PositionRecord> records;
    while (records.size() < n) {
        const PositionRecord position =
            static_cast<int>(rng() % 100) < foreignPercent ? RandomBytes(rng) : RandomBoard(rng);
        const int moves = 1 + static_cast<int>(rng() % static_cast<std::uint64_t>(maxMoves));
        for (int c = 0; c < moves && records.size() < n; ++c) {
            PositionRecord e = position;
            e.column = static_cast<std::int32_t>(rng() % 9) - 1;
            e.plays = static_cast<std::int32_t>(rng() % 12);
            e.wins = static_cast<std::int32_t>(rng() % 12);
            records.push_back(e);
        }
    }
    std::shuffle(records.begin(), records.end(), rng);
    records.push_back(ZeroRecord());
    return records;
}

class LoadFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        side = testing::MachineSide();
        side.experience.Append(ZeroRecord());
        PositionRecord kept = EmptyPosition();
        kept.column = 3;
        kept.plays = 7;
        side.experience.Append(kept);
    }
    void ExpectKept() const {
        const auto entries = side.experience.Entries();
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[1].column, 3);
        EXPECT_EQ(entries[1].plays, 7);
    }
    std::string FileOf(const std::vector<PositionRecord>& records) {
        const std::string path = folder.File("base.npm");
        testing::WriteAll(path, EncodeRecords(records));
        SetExperienceFileName(side, path);
        return path;
    }
    testing::TempFolder folder;
    LearningPlayer side;
};

using LoadOutcomeTest = LoadFixture;

TEST_F(LoadOutcomeTest, AReadableFileIsLoaded) {
    FileOf(BaseRecords(100, 1, 0));
    EXPECT_EQ(LoadExperience(side, nullptr), LoadOutcome::Loaded);
    EXPECT_EQ(ExperienceCount(side), 100);
}

TEST_F(LoadOutcomeTest, AMissingFileIsNotOpened) {
    SetExperienceFileName(side, folder.File("missing.npm"));
    EXPECT_EQ(LoadExperience(side, nullptr), LoadOutcome::NotOpened);
    ExpectKept();
}

TEST_F(LoadOutcomeTest, APipeIsNotARegularFile) {
    const std::string path = folder.File("pipe.npm");
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    SetExperienceFileName(side, path);
    // Opening a pipe for update does not wait for a writer, and it is not read.
    EXPECT_EQ(LoadExperience(side, nullptr), LoadOutcome::NotRegularFile);
    ExpectKept();
}

TEST_F(LoadOutcomeTest, AFileLargerThanMemoryAllowsIsTooLarge) {
    const std::string path = folder.File("huge.npm");
    std::error_code ec;
    testing::WriteAll(path, "");
    std::filesystem::resize_file(path, (MaxLoadableRecords() + 2) * kRecordSize, ec);
    if (ec) GTEST_SKIP() << "no sparse file of that size";
    SetExperienceFileName(side, path);
    EXPECT_EQ(LoadExperience(side, nullptr), LoadOutcome::TooLarge);
    ExpectKept();
}

// Each allocation of a load in turn fails, as on a system out of memory:
// every such load keeps the base and says why; once none fails the file is
// loaded.
TEST_F(LoadOutcomeTest, EachFailingAllocationKeepsTheBase) {
    const auto records = BaseRecords(30000, 2, 5);
    FileOf(records);
    bool loaded = false;
    for (int failAt = 0; failAt < 64 && !loaded; ++failAt) {
        int seen = 0;
        LoadOutcome outcome;
        {
            HookGuard guard([&](std::size_t) { return seen++ != failAt; });
            outcome = LoadExperience(side, nullptr);
        }
        if (seen <= failAt) {
            EXPECT_EQ(outcome, LoadOutcome::Loaded) << "allocation " << failAt;
            loaded = true;
        } else {
            EXPECT_EQ(outcome, LoadOutcome::OutOfMemory) << "allocation " << failAt;
            ExpectKept();
            if (::testing::Test::HasFailure()) return;
        }
    }
    ASSERT_TRUE(loaded);
    EXPECT_EQ(ExperienceCount(side), 30000);
}

TEST_F(LoadOutcomeTest, TheOldCallKeepsItsBehaviour) {
    {
        HookGuard guard([](std::size_t) { return false; });
        FileOf(BaseRecords(100, 3, 0));
        LoadExperience(side);
    }
    ExpectKept();
    LoadExperience(side);
    EXPECT_EQ(ExperienceCount(side), 100);
}

// The calls an observer gets: 0 first, rising, the total last, and no more
// than one per step of progress (plus the first and the last).
void ExpectWellPaced(const RecordingObserver& o) {
    ASSERT_GE(o.calls.size(), 2u);
    const std::uint64_t total = o.calls.front().second;
    EXPECT_EQ(o.calls.front().first, 0u);
    EXPECT_EQ(o.calls.back(), std::make_pair(total, total));
    for (std::size_t i = 1; i < o.calls.size(); ++i) {
        EXPECT_EQ(o.calls[i].second, total);
        EXPECT_GE(o.calls[i].first, o.calls[i - 1].first);
        EXPECT_LE(o.calls[i].first, total);
    }
    EXPECT_LE(o.calls.size(), total / ProgressObserver::kProgressStep + 3);
}

using ProgressTest = LoadFixture;

TEST_F(ProgressTest, ALoadReportsItsWayToTheEnd) {
    // 9 MiB of records: the reading and the indexing each pass a step.
    const std::size_t n = (std::size_t{9} << 20) / kRecordSize;
    const auto records = BaseRecords(n, 4, 2);
    FileOf(records);
    RecordingObserver o;
    ASSERT_EQ(LoadExperience(side, &o), LoadOutcome::Loaded);
    ExpectWellPaced(o);
    EXPECT_GT(o.calls.size(), 3u);
    EXPECT_EQ(ExperienceCount(side), static_cast<std::int32_t>(n));
}

TEST_F(ProgressTest, ASlowObserverChangesNothingButTheTime) {
    const auto records = BaseRecords(200000, 5, 10);
    const std::string path = FileOf(records);
    RecordingObserver slow;
    slow.pause = std::chrono::milliseconds(20);
    ASSERT_EQ(LoadExperience(side, &slow), LoadOutcome::Loaded);
    LearningPlayer plain = testing::MachineSide();
    SetExperienceFileName(plain, path);
    LoadExperience(plain);
    const auto a = side.experience.Entries();
    const auto b = plain.experience.Entries();
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) ASSERT_TRUE(SameBytes(a[i], b[i])) << i;
}

TEST_F(ProgressTest, AFileThatIsNotReadGetsNoReport) {
    SetExperienceFileName(side, folder.File("missing.npm"));
    RecordingObserver o;
    EXPECT_EQ(LoadExperience(side, &o), LoadOutcome::NotOpened);
    EXPECT_TRUE(o.calls.empty());
}

TEST_F(ProgressTest, ASaveReportsItsWayAndWritesTheSameBytes) {
    const std::size_t n = (std::size_t{20} << 20) / kRecordSize;
    FileOf(BaseRecords(n, 6, 0));
    ASSERT_EQ(LoadExperience(side, nullptr), LoadOutcome::Loaded);
    RecordingObserver o;
    ASSERT_TRUE(SaveExperience(side, folder.File("observed.npm"), &o));
    SaveExperience(side, folder.File("plain.npm"));
    ExpectWellPaced(o);
    EXPECT_EQ(o.calls.back().first, (n + 1) * kRecordSize);
    EXPECT_EQ(testing::ReadAll(folder.File("observed.npm")),
              testing::ReadAll(folder.File("plain.npm")));
}

TEST_F(ProgressTest, ASaveThatCannotBeWrittenSaysSo) {
    RecordingObserver o;
    EXPECT_FALSE(SaveExperience(side, folder.File("no-such-folder/base.npm"), &o));
    EXPECT_TRUE(o.calls.empty());
}

// Bases large enough to be indexed in many parts, with duplicates, records
// that are no board and partial tails, against the linear base: the same
// entries in the same order, the same first match for every record.
struct LargeLoadCase {
    const char* name;
    std::size_t entries;
    int foreignPercent;
    int duplicatePercent;  // share of records that repeat an earlier one
    std::size_t tail;      // bytes of a partial record at the end
    int maxMoves = kColumns;
};

class LargeLoadTest : public ::testing::TestWithParam<LargeLoadCase> {};

TEST_P(LargeLoadTest, IndexedLoadMatchesTheLinearBase) {
    const LargeLoadCase& c = GetParam();
    std::mt19937_64 rng(c.entries);
    auto records = BaseRecords(c.entries, c.entries + 1, c.foreignPercent, c.maxMoves);
    for (std::size_t i = 1; i + 1 < records.size(); ++i) {
        if (static_cast<int>(rng() % 100) < c.duplicatePercent) {
            PositionRecord again = records[rng() % i];
            again.plays = static_cast<std::int32_t>(rng());
            records[i] = again;
        }
    }
    testing::TempFolder folder;
    const std::string path = folder.File("large.npm");
    std::string bytes = EncodeRecords(records);
    bytes.append(c.tail, 'T');
    testing::WriteAll(path, bytes);

    LearningPlayer fast = testing::MachineSide();
    testing::LinearSide slow;
    slow.side = testing::MachineSide();
    SetExperienceFileName(fast, path);
    SetExperienceFileName(slow.side, path);
    ASSERT_EQ(LoadExperience(fast, nullptr), LoadOutcome::Loaded);
    testing::Load(slow);

    const auto entries = fast.experience.Entries();
    ASSERT_EQ(entries.size(), slow.experience.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        ASSERT_TRUE(SameBytes(entries[i], slow.experience[i])) << "entry " << i;
    }
    // First matches, checked through the linear base's own search.
    std::unordered_map<std::string, std::size_t> first;
    for (std::size_t i = 0; i < slow.experience.size(); ++i) {
        const PositionRecord& e = slow.experience[i];
        std::string key(e.cells.begin(), e.cells.end());
        key.append(reinterpret_cast<const char*>(&e.column), sizeof e.column);
        first.emplace(std::move(key), i);
    }
    for (std::size_t i = 0; i < slow.experience.size(); i += 7) {
        const PositionRecord& e = slow.experience[i];
        std::string key(e.cells.begin(), e.cells.end());
        key.append(reinterpret_cast<const char*>(&e.column), sizeof e.column);
        const PositionRecord* found = fast.experience.FindEntry(e);
        ASSERT_NE(found, nullptr) << "entry " << i;
        ASSERT_TRUE(SameBytes(*found, slow.experience[first.at(key)])) << "entry " << i;
    }
    // Learning on the loaded base goes on as on the linear one.
    for (std::size_t i = 0; i < 2000; ++i) {
        PositionRecord r = slow.experience[rng() % slow.experience.size()];
        r.plays = 10;
        r.wins = 0;
        WeakenEntry(fast, r);
        testing::Weaken(slow, r);
    }
    SaveExperience(fast, folder.File("a.npm"));
    testing::Save(slow, folder.File("b.npm"));
    EXPECT_EQ(testing::ReadAll(folder.File("a.npm")), testing::ReadAll(folder.File("b.npm")));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, LargeLoadTest,
    ::testing::Values(LargeLoadCase{"OnePart", 3000, 10, 20, 0},
                      LargeLoadCase{"ManyParts", 120000, 5, 10, 17},
                      LargeLoadCase{"ForeignAndRepeated", 60000, 60, 50, 55},
                      LargeLoadCase{"AllOnePosition", 20000, 0, 100, 1},
                      // One part of more positions than its first scratch table holds.
                      LargeLoadCase{"DistinctPositions", 4000, 5, 0, 3, 1},
                      LargeLoadCase{"DistinctPositionsManyParts", 300000, 5, 0, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tholex
