#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "learning/ExperienceBase.h"
#include "learning/LearningPlayer.h"
#include "platform/FileChecks.h"

namespace tholex {

// Loads and saves stream an experience file through pieces of this many
// bytes: a load reads each piece straight into the base's own storage, a
// save writes each straight from it; neither holds a copy of the whole file.
// Half a progress step, so that the reports come every step exactly.
inline constexpr std::size_t kExperiencePieceBytes = std::size_t{4} << 20;
static_assert(ProgressObserver::kProgressStep % kExperiencePieceBytes == 0);
// The whole records of a piece: a save that encodes them does so a piece at
// a time.
inline constexpr std::size_t kRecordsPerPiece = kExperiencePieceBytes / kRecordSize;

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

// --- Saves and loads that keep to the file a base came from ---

// The file a side's base came from: the name it was loaded from or last saved
// to, with the identity that file had then. No identity for a new base: one
// whose file was missing, whose load was refused, or that was never loaded.
// foreign: the file loaded was not an experience file (see FileIsExperienceFile);
// it is never saved over.
struct ExperienceOrigin {
    std::string path;
    std::optional<FileIdentity> identity;
    bool foreign = false;
};

// Whether the file at path may be replaced by an experience file: what it
// holds could have been written by a save. Every byte counts: its size is a
// whole number of records, at least one (a save always writes the trailing
// record, and the file appears whole or not at all, so an empty file never
// comes from the game), and every record, the trailing one included, holds
// only the three cell values and 0 in its cells (0 is what "new" leaves in
// the record it keeps of an empty base, and all a trailing record holds).
// The counters may be anything. A file that is
// not one is loaded as any file is, but never replaced. nullopt when it
// cannot be read to its end, with failure saying why.
std::optional<bool> FileIsExperienceFile(const std::string& path, FileFailure& failure);

enum class SaveConsent : std::uint8_t {
    // Only over the file the base came from, while it is still that file, or
    // where no file exists.
    AsLoaded,
    // The person has just confirmed replacing the file there ("save as",
    // "new"); the replaced file is kept beside it as <path>.bak.
    Overwrite,
};

struct ExperienceSaveResult {
    bool saved = false;
    FileFailure failure;        // why it was not saved
    FileFailure backupFailure;  // why no .bak was kept; the save still went ahead
    // Why the replaced file's access control list or extended attributes
    // were not all kept; the save still went ahead, giving no one more.
    FileFailure attributesFailure;
};

// Saves the side's base to path by the consent; the file it replaces is left
// byte for byte as it was when the save is refused or fails. Whatever the
// consent, a file that is not an experience file is never replaced
// (NotExperienceFile). An AsLoaded save creates no file outside the play
// folder (the current directory), where only the base's own file is
// replaced (OutsideFolder). Of two saves that overlap (two programs on one
// folder whose lock does not hold), the second is refused, its base kept in
// memory. On success the base comes from the file written.
ExperienceSaveResult SaveExperienceKeepingOrigin(const LearningPlayer& side,
                                                 const std::string& path, SaveConsent consent,
                                                 ExperienceOrigin& origin,
                                                 ProgressObserver* progress = nullptr);

struct ExperienceLoadResult {
    enum class Verdict : std::uint8_t {
        Loaded,   // the base now holds the file's entries
        Missing,  // no file: the base keeps its entries
        Refused,  // read-only, too big, not a regular file or failed to read;
                  // the base keeps its entries and failure says why
    };
    Verdict verdict = Verdict::Missing;
    FileFailure failure;
};

// Loads the base from the file named by avatar, which it checks first: it
// must be a regular file this user may read and write, small enough to load.
// The base comes from that file only when it was loaded; otherwise it is a new
// base under that name, which AsLoaded saves then refuse while a file is there.
ExperienceLoadResult LoadExperienceKeepingOrigin(LearningPlayer& side, ExperienceOrigin& origin,
                                                 ProgressObserver* progress = nullptr);

}  // namespace tholex
