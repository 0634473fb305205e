#pragma once

#include <string>

#include "learning/LearningPlayer.h"

namespace tholex {

// Writes the base then one trailing record. A file that cannot be written is
// skipped in silence and the previous file is kept intact.
void SaveExperience(const LearningPlayer& side, const std::string& path);

// Replaces the base by the records of the file named by avatar, all complete
// records but the last; a file that cannot be read keeps the base.
void LoadExperience(LearningPlayer& side);

}  // namespace tholex
