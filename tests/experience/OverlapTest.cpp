// Two runs that save the same experience file at the same moment, with
// nothing else (no play-folder lock) keeping them apart: the learning of each
// is either on disk or refused and told, never lost in silence.

#include <gtest/gtest.h>

#include <barrier>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "Fixtures.h"
#include "TempFolder.h"

namespace tholex {
namespace {

using testing::EncodeRecords;
using testing::MachineSide;

PositionRecord EntryOf(char token, int run, int i) {
    PositionRecord record{};
    record.cells.fill(kEmpty);
    record.cells[static_cast<std::size_t>(i % kCells)] = token;
    record.cells[static_cast<std::size_t>((i / kCells + run) % kCells)] = kPersonToken;
    record.column = static_cast<char>(i % 7);
    record.plays = run + 1;
    record.wins = i;
    return record;
}

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The file a base saves to, read back: its records then the trailing one.
std::string SavedBytes(const LearningPlayer& side) {
    std::vector<PositionRecord> records;
    side.experience.ForEach([&records](const PositionRecord& r) { records.push_back(r); });
    records.push_back(PositionRecord{});
    std::string bytes = EncodeRecords(records);
    bytes.replace(bytes.size() - kRecordSize, kRecordSize, std::string(kRecordSize, '\0'));
    return bytes;
}

struct OverlapCase {
    const char* name;
    bool fileExists;  // both runs loaded one file, or both start a new one
};

void PrintTo(const OverlapCase& c, std::ostream* os) {
    *os << c.name;
}

class OverlapTest : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(OverlapTest, OfTwoOverlappingSavesTheSecondIsRefusedAndTold) {
    testing::CurrentTempFolder folder("overlap");
    constexpr int kPairs = 100;
    for (int pair = 0; pair < kPairs; ++pair) {
        SCOPED_TRACE("pair " + std::to_string(pair));
        std::remove("new.npm");
        if (GetParam().fileExists) {
            std::ofstream("new.npm", std::ios::binary)
                << EncodeRecords({EntryOf(kMachineToken, 9, 1), PositionRecord{}});
        }
        std::array<LearningPlayer, 2> sides{MachineSide(), MachineSide()};
        std::array<ExperienceOrigin, 2> origins;
        for (int run = 0; run < 2; ++run) {
            LoadExperienceKeepingOrigin(sides[run], origins[run]);
            // Each run learns something of its own.
            for (int i = 0; i < 20 + run; ++i) {
                sides[run].experience.Append(EntryOf(kMachineToken, run, i + pair));
            }
        }
        std::array<ExperienceSaveResult, 2> results;
        std::barrier start(2);
        std::vector<std::thread> runs;
        for (int run = 0; run < 2; ++run) {
            runs.emplace_back([&, run] {
                start.arrive_and_wait();
                results[run] = SaveExperienceKeepingOrigin(sides[run], "new.npm",
                                                           SaveConsent::AsLoaded, origins[run]);
            });
        }
        for (std::thread& t : runs) t.join();
        ASSERT_NE(results[0].saved, results[1].saved) << "exactly one save replaces the file";
        const int saved = results[0].saved ? 0 : 1;
        EXPECT_EQ(Bytes("new.npm"), SavedBytes(sides[saved])) << "the saved run's learning";
        EXPECT_EQ(results[1 - saved].failure.fault, FileFault::NotTheLoadedFile)
            << "the other run is told, its learning still in memory for \"save as\"";
        EXPECT_EQ(sides[1 - saved].experience.Count(), 20 + (1 - saved) + (GetParam().fileExists));
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, OverlapTest,
                         ::testing::Values(OverlapCase{"OfALoadedFile", true},
                                           OverlapCase{"OfANewFile", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tholex
