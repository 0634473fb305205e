#pragma once

#include <string>

#include "learning/LearningPlayer.h"

namespace tholex {

// Reads the side's section (its own token) of the .ini file: the nine
// parameters and avatar; a missing file, section or key keeps the value.
// The look-ahead (profondeur) is 0 when its key is missing, and the side
// remembers whether it was there.
void ReadPreset(LearningPlayer& side, const std::string& path);

// Writes the side's section, reading and writing the file once; the
// look-ahead only when it was read, is not 0 or is in the file already. A failed
// write throws IniWriteError (IniValueError for a value that cannot be
// stored, such as an avatar with a line break: the other keys are written).
void WritePreset(const LearningPlayer& side, const std::string& path);

class IniBatch;
// Adds the writes of the side's section to a batch, so that a save of
// several sections writes the file once.
void WritePreset(const LearningPlayer& side, IniBatch& batch);

}  // namespace tholex
