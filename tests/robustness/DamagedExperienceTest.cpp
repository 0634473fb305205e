// Experience files that are damaged or come from elsewhere: they load as far
// as they are records, the current base survives a file that cannot be
// loaded, and nothing the file holds makes the move choice name a column off
// the board or the learning step misbehave.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <functional>

#include "Fixtures.h"
#include "learning/ExperienceFile.h"
#include "learning/Learning.h"
#include "learning/LearningPlayer.h"
#include "learning/MoveChoice.h"
#include "learning/Presets.h"
#include "learning/RandomSource.h"

namespace tholex::robustness {

using namespace tholex::testing;
namespace {

constexpr std::int32_t kMin = INT32_MIN;
constexpr std::int32_t kMax = INT32_MAX;

// Parameter sets that together reach every step of the choice.
const PlayerParameters kParameterSets[] = {
    {3, 9, 2, 7, 1, 1, 0, 0, 0},   // the defaults
    {3, 9, -1, 1, 0, 1, 0, 0, 0},  // experience only
    {3, 9, 9, 7, 1, 1, 1, 1, 1},   // every tactic, ranked
    {3, 9, 0, 3, 0, 1, 0, 1, 0},   // loss avoidance at random
    {kMin, kMax, kMax, kMin, -1, 1, -1, -1, -1},
    {kMax, kMin, kMin, -1, 0, 1, 0, 0, 0},
};

// Every choice on the board, for each parameter set and many seeds, is a
// column of the board.
void ExpectChoicesOnTheBoard(LearningPlayer side, const PositionRecord& board) {
    for (const PlayerParameters& parameters : kParameterSets) {
        SetParameters(side, parameters);
        for (std::uint32_t seed = 0; seed < 25; ++seed) {
            RandomSource random;
            random.Seed(seed);
            const std::int32_t column = ChooseMove(side, board, random);
            ASSERT_GE(column, 0);
            ASSERT_LT(column, kColumns);
        }
    }
}

// Learns a won and a lost game whose moves are the base's own entries, so
// that every counter of the file goes through both updates.
void LearnFromTheBase(LearningPlayer& side) {
    const std::vector<PositionRecord> entries = side.experience.Entries();
    for (const char winner : {kMachineToken, kPersonToken}) {
        ClearHistory(side);
        for (std::size_t i = 0; i < entries.size() && i < 2 * kHistorySize; ++i) {
            PositionRecord position = entries[i];
            if (i % 2 == 0) {
                RecordOwnMove(side, position, entries[i].column);
            } else {
                RecordOpponentMove(side, position, entries[i].column);
            }
        }
        LearnGame(side, winner);
    }
}

class DamagedExperienceTest : public FolderTest {
  protected:
    void SetUp() override {
        FolderTest::SetUp();
        InitPlayer(side_, kMachineToken, kPersonToken, folder_.File("side.npm"));
        current_ = DistinctEntries(4);
        side_.experience.Assign(current_);
    }

    void Load(const std::string& bytes) {
        WriteAll(side_.avatar, bytes);
        LoadExperience(side_);
    }

    LearningPlayer side_{};
    std::vector<PositionRecord> current_;
};

// Boards of the empty position, filled by the given counters and columns.
std::vector<PositionRecord> EmptyBoardEntries(
    std::initializer_list<std::tuple<std::int32_t, std::int32_t, std::int32_t>> rows) {
    std::vector<PositionRecord> entries;
    for (const auto& [column, plays, wins] : rows)
        entries.push_back(At(EmptyPosition(), column, plays, wins));
    return entries;
}

struct DamagedFile {
    const char* name;
    std::function<std::string()> bytes;
};

const DamagedFile kDamagedFiles[] = {
    {"partial tail", [] { return FileOf(DistinctEntries(5)) + std::string(30, 'O'); }},
    {"random bytes", [] { return RandomBytes(56 * 60 + 13, 7); }},
    {"columns off the board",
     [] {
         return FileOf(EmptyBoardEntries(
             {{-1, 1, 1}, {7, 1, 1}, {kMin, 1, 1}, {kMax, 1, 1}, {1000, 10, 10}}));
     }},
    {"counters at their limits",
     [] {
         std::vector<PositionRecord> entries;
         const std::int32_t values[] = {kMin, kMin + 1, -11, -1, 0, 1, 9, 10, 11, 100, 101, kMax};
         for (std::int32_t plays : values) {
             for (std::int32_t wins : values)
                 entries.push_back(At(EmptyPosition(), ((plays ^ wins) & 7) % 7, plays, wins));
         }
         return FileOf(entries);
     }},
    {"cells of other bytes",
     [] {
         std::vector<PositionRecord> entries;
         for (int k = 0; k < 6; ++k) {
             PositionRecord p{};
             for (int i = 0; i < kCells; ++i) p.cells[i] = static_cast<char>(k * 43 + i * 5);
             entries.push_back(At(p, k, 1, 1));
         }
         return FileOf(entries);
     }},
    {"more than seven entries for one position",
     [] {
         std::vector<PositionRecord> entries;
         for (int i = 0; i < 20; ++i)
             entries.push_back(At(EmptyPosition(), i % 7, 1 + i, i % 3 == 0 ? 1 + i : 0));
         return FileOf(entries);
     }},
};

TEST_F(DamagedExperienceTest, LoadsAsRecordsAndEveryChoiceStaysOnTheBoard) {
    for (const DamagedFile& file : kDamagedFiles) {
        SCOPED_TRACE(file.name);
        const std::string bytes = file.bytes();
        Load(bytes);

        // Whatever the bytes, every complete record but the last is an entry,
        // byte for byte.
        const std::vector<PositionRecord> entries = side_.experience.Entries();
        ASSERT_EQ(entries.size(), bytes.size() / kRecordSize - 1);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(Bytes(entries[i]), bytes.substr(i * kRecordSize, kRecordSize)) << i;
        }

        ExpectChoicesOnTheBoard(side_, EmptyPosition());
        for (std::size_t i = 0; i < entries.size() && i < 10; ++i)
            ExpectChoicesOnTheBoard(side_, entries[i]);

        LearnFromTheBase(side_);
        ExpectChoicesOnTheBoard(side_, EmptyPosition());
    }
}

TEST_F(DamagedExperienceTest, AColumnOffTheBoardIsNeverChosen) {
    // Off-board moves with the best ratio, beside one real move with the worst.
    side_.experience.Assign(EmptyBoardEntries(
        {{-1, 1, 1}, {7, 1, 1}, {kMin, 1, 1}, {kMax, 10, 10}, {3, 10, 0}, {1000, 3, 3}}));
    SetParameters(side_, PlayerParameters{3, 9, -1, 1, 0, 1, 0, 0, 0});
    for (std::uint32_t seed = 0; seed < 50; ++seed) {
        RandomSource random;
        random.Seed(seed);
        EXPECT_EQ(ChooseMove(side_, EmptyPosition(), random), 3);
    }
}

TEST_F(DamagedExperienceTest, AFileThatCannotBeReadKeepsTheBase) {
    const std::string fifo = folder_.File("pipe.npm");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(folder_.File("folder.npm"));
    WriteAll(folder_.File("readonly.npm"), FileOf(DistinctEntries(2)));
    ::chmod(folder_.File("readonly.npm").c_str(), 0400);

    const std::pair<const char*, std::string> paths[] = {
        {"missing", folder_.File("missing.npm")},
        {"empty name", ""},
        {"a folder", folder_.File("folder.npm")},
        {"a pipe that nobody writes", fifo},
        {"an endless device", "/dev/zero"},
        {"a name longer than the system allows", folder_.File(std::string(5000, 'x'))},
    };
    for (const auto& [name, path] : paths) {
        SCOPED_TRACE(name);
        side_.avatar = path;
        LoadExperience(side_);
        EXPECT_TRUE(SameEntries(side_.experience.Entries(), current_));
    }
}

// A file far larger than memory is refused and the base kept. Sparse files
// cost no disk space: one beyond the memory of the machine, one of more
// records than a base can count.
TEST_F(DamagedExperienceTest, AFileLargerThanMemoryIsRefused) {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    ASSERT_GT(pages, 0);
    const std::uint64_t memory =
        static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
    const std::uint64_t sizes[] = {
        std::max<std::uint64_t>(4 * memory, std::uint64_t{64} << 30) / kRecordSize * kRecordSize,
        (std::uint64_t{1} << 31) * kRecordSize + 2 * kRecordSize,
    };
    for (const std::uint64_t size : sizes) {
        SCOPED_TRACE(size);
        const int fd = ::open(side_.avatar.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
        ASSERT_GE(fd, 0);
        if (::ftruncate(fd, static_cast<off_t>(size)) != 0) {
            ::close(fd);
            GTEST_SKIP() << "the file system refuses a sparse file of " << size << " bytes";
        }
        ::close(fd);
        LoadExperience(side_);
        EXPECT_TRUE(SameEntries(side_.experience.Entries(), current_));
    }
}

// The ratio and both counter updates on every pair of boundary values: the
// sanitizer build proves them free of undefined behaviour, and the ratio is
// the 32-bit one wherever that is defined.
TEST(CounterArithmeticTest, BoundaryValuesAreDefined) {
    const std::int32_t values[] = {kMin, kMin + 1,  -1000000000, -101,       -11,      -10, -1,
                                   0,    1,         2,           9,          10,       11,  100,
                                   101,  214748364, 214748365,   1000000000, kMax - 1, kMax};
    for (std::int32_t plays : values) {
        for (std::int32_t wins : values) {
            const PositionRecord entry = At(EmptyPosition(), 0, plays, wins);
            const std::int64_t tenfold = std::int64_t{wins} * 10;
            const std::int64_t divisor = plays | 1;
            if (tenfold >= kMin && tenfold <= kMax) {
                EXPECT_EQ(EntryRatio(entry), tenfold / divisor) << plays << " " << wins;
            }

            // The learning values of a history entry: 1 or 10 plays, won or not.
            for (const auto& [recordPlays, recordWins] :
                 {std::pair{1, 1}, std::pair{1, 0}, std::pair{10, 10}, std::pair{10, 0}}) {
                LearningPlayer side{};
                InitPlayer(side, kMachineToken, kPersonToken, "");
                side.parameters.maxratio = wins;
                side.parameters.mincoup = plays;
                side.experience.Assign({entry});
                const PositionRecord record = At(EmptyPosition(), 0, recordPlays, recordWins);
                ReinforceEntry(side, record);
                WeakenEntry(side, record);
                ASSERT_LE(side.experience.Count(), 1);
            }
        }
    }
}

}  // namespace
}  // namespace tholex::robustness
