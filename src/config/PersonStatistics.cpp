// The person's results per level, kept in a section of their own in the
// global configuration file. The section is absent until a game has been
// counted, so a run without one leaves the file as the rest of the program
// writes it.

#include "config/PersonStatistics.h"

#include <string>

#include "platform/IniFile.h"

namespace tholex {

namespace {

constexpr const char* kSection = "statistiques";

// One key per level and result: "debutant_gagnees", "debutant_nulles",
// "debutant_perdues", ...
struct ResultKey {
    const char* suffix;
    std::int32_t LevelResults::*field;
};
constexpr ResultKey kResultKeys[] = {
    {"_gagnees", &LevelResults::wins},
    {"_nulles", &LevelResults::draws},
    {"_perdues", &LevelResults::losses},
};

std::string KeyOf(std::size_t slot, const ResultKey& result) {
    return std::string(kLevels[slot].folder) + result.suffix;
}

}  // namespace

bool HasPersonStatistics(const std::string& globalFile) {
    // A key that cannot be a count reads as -1 with either default.
    const IniFile file(globalFile);
    for (std::size_t slot = 0; slot < kLevels.size(); ++slot) {
        for (const ResultKey& result : kResultKeys) {
            const std::string key = KeyOf(slot, result);
            if (file.ReadString(kSection, key, "?") != "?" ||
                file.ReadString(kSection, key, "!") != "!") {
                return true;
            }
        }
    }
    return false;
}

PersonStatistics ReadPersonStatistics(const std::string& globalFile) {
    PersonStatistics statistics{};
    const IniFile file(globalFile);
    for (std::size_t slot = 0; slot < statistics.size(); ++slot) {
        for (const ResultKey& result : kResultKeys) {
            const std::int32_t value = file.ReadInteger(kSection, KeyOf(slot, result), 0);
            // A damaged count starts again from zero rather than counting
            // down from a negative value.
            statistics[slot].*result.field = value < 0 ? 0 : value;
        }
    }
    return statistics;
}

void WritePersonStatistics(const std::string& globalFile, const PersonStatistics& statistics) {
    IniBatch batch(globalFile);
    for (std::size_t slot = 0; slot < statistics.size(); ++slot) {
        for (const ResultKey& result : kResultKeys) {
            batch.WriteInteger(kSection, KeyOf(slot, result), statistics[slot].*result.field);
        }
    }
    batch.Commit();
}

}  // namespace tholex
