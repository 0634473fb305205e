// The person's results per level, kept in a section of their own in the
// global configuration file. The section is absent until a game has been
// counted, so a run without one leaves the file as the rest of the program
// writes it.

#include "config/PersonStatistics.h"

#include <string>
#include <string_view>

#include "platform/IniFile.h"
#include "platform/IniKeys.h"

namespace tholex {

namespace {

constexpr const char* kSection = "statistiques";

// One key per level and result, the level's folder before the row's key:
// "debutant_gagnees", "debutant_nulles", "debutant_perdues",
// "debutant_abandonnees", ... A missing
// key, or a damaged count (negative or not a number), starts again from
// zero rather than counting down from a negative value.
constexpr IniKey<LevelResults> kResultKeys[] = {
    {.key = "_gagnees",
     .integer = &LevelResults::wins,
     .missing = KeyMissing::TakesDefault,
     .lowest = 0},
    {.key = "_nulles",
     .integer = &LevelResults::draws,
     .missing = KeyMissing::TakesDefault,
     .lowest = 0},
    {.key = "_perdues",
     .integer = &LevelResults::losses,
     .missing = KeyMissing::TakesDefault,
     .lowest = 0},
    // Counted after the others were: a file that never saw a game left
    // unfinished keeps the section it had.
    {.key = "_abandonnees",
     .integer = &LevelResults::abandoned,
     .missing = KeyMissing::TakesDefault,
     .write = KeyWrite::OnceReadOrSet,
     .lowest = 0},
};

std::string_view PrefixOf(std::size_t slot) {
    return kLevels[slot].folder;
}

}  // namespace

std::vector<std::string> StatisticsKeysOf(std::span<const Level> levels) {
    std::vector<std::string> keys;
    for (const Level& level : levels) {
        for (const IniKey<LevelResults>& result : kResultKeys) {
            keys.push_back(std::string(level.folder) + std::string(result.key));
        }
    }
    return keys;
}

bool HasPersonStatistics(const std::string& globalFile) {
    const IniFile file(globalFile);
    for (const std::string& key : StatisticsKeysOf(kLevels)) {
        if (file.HasKey(kSection, key)) return true;
    }
    return false;
}

PersonStatistics ReadPersonStatistics(const std::string& globalFile) {
    PersonStatistics statistics{};
    const IniFile file(globalFile);
    for (std::size_t slot = 0; slot < statistics.size(); ++slot) {
        for (const IniKey<LevelResults>& result : kResultKeys) {
            ReadKey(file, kSection, result, statistics[slot], PrefixOf(slot));
        }
    }
    return statistics;
}

void WritePersonStatistics(const std::string& globalFile, const PersonStatistics& statistics) {
    IniBatch batch(globalFile);
    for (std::size_t slot = 0; slot < statistics.size(); ++slot) {
        for (const IniKey<LevelResults>& result : kResultKeys) {
            WriteKey(batch, kSection, result, statistics[slot], false, PrefixOf(slot));
        }
    }
    batch.Commit();
}

}  // namespace tholex
