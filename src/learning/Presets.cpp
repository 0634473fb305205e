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

// The keys beside the nine, each with its own rule: a file without the key
// reads as 0 (whatever the previous preset said) and stays without it until
// the value is set.
struct ExtensionKey {
    const char* key;
    std::int32_t PlayerParameters::*field;
    bool LearningPlayer::*read;  // whether the preset last read held the key
};

constexpr ExtensionKey kExtensionKeys[] = {
    {"profondeur", &PlayerParameters::profondeur, &LearningPlayer::profondeur_read},
    {"preuve", &PlayerParameters::preuve, &LearningPlayer::preuve_read},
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
    // A stored value never holds a line break, so this default tells a
    // missing key from any stored one. Unlike the nine, a missing key or one
    // that holds no integer means 0: a preset without the look-ahead is the
    // side as it plays without search, and one without proof the side as it
    // plays without the book and the solver, whatever the previous preset said.
    const std::string kMissing = "\n";
    for (const ExtensionKey& k : kExtensionKeys) {
        const bool read = ini.ReadString(section, k.key, kMissing) != kMissing;
        side.*k.read = read;
        side.parameters.*k.field = read ? ini.ReadInteger(section, k.key, 0) : 0;
    }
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
    // Each written when it was read or is set, and also over a value the file
    // already holds, which would otherwise come back at the next read.
    for (const ExtensionKey& k : kExtensionKeys) {
        if (side.*k.read || side.parameters.*k.field != 0 || ini.HasKey(section, k.key)) {
            ini.WriteInteger(section, k.key, side.parameters.*k.field);
        }
    }
}

}  // namespace tholex
