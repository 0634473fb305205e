#pragma once

// Fixtures of the robustness tests: a fresh folder per test, raw file access,
// experience files built record by record, and a guard that resets the
// atomic writer's failure hooks.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "learning/ExperienceFile.h"
#include "learning/Learning.h"
#include "learning/LearningPlayer.h"
#include "learning/MoveChoice.h"
#include "learning/PositionRecord.h"
#include "learning/Presets.h"
#include "platform/AtomicFile.h"

namespace tholex::robustness {

inline std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

// A fresh folder for one test, removed afterwards. The writer's hooks are
// reset at both ends so that no injected failure leaks into another test.
class FolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AtomicFileWriter::SetTestHooks({});
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tholex-robust-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        AtomicFileWriter::SetTestHooks({});
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            names.insert(entry.path().filename().string());
        return names;
    }

    std::filesystem::path folder_;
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

}  // namespace tholex::robustness
