// Loads and saves stream a file through pieces of kExperiencePieceBytes
// (kRecordsPerPiece whole records where a save encodes them): bases of sizes
// around a piece are written as the records encoded one after
// the other and the trailing record, with or without an observer and with
// removed entries in between; they load back as they were, also when the
// file shrinks or grows while it is read; and a device that fails at any
// point of the stream leaves the old file whole and no temporary behind.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Fixtures.h"
#include "TempFolder.h"
#include "learning/ExperienceBase.h"
#include "learning/ExperienceFile.h"
#include "learning/LearningPlayer.h"
#include "platform/AtomicFile.h"

namespace tholex {
namespace {

constexpr std::size_t kPiece = kRecordsPerPiece;
constexpr std::size_t kPieceBytes = kExperiencePieceBytes;

// n entries of varied positions, counters and columns, no two of the same
// position and column (so that each can be found and removed by its key).
std::vector<PositionRecord> Entries(std::size_t n, std::uint64_t seed) {
    std::mt19937_64 rng(seed);
    std::vector<PositionRecord> entries;
    std::set<std::string> keys;
    entries.reserve(n);
    while (entries.size() < n) {
        PositionRecord e = testing::RandomBoard(rng);
        e.column = static_cast<std::int32_t>(rng() % kColumns);
        e.plays = static_cast<std::int32_t>(rng() % 1000);
        e.wins = static_cast<std::int32_t>(rng() % 1000);
        if (!keys.insert(std::string(e.cells.begin(), e.cells.end()) + char('0' + e.column)).second)
            continue;
        entries.push_back(e);
    }
    return entries;
}

// The bytes a save writes: every entry in base order, then an all-zero
// trailing record.
std::string FileBytes(std::vector<PositionRecord> entries) {
    entries.push_back(ZeroRecord());
    return testing::EncodeRecords(entries);
}

struct CountingObserver : ProgressObserver {
    std::uint64_t last = 0;
    int calls = 0;
    void Progress(std::uint64_t done, std::uint64_t) override {
        last = done;
        ++calls;
    }
};

struct StreamCase {
    const char* name;
    std::size_t entries;
    std::size_t removed;  // entries removed (every eighth from the last) before the save
};

std::string CaseName(const ::testing::TestParamInfo<StreamCase>& info) {
    return info.param.name;
}

class StreamTest : public ::testing::TestWithParam<StreamCase> {
  protected:
    void SetUp() override {
        side = testing::MachineSide();
        std::vector<PositionRecord> entries = Entries(GetParam().entries, GetParam().entries + 1);
        side.experience.Assign(entries);
        // Removed entries leave dead slots: the base is then written in runs.
        // From the back, so that the places still to remove keep their index.
        const std::size_t n = entries.size();
        for (std::size_t k = 0; k < GetParam().removed; ++k) {
            const std::size_t at = n - 1 - k * 8;
            side.experience.Remove(side.experience.FindEntry(entries[at]));
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(at));
        }
        expected = FileBytes(entries);
    }
    testing::TempFolder folder;
    LearningPlayer side;
    std::string expected;
};

TEST_P(StreamTest, ASaveWritesTheRecordsInOrderThenTheTrailer) {
    const std::string plain = folder.File("plain.npm");
    ASSERT_TRUE(SaveExperience(side, plain, nullptr));
    EXPECT_EQ(testing::ReadAll(plain), expected);
    CountingObserver observer;
    const std::string observed = folder.File("observed.npm");
    ASSERT_TRUE(SaveExperience(side, observed, &observer));
    EXPECT_EQ(testing::ReadAll(observed), expected);
    EXPECT_EQ(observer.last, expected.size());
}

TEST_P(StreamTest, ALoadGivesBackTheSavedEntries) {
    const std::string path = folder.File("base.npm");
    ASSERT_TRUE(SaveExperience(side, path, nullptr));
    LearningPlayer loaded = testing::MachineSide();
    SetExperienceFileName(loaded, path);
    CountingObserver observer;
    ASSERT_EQ(LoadExperience(loaded, &observer), LoadOutcome::Loaded);
    EXPECT_EQ(testing::EncodeRecords(loaded.experience.Entries()) + std::string(kRecordSize, '\0'),
              expected);
    // The bytes read, then the bytes indexed.
    EXPECT_EQ(observer.last, expected.size() + (expected.size() / kRecordSize) * kRecordSize);
}

TEST_P(StreamTest, ADeviceFailingAnywhereKeepsTheOldFileWhole) {
    const std::string path = folder.File("base.npm");
    const std::string old = FileBytes(Entries(3, 99));
    testing::WriteAll(path, old);
    const std::size_t size = expected.size();
    // Nothing, a piece but one byte, a piece, a piece and one byte, all but
    // the trailer, all but one byte, and all of it (the sync fails).
    for (const std::size_t limit : {std::size_t{0}, kPieceBytes - 1, kPieceBytes, kPieceBytes + 1,
                                    size - kRecordSize, size - 1, size}) {
        if (limit > size) continue;
        AtomicFileWriter::SetTestHooks({.failAfterBytes = limit});
        const bool saved = SaveExperience(side, path, nullptr);
        AtomicFileWriter::SetTestHooks({});
        EXPECT_FALSE(saved) << "device failing after " << limit << " bytes";
        EXPECT_EQ(testing::ReadAll(path), old) << limit;
        EXPECT_EQ(folder.Names(), std::set<std::string>{"base.npm"}) << limit;
    }
    ASSERT_TRUE(SaveExperience(side, path, nullptr));
    EXPECT_EQ(testing::ReadAll(path), expected);
}

INSTANTIATE_TEST_SUITE_P(AroundAPiece, StreamTest,
                         ::testing::Values(StreamCase{"Empty", 0, 0}, StreamCase{"One", 1, 0},
                                           StreamCase{"APieceButOne", kPiece - 1, 0},
                                           StreamCase{"APieceWithTheTrailer", kPiece, 0},
                                           StreamCase{"APieceAndOne", kPiece + 1, 0},
                                           StreamCase{"TwoPiecesAndOne", 2 * kPiece + 1, 0},
                                           StreamCase{"RunsAcrossAPiece", kPiece + 40, 40}),
                         CaseName);

// A file that changes its length after the load has looked at it: the load
// reads what is there when it reads, never more or less.
class ChangingFileTest : public ::testing::Test {
  protected:
    struct Resizer : ProgressObserver {
        std::string path;
        std::string replacement;
        bool done = false;
        void Progress(std::uint64_t, std::uint64_t) override {
            // The first report comes after the size was taken, before any read.
            if (done) return;
            done = true;
            testing::WriteAll(path, replacement);
        }
    };
    void LoadChangedTo(std::size_t before, const std::string& after) {
        path = folder.File("base.npm");
        testing::WriteAll(path, FileBytes(Entries(before, 5)));
        SetExperienceFileName(side, path);
        Resizer resizer;
        resizer.path = path;
        resizer.replacement = after;
        ASSERT_EQ(LoadExperience(side, &resizer), LoadOutcome::Loaded);
        EXPECT_EQ(testing::ReadAll(path), after);  // the load never writes
    }
    testing::TempFolder folder;
    LearningPlayer side = testing::MachineSide();
    std::string path;
};

TEST_F(ChangingFileTest, AFileThatShrankGivesTheRecordsLeft) {
    const std::vector<PositionRecord> entries = Entries(kPiece / 2, 6);
    // With a partial tail, which is dropped as always.
    LoadChangedTo(kPiece + 10, FileBytes(entries) + std::string(20, 'x'));
    EXPECT_EQ(testing::EncodeRecords(side.experience.Entries()), testing::EncodeRecords(entries));
}

TEST_F(ChangingFileTest, AFileThatGrewIsReadToItsEnd) {
    const std::vector<PositionRecord> entries = Entries(3 * kPiece + 5, 7);
    LoadChangedTo(10, FileBytes(entries));
    EXPECT_EQ(testing::EncodeRecords(side.experience.Entries()), testing::EncodeRecords(entries));
}

}  // namespace
}  // namespace tholex
