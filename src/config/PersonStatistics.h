#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "config/Config.h"

namespace tholex {

// The person's results against one level: games played to a line or to a
// full board, outside autoplay, and games the person left for a new one
// before either.
struct LevelResults {
    std::int32_t wins = 0;
    std::int32_t draws = 0;
    std::int32_t losses = 0;
    std::int32_t abandoned = 0;
    bool operator==(const LevelResults&) const = default;
};

// The results per level: one slot per row of the level table, "normal"
// (any other index) last.
using PersonStatistics = std::array<LevelResults, kLevels.size()>;

// The slot of a level index in PersonStatistics.
constexpr std::size_t StatisticsSlot(std::int32_t levelIndex) {
    return LevelRowOf(kLevels, levelIndex);
}

// The keys of the statistics section for a level table, row by row: the
// row's folder followed by each result's suffix.
std::vector<std::string> StatisticsKeysOf(std::span<const Level> levels);

// Whether the global file holds the statistics section at all.
bool HasPersonStatistics(const std::string& globalFile);

// The statistics kept in the global file; zero for a missing file, section
// or key, and for a value that is not a count (negative or not a number).
PersonStatistics ReadPersonStatistics(const std::string& globalFile);

// Writes every count of the section in one go, leaving the rest of the
// file as it was. Throws IniWriteError naming the file.
void WritePersonStatistics(const std::string& globalFile, const PersonStatistics& statistics);

}  // namespace tholex
