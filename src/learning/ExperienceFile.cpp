#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

#include "learning/ExperienceBase.h"
#include "learning/ExperienceFile.h"
#include "platform/AtomicFile.h"

namespace tholex {

namespace {

constexpr std::size_t kRecordsPerBlock = 4096;  // 224 KiB a block, for the file check
constexpr bool kFileOrder = std::endian::native == std::endian::little;

// What one record costs at most while it is loaded: the record, its hash,
// its chain link, its share of the table and of what indexing it takes for
// a while (its key, and the scratch table of its part), with room to spare.
constexpr std::uint64_t kLoadBytesPerRecord = 160;

std::uint64_t PhysicalMemory() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}

// Whether every cell byte of the record is one the board holds, or 0. No
// branch per byte: the load runs this on every record it reads.
bool HasBoardCells(const PositionRecord& record) {
#if defined(__SSE2__)
    // Three overlapping 16-byte loads cover bytes 0-15, 16-31 and 26-41.
    const char* p = record.cells.data();
    static_assert(kCells == 42);
    auto allBoard = [](const char* at) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const __m128i board =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(kEmpty)),
                                      _mm_cmpeq_epi8(v, _mm_set1_epi8(kMachineToken))),
                         _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(kPersonToken)),
                                      _mm_cmpeq_epi8(v, _mm_setzero_si128())));
        return _mm_movemask_epi8(board);
    };
    return (allBoard(p) & allBoard(p + 16) & allBoard(p + 26)) == 0xFFFF;
#else
    // The cell bytes a save can write: the board's three values, and 0.
    static constexpr std::array<std::uint8_t, 256> kForeignCell = [] {
        std::array<std::uint8_t, 256> foreign{};
        foreign.fill(1);
        for (const char cell : {kEmpty, kMachineToken, kPersonToken, '\0'}) {
            foreign[static_cast<unsigned char>(cell)] = 0;
        }
        return foreign;
    }();
    std::uint8_t foreign = 0;
    for (const char cell : record.cells) foreign |= kForeignCell[static_cast<unsigned char>(cell)];
    return foreign == 0;
#endif
}

// Reads up to size bytes at data from the descriptor, going on after a short
// read and an interrupted one: the bytes read, fewer only at the end of the
// file; failed tells an error apart from the end.
std::size_t ReadPiece(int fd, unsigned char* data, std::size_t size, bool& failed) {
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, data + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failed = true;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

// Reads the complete records of an open file of the given size into a
// store: all of them, the trailing one included, hashing each piece while it
// is in the cache. Anything but Loaded means the store holds nothing of use.
LoadOutcome ReadRecords(std::FILE* file, std::uint64_t size, ExperienceBase::RecordStore& store,
                        std::size_t& complete, ExperienceBase::HashList& hashes,
                        std::size_t& firstForeign, ProgressMeter& meter) {
    firstForeign = std::numeric_limits<std::size_t>::max();
    const std::uint64_t limit = MaxLoadableRecords();
    // Room for every complete record and the partial tail, so that a file
    // that keeps its length is read without any growth, straight into the
    // storage the base keeps, one piece at a time (no copy of the file
    // besides it).
    store.resize(static_cast<std::size_t>(size / kRecordSize) + 1);
    PrefaultForWriting(store.data(), store.size() * kRecordSize);
    hashes.resize(store.size());
    auto* bytes = reinterpret_cast<unsigned char*>(store.data());
    const int fd = ::fileno(file);
    std::size_t filled = 0;  // bytes read so far
    complete = 0;
    bool failed = false;
    for (;;) {
        if (filled == store.size() * kRecordSize) {
            // The file grew while it was read.
            if (store.size() > limit) return LoadOutcome::TooLarge;
            const std::size_t more = std::min<std::uint64_t>(limit + 1, store.size() * 2);
            store.resize(more);
            hashes.resize(more);
            bytes = reinterpret_cast<unsigned char*>(store.data());
        }
        const std::size_t room =
            std::min(store.size() * kRecordSize - filled, kExperiencePieceBytes);
        const std::size_t got = ReadPiece(fd, bytes + filled, room, failed);
        filled += got;
        meter.Advance(got);
        const std::size_t now = filled / kRecordSize;
        if (now > limit) return LoadOutcome::TooLarge;
        // Each record is looked at while its piece is still in the cache.
        for (; complete < now; ++complete) {
            PositionRecord& record = store[complete];
            if constexpr (!kFileOrder) {
                record = DecodeRecord(std::span<const std::uint8_t, kRecordSize>(
                    reinterpret_cast<const std::uint8_t*>(&record), kRecordSize));
            }
            hashes[complete] = ExperienceBase::PositionHash(record.cells);
            if (firstForeign > complete && !HasBoardCells(record)) firstForeign = complete;
        }
        if (got < room) break;  // the end of the file, or a failure
    }
    return failed ? LoadOutcome::ReadFailed : LoadOutcome::Loaded;
}

// Replaces the base by the records of an open file, or tells why it stays.
// Throws std::bad_alloc, the base then being unchanged.
LoadOutcome Load(std::FILE* file, ExperienceBase& base, ProgressObserver* progress,
                 bool& experienceFile) {
    // Only a regular file is read: a device or a pipe may never end.
    struct stat info {};
    if (::fstat(::fileno(file), &info) != 0) return LoadOutcome::ReadFailed;
    if (!S_ISREG(info.st_mode)) return LoadOutcome::NotRegularFile;
    const auto size = static_cast<std::uint64_t>(info.st_size);
    if (size / kRecordSize > MaxLoadableRecords()) return LoadOutcome::TooLarge;

    // The bytes read, then the bytes of the records indexed.
    ProgressMeter meter(progress, size + size / kRecordSize * kRecordSize);
    ExperienceBase::RecordStore store;
    ExperienceBase::HashList hashes;
    std::size_t complete = 0;
    std::size_t firstForeign = 0;
    const LoadOutcome outcome =
        ReadRecords(file, size, store, complete, hashes, firstForeign, meter);
    if (outcome != LoadOutcome::Loaded) return outcome;
    // What a save writes: at least the trailing record, and board cells (or
    // 0) in every record, the trailing one too. An empty file is none: a
    // save never leaves one, as the file appears whole or not at all.
    experienceFile = size > 0 && size % kRecordSize == 0 && firstForeign >= complete;
    // Every complete record but the last is an entry: the last is the
    // trailing record, and a partial tail is dropped.
    const std::size_t count = complete == 0 ? 0 : complete - 1;
    base.Assign(std::move(store), count, hashes, &meter);
    meter.Finish();
    return LoadOutcome::Loaded;
}

}  // namespace

namespace {

// 0: no limit set by a test.
std::atomic<std::uint64_t> loadableLimitOverride{0};

}  // namespace

std::uint64_t MaxLoadableRecords() {
    const std::uint64_t forced = loadableLimitOverride.load(std::memory_order_relaxed);
    if (forced != 0) return forced;
    // Learning asks after every new entry: the memory is looked up once.
    static const std::uint64_t byMachine = std::min<std::uint64_t>(
        PhysicalMemory() / 2 / kLoadBytesPerRecord, std::numeric_limits<std::int32_t>::max());
    return byMachine;
}

std::uint64_t MaxLearntEntries() {
    const std::uint64_t records = MaxLoadableRecords();
    return records > 0 ? records - 1 : 0;
}

void SetLoadableRecordsLimit(std::optional<std::uint64_t> limit) {
    loadableLimitOverride.store(limit ? std::max<std::uint64_t>(*limit, 1) : 0,
                                std::memory_order_relaxed);
}

void SaveExperience(const LearningPlayer& side, const std::string& path) {
    SaveExperience(side, path, nullptr);
}

namespace {

// Writes the base and the trailing record through an open writer and
// commits; false when any step failed (the writer tells why).
bool WriteBase(AtomicFileWriter& writer, const LearningPlayer& side, ProgressObserver* progress) {
    ProgressMeter meter(progress,
                        (static_cast<std::uint64_t>(ExperienceCount(side)) + 1) * kRecordSize);
    bool ok = true;
    if constexpr (kFileOrder) {
        // The records are stored as they lie in memory: each run of entries
        // goes out straight from the base, a piece at a time.
        side.experience.ForEachRun([&](const PositionRecord* first, std::size_t n) {
            const auto* bytes = reinterpret_cast<const char*>(first);
            std::size_t left = n * kRecordSize;
            while (ok && left > 0) {
                const std::size_t piece = std::min(left, kExperiencePieceBytes);
                ok = writer.Write(bytes, piece);
                bytes += piece;
                left -= piece;
                meter.Advance(piece);
            }
        });
    } else {
        // Encoded into one piece, reused.
        std::vector<std::uint8_t> block;
        block.reserve(kRecordsPerPiece * kRecordSize);
        side.experience.ForEach([&](const PositionRecord& record) {
            if (!ok) return;
            const std::size_t at = block.size();
            block.resize(at + kRecordSize);
            EncodeRecord(record,
                         std::span<std::uint8_t, kRecordSize>(block.data() + at, kRecordSize));
            if (block.size() == kRecordsPerPiece * kRecordSize) {
                ok = writer.Write(block.data(), block.size());
                meter.Advance(block.size());
                block.clear();
            }
        });
        if (ok && !block.empty()) ok = writer.Write(block.data(), block.size());
    }
    // The trailing record, never interpreted: all zero bytes.
    const std::array<std::uint8_t, kRecordSize> trailer{};
    if (ok) ok = writer.Write(trailer.data(), trailer.size());
    if (ok) ok = writer.Commit();
    if (ok) meter.Finish();
    return ok;
}

}  // namespace

bool SaveExperience(const LearningPlayer& side, const std::string& path,
                    ProgressObserver* progress) {
    // The file is replaced atomically: a save that fails midway (disk full,
    // an I/O error, the program killed) leaves the previous file intact.
    AtomicFileWriter writer(path);
    if (!writer.Open()) return false;
    return WriteBase(writer, side, progress);
}

void LoadExperience(LearningPlayer& side) {
    LoadExperience(side, nullptr);
}

namespace {

LoadOutcome LoadTellingKind(LearningPlayer& side, ProgressObserver* progress,
                            bool& experienceFile) {
    // The file is opened for update as the stored format expects (it must
    // exist and be writable) but only read.
    std::FILE* file = std::fopen(side.avatar.c_str(), "r+b");
    if (file == nullptr) return LoadOutcome::NotOpened;
    LoadOutcome outcome = LoadOutcome::Loaded;
    try {
        outcome = Load(file, side.experience, progress, experienceFile);
    } catch (const std::bad_alloc&) {
        // A base too large for the memory at hand is refused; the base stays.
        outcome = LoadOutcome::OutOfMemory;
    }
    std::fclose(file);
    return outcome;
}

}  // namespace

LoadOutcome LoadExperience(LearningPlayer& side, ProgressObserver* progress) {
    bool experienceFile = true;
    return LoadTellingKind(side, progress, experienceFile);
}

namespace {

// The records' half of the rule: every record, the trailing one included,
// holds board cells (the trailing record a save writes is all 0).
bool RecordsHoldBoardCells(std::span<const PositionRecord> records) {
    return std::all_of(records.begin(), records.end(), HasBoardCells);
}

}  // namespace

std::optional<bool> FileIsExperienceFile(const std::string& path, FileFailure& failure) {
    // Not blocking: a pipe or a device is refused, never waited on.
    const OpenedFile opened = OpenRegularFileForReading(path);
    if (opened.notRegular) {
        failure = {path, FileFault::NotRegularFile, 0};
        return std::nullopt;
    }
    if (!opened.Opened()) {
        failure = {path, opened.error == EACCES ? FileFault::Unreadable : FileFault::System,
                   opened.error};
        return std::nullopt;
    }
    const int fd = opened.fd;
    std::FILE* file = ::fdopen(fd, "rb");
    if (file == nullptr) {
        ::close(fd);
        failure = {path, FileFault::System, ENOMEM};
        return std::nullopt;
    }
    // Block by block. The size counts every byte: an empty file, or one with
    // a partial record, could not have come from a save.
    bool experience = opened.size > 0 && static_cast<std::uint64_t>(opened.size) % kRecordSize == 0;
    std::vector<PositionRecord> block(kRecordsPerBlock);
    while (experience) {
        const std::size_t got = std::fread(block.data(), kRecordSize, block.size(), file);
        experience = RecordsHoldBoardCells(std::span<const PositionRecord>(block.data(), got));
        if (got < block.size()) break;
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        failure = {path, FileFault::System, EIO};
        return std::nullopt;
    }
    return experience;
}

}  // namespace tholex

namespace tholex {

namespace {

// Copies the file at path to path + ".bak", atomically, so that a replaced
// base can be had back. False, with the reason, when it could not be done.
bool KeepBackup(const std::string& path, FileFailure& failure) {
    const std::string backup = path + ".bak";
    const OpenedFile opened = OpenRegularFileForReading(path);
    std::FILE* in = opened.Opened() ? ::fdopen(opened.fd, "rb") : nullptr;
    if (in == nullptr) {
        if (opened.Opened()) ::close(opened.fd);
        failure = {path, opened.notRegular ? FileFault::NotRegularFile : FileFault::Unreadable,
                   opened.error};
        return false;
    }
    AtomicFileWriter writer(backup);
    bool ok = writer.Open();
    std::vector<char> chunk(std::size_t{1} << 20);
    while (ok) {
        const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), in);
        if (got > 0) ok = writer.Write(chunk.data(), got);
        if (got < chunk.size()) break;
    }
    const bool readFailed = std::ferror(in) != 0;
    std::fclose(in);
    if (ok && readFailed) {
        failure = {path, FileFault::System, EIO};
        return false;
    }
    if (ok) ok = writer.Commit();
    if (!ok) failure = writer.Failure();
    return ok;
}

FileFailure LoadFailure(const std::string& path, LoadOutcome outcome) {
    switch (outcome) {
        case LoadOutcome::Loaded:
            break;
        case LoadOutcome::NotOpened:
            return {path, FileFault::ReadOnly, EACCES};
        case LoadOutcome::NotRegularFile:
            return {path, FileFault::NotRegularFile, 0};
        case LoadOutcome::TooLarge:
            return {path, FileFault::TooBig, 0};
        case LoadOutcome::OutOfMemory:
            return {path, FileFault::System, ENOMEM};
        case LoadOutcome::ReadFailed:
            return {path, FileFault::System, EIO};
    }
    return {path, FileFault::None, 0};
}

}  // namespace

namespace {

// Whether the save may go where it is asked to, before anything is read or
// written: the folder is there, an AsLoaded save replaces only the file the
// base came from (while it is still that file) and creates a file only in
// the play folder. On false, failure says why.
bool MayGoThere(const std::string& path, SaveConsent consent, const ExperienceOrigin& origin,
                const std::optional<FileIdentity>& onDisk, AtomicFileWriter& writer,
                FileFailure& failure) {
    if (!onDisk && !FolderOfPathExists(path)) {
        // The play folder was removed meanwhile: no file is missing, the
        // folder is.
        failure = {path, FileFault::MissingFolder, ENOENT};
        return false;
    }
    if (consent != SaveConsent::AsLoaded) return true;
    // Over the file the base came from while it is still that file; anywhere
    // else only where no file exists. Asked once before the base is written
    // out, and by the writer again, under the file's lock, right before it
    // replaces the file.
    const std::optional<FileIdentity> expected =
        origin.path == path ? origin.identity : std::nullopt;
    if (onDisk != expected) {
        failure = {path, FileFault::NotTheLoadedFile, 0};
        return false;
    }
    // A name that no one chose in this run (a preset's, a configuration's)
    // makes no new file outside the play folder: whoever prepared the folder
    // could otherwise have this user's program create a file anywhere it may
    // write. A file there is replaced only as the base's own file, which the
    // load found to be an experience file of this user.
    if (!onDisk && !InPlayFolder(path)) {
        failure = {path, FileFault::OutsideFolder, 0};
        return false;
    }
    writer.RequireTarget(expected);
    return true;
}

// Whether the file at the path, if any, is one a save may replace: one that
// could have come from a save. The base's own file was looked at as it was
// loaded; any other is read now, and must still be the file read when it is
// replaced. On false, failure says why.
bool HoldsExperience(const std::string& path, SaveConsent consent, const ExperienceOrigin& origin,
                     const std::optional<FileIdentity>& onDisk, AtomicFileWriter& writer,
                     FileFailure& failure) {
    if (!onDisk) {
        // The name the person chose is free: a file another program makes
        // there meanwhile is not replaced.
        if (consent == SaveConsent::Overwrite) writer.RequireTarget(std::nullopt);
        return true;
    }
    bool experience = true;
    if (consent == SaveConsent::AsLoaded) {
        experience = !origin.foreign;
    } else {
        FileFailure unread;
        const std::optional<bool> read = FileIsExperienceFile(path, unread);
        if (!read) {
            failure = unread;
            return false;
        }
        experience = *read;
        writer.RequireTarget(onDisk);
    }
    if (!experience) failure = {path, FileFault::NotExperienceFile, 0};
    return experience;
}

}  // namespace

ExperienceSaveResult SaveExperienceKeepingOrigin(const LearningPlayer& side,
                                                 const std::string& path, SaveConsent consent,
                                                 ExperienceOrigin& origin,
                                                 ProgressObserver* progress) {
    ExperienceSaveResult result;
    AtomicFileWriter writer(path);
    const std::optional<FileIdentity> onDisk = IdentityOf(path);
    if (!MayGoThere(path, consent, origin, onDisk, writer, result.failure)) return result;
    // The writer's own look at the target (a link, a file of another kind or
    // of another user is refused) comes before anything of it is read.
    if (!writer.Open()) {
        result.failure = writer.Failure();
        return result;
    }
    // A file that could not have come from a save is never replaced, with or
    // without consent.
    if (!HoldsExperience(path, consent, origin, onDisk, writer, result.failure)) return result;
    if (consent == SaveConsent::Overwrite && onDisk) {
        KeepBackup(path, result.backupFailure);
    }
    if (!WriteBase(writer, side, progress)) {
        result.failure = writer.Failure();
        return result;
    }
    result.saved = true;
    result.attributesFailure = writer.AttributesFailure();
    origin = {path, writer.WrittenIdentity(), false};
    return result;
}

ExperienceLoadResult LoadExperienceKeepingOrigin(LearningPlayer& side, ExperienceOrigin& origin,
                                                 ProgressObserver* progress) {
    const std::string path = side.avatar;
    // Whatever happens, the base no longer comes from a file of this name
    // unless the load succeeds.
    origin = {path, std::nullopt, false};
    ExperienceLoadResult result;
    // A file of more records than the loader takes, a partial tail allowed.
    const std::uint64_t maxBytes = (MaxLoadableRecords() + 1) * kRecordSize - 1;
    const LoadCheck check = CheckLoadable(path, maxBytes);
    if (check.verdict == LoadCheck::Verdict::Missing) {
        result.verdict = ExperienceLoadResult::Verdict::Missing;
        return result;
    }
    if (check.verdict == LoadCheck::Verdict::Refused) {
        result.verdict = ExperienceLoadResult::Verdict::Refused;
        result.failure = check.failure;
        return result;
    }
    bool experienceFile = true;
    const LoadOutcome outcome = LoadTellingKind(side, progress, experienceFile);
    if (outcome != LoadOutcome::Loaded) {
        result.verdict = ExperienceLoadResult::Verdict::Refused;
        result.failure = LoadFailure(path, outcome);
        return result;
    }
    // The identity seen before the read: a file changed while it was read
    // then no longer compares equal, and is not saved over.
    origin.identity = check.identity;
    origin.foreign = !experienceFile;
    result.verdict = ExperienceLoadResult::Verdict::Loaded;
    return result;
}

}  // namespace tholex
