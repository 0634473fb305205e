#pragma once

#include <string>

#include "learning/LearningPlayer.h"

namespace tholex {

// Reads the side's section (its own token) of the .ini file: the nine
// parameters and avatar; a missing file, section or key keeps the value.
void ReadPreset(LearningPlayer& side, const std::string& path);

// Writes the side's section; a failed write throws IniWriteError.
void WritePreset(const LearningPlayer& side, const std::string& path);

}  // namespace tholex
