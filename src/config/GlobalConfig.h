#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "config/Config.h"
#include "learning/LearningPlayer.h"
#include "learning/RandomSource.h"

namespace tholex {

// What a preset's [global] section holds: the autoreset box, and the game
// options and the pictures of the configuration (its keys, in
// GlobalConfig.cpp, name ConfigState's fields: an option of that section is
// a field there and a row of those keys).
struct PresetOptions {
    std::int32_t autoreset = 0;  // the box ticked when not 0
    ConfigState values;          // the configuration with the section's keys read over it
};

// What the global file and the level's preset hold.
struct StoredConfig {
    std::int32_t levelIndex = 0;
    std::string presetFile;  // the level's preset in the current directory
    PresetOptions options;
};

// The global file "tholex.ini" of a folder (given without a trailing
// separator).
std::string GlobalFileIn(const std::string& dir);

// Reads "niveau" of the global file (or takes config.ForcedLevel), then the
// options of that level's preset. A missing key keeps the value of config; a
// missing or empty picture keeps the picture of config. Reads only: the
// caller applies the result, ticking the autoreset box first.
StoredConfig ReadStoredConfig(const ConfigState& config);

// The options and pictures of a preset file's [global] section; a missing
// key keeps the value of config, a missing or empty picture its picture.
PresetOptions ReadPresetOptions(const std::string& path, const ConfigState& config);

// Writes a preset file in one go: the options, the pictures and both sides'
// sections. Throws IniWriteError naming the file when it cannot be written
// (the file is then as it was), IniValueError naming the key and the value
// when a value cannot be stored (that key keeps its old value, the others
// are written).
void WritePresetFile(const std::string& path, const ConfigState& config, bool autoreset,
                     const LearningPlayer& machine, const LearningPlayer& trainer);

// Writes the global file ("fichier_config", "niveau"), then the preset file
// config.ConfigFile by WritePresetFile, each file read and written once. A
// file that cannot be written throws IniWriteError naming it, and nothing
// after it is written; a value that cannot be stored is thrown as
// IniValueError once everything else is written.
void WriteStoredConfig(const ConfigState& config, bool autoreset, const LearningPlayer& machine,
                       const LearningPlayer& trainer);

// The choice of the high-contrast look in the global file; none when the
// key is missing or holds no number.
std::optional<bool> ReadHighContrast();

// Takes the options and the pictures that a preset's [global] section holds
// into the configuration; the rest of the configuration stays.
void TakePresetOptions(const PresetOptions& options, ConfigState& config);

// Whether the machine opens the next game, by the option "cas_gagnant" and
// the winner of the last game (kEmpty for none). Draws from random only where
// the option leaves the decision to chance.
bool MachineOpensNextGame(std::int32_t whoStarts, char lastWinner, RandomSource& random);

}  // namespace tholex
