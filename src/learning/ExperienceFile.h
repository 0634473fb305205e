#pragma once

#include <string>

#include "learning/ExperienceBase.h"
#include "learning/LearningPlayer.h"

namespace tholex {

// Writes the base then one trailing record. A file that cannot be written is
// skipped in silence and the previous file is kept intact.
void SaveExperience(const LearningPlayer& side, const std::string& path);

// Replaces the base by the records of the file named by avatar, all complete
// records but the last; a file that cannot be read keeps the base.
void LoadExperience(LearningPlayer& side);

// --- Loading and saving with progress and a reason ---

// Why a load left the base as it was, or that it replaced it.
enum class LoadOutcome : std::uint8_t {
    Loaded,          // the base now holds the file's entries
    NotOpened,       // missing, unreadable or not writable
    NotRegularFile,  // a folder, a device or a pipe
    TooLarge,        // more records than MaxLoadableRecords
    OutOfMemory,     // the memory for the base could not be had
    ReadFailed,      // an error while reading
};

// LoadExperience and SaveExperience with an observer (nullptr for none).
// The load tells why a base was kept; the save is true when the file was
// replaced.
LoadOutcome LoadExperience(LearningPlayer& side, ProgressObserver* progress);
bool SaveExperience(const LearningPlayer& side, const std::string& path,
                    ProgressObserver* progress);

}  // namespace tholex
