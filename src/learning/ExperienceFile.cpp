#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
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

constexpr std::size_t kRecordsPerBlock = 4096;  // 224 KiB a block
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

// Reads the complete records of an open file of the given size into a
// store: all of them, the trailing one included, hashing each block while it
// is in the cache. Anything but Loaded means the store holds nothing of use.
LoadOutcome ReadRecords(std::FILE* file, std::uint64_t size, ExperienceBase::RecordStore& store,
                        std::size_t& complete, ExperienceBase::HashList& hashes,
                        ProgressMeter& meter) {
    const std::uint64_t limit = MaxLoadableRecords();
    // Room for every complete record and the partial tail, so that a file
    // that keeps its length is read without any growth, straight into the
    // storage the base keeps.
    store.resize(static_cast<std::size_t>(size / kRecordSize) + 1);
    PrefaultForWriting(store.data(), store.size() * kRecordSize);
    hashes.resize(store.size());
    auto* bytes = reinterpret_cast<unsigned char*>(store.data());
    std::size_t filled = 0;  // bytes read so far
    complete = 0;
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
            std::min(store.size() * kRecordSize - filled, kRecordsPerBlock * kRecordSize);
        const std::size_t got = std::fread(bytes + filled, 1, room, file);
        filled += got;
        meter.Advance(got);
        const std::size_t now = filled / kRecordSize;
        if (now > limit) return LoadOutcome::TooLarge;
        for (; complete < now; ++complete) {
            PositionRecord& record = store[complete];
            if constexpr (!kFileOrder) {
                record = DecodeRecord(std::span<const std::uint8_t, kRecordSize>(
                    reinterpret_cast<const std::uint8_t*>(&record), kRecordSize));
            }
            hashes[complete] = ExperienceBase::PositionHash(record.cells);
        }
        if (got < room) break;  // the end, or a failure told apart below
    }
    return std::ferror(file) == 0 ? LoadOutcome::Loaded : LoadOutcome::ReadFailed;
}

// Replaces the base by the records of an open file, or tells why it stays.
// Throws std::bad_alloc, the base then being unchanged.
LoadOutcome Load(std::FILE* file, ExperienceBase& base, ProgressObserver* progress) {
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
    const LoadOutcome outcome = ReadRecords(file, size, store, complete, hashes, meter);
    if (outcome != LoadOutcome::Loaded) return outcome;
    // Every complete record but the last is an entry: the last is the
    // trailing record, and a partial tail is dropped.
    const std::size_t count = complete == 0 ? 0 : complete - 1;
    base.Assign(std::move(store), count, hashes, &meter);
    meter.Finish();
    return LoadOutcome::Loaded;
}

}  // namespace

std::uint64_t MaxLoadableRecords() {
    const std::uint64_t byMemory = PhysicalMemory() / 2 / kLoadBytesPerRecord;
    return std::min<std::uint64_t>(byMemory, std::numeric_limits<std::int32_t>::max());
}

void SaveExperience(const LearningPlayer& side, const std::string& path) {
    SaveExperience(side, path, nullptr);
}

bool SaveExperience(const LearningPlayer& side, const std::string& path,
                    ProgressObserver* progress) {
    // The file is replaced atomically: a save that fails midway (disk full,
    // an I/O error, the program killed) leaves the previous file intact.
    AtomicFileWriter writer(path);
    if (!writer.Open()) return false;
    ProgressMeter meter(progress,
                        (static_cast<std::uint64_t>(ExperienceCount(side)) + 1) * kRecordSize);
    bool ok = true;
    if constexpr (kFileOrder) {
        // The records are stored as they lie in memory: each run of entries
        // goes out in large pieces, as few as the progress reports allow.
        constexpr std::size_t kPiece = ProgressObserver::kProgressStep;
        side.experience.ForEachRun([&](const PositionRecord* first, std::size_t n) {
            const auto* bytes = reinterpret_cast<const char*>(first);
            std::size_t left = n * kRecordSize;
            while (ok && left > 0) {
                const std::size_t piece = progress == nullptr ? left : std::min(left, kPiece);
                ok = writer.Write(bytes, piece);
                bytes += piece;
                left -= piece;
                meter.Advance(piece);
            }
        });
    } else {
        std::vector<std::uint8_t> block;
        block.reserve(kRecordsPerBlock * kRecordSize);
        side.experience.ForEach([&](const PositionRecord& record) {
            if (!ok) return;
            const std::size_t at = block.size();
            block.resize(at + kRecordSize);
            EncodeRecord(record,
                         std::span<std::uint8_t, kRecordSize>(block.data() + at, kRecordSize));
            if (block.size() == block.capacity()) {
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

void LoadExperience(LearningPlayer& side) {
    LoadExperience(side, nullptr);
}

LoadOutcome LoadExperience(LearningPlayer& side, ProgressObserver* progress) {
    // The file is opened for update as the stored format expects (it must
    // exist and be writable) but only read.
    std::FILE* file = std::fopen(side.avatar.c_str(), "r+b");
    if (file == nullptr) return LoadOutcome::NotOpened;
    LoadOutcome outcome = LoadOutcome::Loaded;
    try {
        outcome = Load(file, side.experience, progress);
    } catch (const std::bad_alloc&) {
        // A base too large for the memory at hand is refused; the base stays.
        outcome = LoadOutcome::OutOfMemory;
    }
    std::fclose(file);
    return outcome;
}

}  // namespace tholex
