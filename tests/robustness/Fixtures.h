#pragma once

// Fixtures of the robustness tests: a fresh folder per test that resets the
// atomic writer's failure hooks, and experience files built record by record.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "learning/ExperienceFile.h"
#include "learning/Learning.h"
#include "learning/LearningPlayer.h"
#include "learning/MoveChoice.h"
#include "learning/Presets.h"
#include "platform/AtomicFile.h"
#include "search/PositionRecord.h"

namespace tholex::testing {

// A fresh folder for one test, removed afterwards. The writer's hooks are
// reset at both ends so that no injected failure leaks into another test.
class FolderTest : public ::testing::Test {
  protected:
    void SetUp() override { AtomicFileWriter::SetTestHooks({}); }
    void TearDown() override { AtomicFileWriter::SetTestHooks({}); }

    tholex::testing::TempFolder folder_{"robust"};
};

// The 56 file bytes of a record.
inline std::string Bytes(const PositionRecord& record) {
    std::array<std::uint8_t, kRecordSize> out{};
    EncodeRecord(record, out);
    return std::string(out.begin(), out.end());
}

// A file of the entries followed by the trailing record.
inline std::string FileOf(const std::vector<PositionRecord>& entries) {
    std::string bytes;
    for (const PositionRecord& e : entries) bytes += Bytes(e);
    return bytes + Bytes(ZeroRecord());
}

inline PositionRecord At(const PositionRecord& position, std::int32_t column, std::int32_t plays,
                         std::int32_t wins) {
    PositionRecord e = position;
    e.column = column;
    e.plays = plays;
    e.wins = wins;
    return e;
}

// n entries at n different positions (letters in the top row tell them
// apart), with varied columns, counters and padding.
inline std::vector<PositionRecord> DistinctEntries(int n) {
    std::vector<PositionRecord> entries;
    for (int i = 0; i < n; ++i) {
        PositionRecord p = EmptyPosition();
        p.cells[0] = static_cast<char>('a' + i % 26);
        p.cells[1] = static_cast<char>('a' + i / 26 % 26);
        p.cells[2] = static_cast<char>('a' + i / 676 % 26);
        p.padding = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8)};
        entries.push_back(At(p, i % kColumns, 1 + i % 10, i % 11));
    }
    return entries;
}

inline bool SameEntries(const std::vector<PositionRecord>& a,
                        const std::vector<PositionRecord>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!SameBytes(a[i], b[i])) return false;
    }
    return true;
}

inline std::string RandomBytes(std::size_t size, std::uint32_t seed) {
    std::mt19937 engine(seed);
    std::string bytes(size, '\0');
    for (char& b : bytes) b = static_cast<char>(engine() & 0xFF);
    return bytes;
}

}  // namespace tholex::testing
