#pragma once

#include <string>

#include "learning/LearningPlayer.h"

namespace tholex {

// Reads the side's section (its own token) of the .ini file: every option of
// kSideOptions by its row's rule (a missing file, section or key keeps the
// value, or gives the default for a row whose missing key takes it), and
// avatar. The side remembers which option keys the section held.
void ReadPreset(LearningPlayer& side, const std::string& path);

// Writes the side's section, reading and writing the file once, each option
// by its row's rule (a row written once read or set only when it was read,
// is not 0 or is in the file already): the options, avatar, then the rows
// written after it (writtenAfterAvatar). A failed
// write throws IniWriteError (IniValueError for a value that cannot be
// stored, such as an avatar with a line break: the other keys are written).
void WritePreset(const LearningPlayer& side, const std::string& path);

class IniBatch;
// Adds the writes of the side's section to a batch, so that a save of
// several sections writes the file once.
void WritePreset(const LearningPlayer& side, IniBatch& batch);

}  // namespace tholex
