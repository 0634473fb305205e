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
}

}  // namespace tholex
