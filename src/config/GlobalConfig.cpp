// The global configuration file and the options of the level presets.

#include "config/GlobalConfig.h"

#include <optional>
#include <string>
#include <string_view>

#include "learning/Presets.h"
#include "platform/IniFile.h"
#include "platform/IniKeys.h"
#include "search/PositionRecord.h"

namespace tholex {

namespace {

constexpr const char* kGlobalSection = "global";
constexpr std::string_view kGlobalFileSuffix = "\\tholex.ini";

// The keys of the global file over the configuration's fields, in the order
// they are written. The preset's path is written, never read.
constexpr IniKey<ConfigState> kPresetPathKey{.key = "fichier_config",
                                             .text = &ConfigState::ConfigFile};
constexpr IniKey<ConfigState> kLevelKey{
    .key = "niveau", .integer = &ConfigState::LevelIndex, .missing = KeyMissing::TakesDefault};
constexpr IniKey<ConfigState> kGlobalKeys[] = {kPresetPathKey, kLevelKey};
// The high-contrast choice, an optional of its own: written only once the
// look was chosen or read, so that without it the file stays as it always
// was; read as none when it holds no number.
constexpr const char* kHighContrastKey = "contraste";

// The keys of a preset's [global] section, in the order they are read and
// written: the autoreset box, then the options and the pictures of the
// configuration. A missing key keeps the value in force, and so does an
// empty picture.
constexpr IniKey<PresetOptions> kAutoresetKey{
    .key = "autoreset", .integer = &PresetOptions::autoreset, .missing = KeyMissing::TakesDefault};
constexpr IniKey<ConfigState> kOptionKeys[] = {
    {.key = "cas_gagnant", .integer = &ConfigState::WhoStarts},
    {.key = "temps", .integer = &ConfigState::Temporisation},
    {.key = "flash", .text = &ConfigState::FlashPicture},
    {.key = "grille", .text = &ConfigState::GridPicture},
    {.key = "jeton_ordinateur", .text = &ConfigState::MachineTokenPicture},
    {.key = "jeton_joueur", .text = &ConfigState::PlayerTokenPicture},
};

std::string GlobalFile(const std::string& dir) {
    return dir + LocalSuffix(kGlobalFileSuffix);
}

}  // namespace

std::string GlobalFileIn(const std::string& dir) {
    return GlobalFile(dir);
}

PresetOptions ReadPresetOptions(const std::string& path, const ConfigState& config) {
    const IniFile preset(path);
    PresetOptions options;
    options.values = config;
    ReadKey(preset, kGlobalSection, kAutoresetKey, options);
    for (const IniKey<ConfigState>& k : kOptionKeys) {
        ReadKey(preset, kGlobalSection, k, options.values);
    }
    return options;
}

StoredConfig ReadStoredConfig(const ConfigState& config) {
    StoredConfig stored;
    const std::string dir = CurrentDirectory();
    ConfigState read;
    ReadKey(IniFile(GlobalFile(dir)), kGlobalSection, kLevelKey, read);
    stored.levelIndex = read.LevelIndex;
    if (config.ForcedLevel) stored.levelIndex = *config.ForcedLevel;
    // No range test: any index that selects no level means "normal".
    stored.presetFile = dir + LocalSuffix(LevelPresetSuffix(stored.levelIndex));
    stored.options = ReadPresetOptions(stored.presetFile, config);
    return stored;
}

void WritePresetFile(const std::string& path, const ConfigState& config, bool autoreset,
                     const LearningPlayer& machine, const LearningPlayer& trainer) {
    // One read and one write of the file, with the keys in the order a key
    // by key save takes them.
    IniBatch preset(path);
    PresetOptions box;
    box.autoreset = autoreset ? 1 : 0;
    WriteKey(preset, kGlobalSection, kAutoresetKey, box);
    for (const IniKey<ConfigState>& k : kOptionKeys) {
        WriteKey(preset, kGlobalSection, k, config);
    }
    WritePreset(machine, preset);
    WritePreset(trainer, preset);
    preset.Commit();
}

void WriteStoredConfig(const ConfigState& config, bool autoreset, const LearningPlayer& machine,
                       const LearningPlayer& trainer) {
    // A value that cannot be stored (a line break in a path) keeps its key's
    // old value and stops nothing: the other keys and the preset are still
    // written, and the first such refusal is thrown at the end. A file that
    // cannot be written stops the save there.
    std::optional<IniValueError> refusedValue;
    try {
        IniBatch global(GlobalFile(CurrentDirectory()));
        for (const IniKey<ConfigState>& k : kGlobalKeys)
            WriteKey(global, kGlobalSection, k, config);
        if (config.HighContrast) {
            global.WriteInteger(kGlobalSection, kHighContrastKey, *config.HighContrast ? 1 : 0);
        }
        global.Commit();
    } catch (const IniValueError& error) {
        refusedValue = error;
    }
    try {
        WritePresetFile(config.ConfigFile, config, autoreset, machine, trainer);
    } catch (const IniValueError& error) {
        if (!refusedValue) refusedValue = error;
    }
    if (refusedValue) throw *refusedValue;
}

std::optional<bool> ReadHighContrast() {
    const IniFile global(GlobalFile(CurrentDirectory()));
    // Two defaults tell a missing key (or one that holds no number) from a
    // stored value.
    const std::int32_t value = global.ReadInteger(kGlobalSection, kHighContrastKey, 0);
    if (value != global.ReadInteger(kGlobalSection, kHighContrastKey, 1)) return std::nullopt;
    return value != 0;
}

void TakePresetOptions(const PresetOptions& options, ConfigState& config) {
    for (const IniKey<ConfigState>& k : kOptionKeys) CopyKey(k, options.values, config);
}

bool MachineOpensNextGame(std::int32_t whoStarts, char lastWinner, RandomSource& random) {
    const auto randomOdd = [&random] { return (random.Draw() & 1) != 0; };
    switch (whoStarts) {
        case 0:  // "always": the person always starts
            return false;
        case 1:  // "never": the person never starts
            return true;
        case 3:    // "after each victory": the winner of the last game starts
        case 4: {  // "after each defeat": the loser of the last game starts
            const char machineAfter = whoStarts == 3 ? kMachineToken : kPersonToken;
            const char personAfter = whoStarts == 3 ? kPersonToken : kMachineToken;
            if (lastWinner == machineAfter) return true;
            if (lastWinner == personAfter) return false;
            return randomOdd();  // no winner last time
        }
        default:  // 2, "randomize", and any other value
            return randomOdd();
    }
}

}  // namespace tholex
