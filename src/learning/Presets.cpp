#include <algorithm>
#include <string>

#include "learning/Presets.h"
#include "platform/IniFile.h"

namespace tholex {

namespace {

struct PresetKey {
    const char* key;
    std::int32_t PlayerParameters::*field;
};

// The nine integer keys in the order they are read. Writing takes the same
// order but puts "anti_enemi_lines" last, after "avatar".
constexpr PresetKey kKeys[] = {
    {"maxratio", &PlayerParameters::maxratio},
    {"mincoup", &PlayerParameters::mincoup},
    {"improvisation", &PlayerParameters::improvisation},
    {"filtrechoix", &PlayerParameters::filtrechoix},
    {"massacre", &PlayerParameters::massacre},
    {"apprentissage", &PlayerParameters::apprentissage},
    {"anti_enemi_lines", &PlayerParameters::anti_enemi_lines},
    {"antiperdant", &PlayerParameters::antiperdant},
    {"auxiliaire", &PlayerParameters::auxiliaire},
};

// The look-ahead, beside the nine: a file without it reads as no look-ahead
// and stays without it until a look-ahead is set.
constexpr const char* kLookAheadKey = "profondeur";

std::string SectionOf(const LearningPlayer& side) {
    return std::string(1, side.own_token);
}

}  // namespace

void ReadPreset(LearningPlayer& side, const std::string& path) {
    const IniFile ini(path);
    const std::string section = SectionOf(side);
    for (const PresetKey& k : kKeys) {
        side.parameters.*k.field = ini.ReadInteger(section, k.key, side.parameters.*k.field);
    }
    std::string avatar = ini.ReadString(section, "avatar", side.avatar);
    if (!avatar.empty()) side.avatar = std::move(avatar);
    // A stored value never holds a line break, so this default tells a
    // missing key from any stored one. Unlike the nine, a missing key or one
    // that holds no integer means no look-ahead: a preset without it is the
    // side as it plays without search, whatever the previous preset said.
    const std::string kMissing = "\n";
    side.profondeur_read = ini.ReadString(section, kLookAheadKey, kMissing) != kMissing;
    side.parameters.profondeur =
        side.profondeur_read ? ini.ReadInteger(section, kLookAheadKey, 0) : 0;
}

void WritePreset(const LearningPlayer& side, const std::string& path) {
    IniBatch batch(path);
    WritePreset(side, batch);
    batch.Commit();
}

void WritePreset(const LearningPlayer& side, IniBatch& ini) {
    const std::string section = SectionOf(side);
    for (const PresetKey& k : kKeys) {
        if (k.field != &PlayerParameters::anti_enemi_lines) {
            ini.WriteInteger(section, k.key, side.parameters.*k.field);
        }
    }
    ini.WriteString(section, "avatar", side.avatar);
    ini.WriteString(section, "anti_enemi_lines", std::to_string(side.parameters.anti_enemi_lines));
    // Written when it was read or is set, and also over a value the file
    // already holds, which would otherwise come back at the next read.
    if (side.profondeur_read || side.parameters.profondeur != 0 ||
        ini.HasKey(section, kLookAheadKey)) {
        // Within what a side can look ahead, as it plays it.
        ini.WriteInteger(section, kLookAheadKey,
                         std::clamp(side.parameters.profondeur, std::int32_t{0}, kMaxLookAhead));
    }
}

}  // namespace tholex
