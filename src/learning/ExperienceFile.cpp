#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <new>
#include <vector>

#include "learning/LearningPlayer.h"
#include "platform/AtomicFile.h"

namespace tholex {

namespace {

constexpr std::size_t kRecordsPerBlock = 4096;  // 224 KiB a block

}  // namespace

void SaveExperience(const LearningPlayer& side, const std::string& path) {
    // The file is replaced atomically: a save that fails midway (disk full,
    // an I/O error, the program killed) leaves the previous file intact.
    AtomicFileWriter writer(path);
    if (!writer.Open()) return;
    std::vector<std::uint8_t> block;
    block.reserve(kRecordsPerBlock * kRecordSize);
    bool ok = true;
    auto put = [&](const PositionRecord& record) {
        if (!ok) return;
        const std::size_t at = block.size();
        block.resize(at + kRecordSize);
        EncodeRecord(record, std::span<std::uint8_t, kRecordSize>(block.data() + at, kRecordSize));
        if (block.size() == kRecordsPerBlock * kRecordSize) {
            ok = writer.Write(block.data(), block.size());
            block.clear();
        }
    };
    side.experience.ForEach(put);
    put(ZeroRecord());  // the trailing record, never interpreted
    if (ok && !block.empty()) ok = writer.Write(block.data(), block.size());
    if (ok) writer.Commit();
}

void LoadExperience(LearningPlayer& side) {
    // The file is opened for update as the stored format expects (it must
    // exist and be writable) but only read.
    std::FILE* file = std::fopen(side.avatar.c_str(), "r+b");
    if (file == nullptr) return;

    std::vector<PositionRecord> entries;
    bool ok = true;
    try {
        // Size the storage from the file's length when it is known, and
        // refuse a file whose records cannot be counted in 32 bits.
        if (std::fseek(file, 0, SEEK_END) == 0) {
            const long size = std::ftell(file);
            if (size > 0) {
                const auto records = static_cast<unsigned long>(size) / kRecordSize;
                if (records > static_cast<unsigned long>(std::numeric_limits<std::int32_t>::max()))
                    ok = false;
                else
                    entries.reserve(records);
            }
        }
        std::rewind(file);
        std::vector<std::uint8_t> block(kRecordsPerBlock * kRecordSize);
        std::size_t pending = 0;  // bytes of an incomplete record carried over
        while (ok) {
            const std::size_t got = std::fread(block.data() + pending, 1, block.size() - pending, file);
            const std::size_t have = pending + got;
            const std::size_t complete = have / kRecordSize;
            for (std::size_t i = 0; i < complete; ++i) {
                entries.push_back(DecodeRecord(std::span<const std::uint8_t, kRecordSize>(
                    block.data() + i * kRecordSize, kRecordSize)));
            }
            pending = have - complete * kRecordSize;
            if (pending != 0) std::copy_n(block.data() + complete * kRecordSize, pending, block.data());
            if (got == 0) break;
        }
        if (std::ferror(file)) ok = false;
    } catch (const std::bad_alloc&) {
        ok = false;  // a file too large for memory is refused; the base stays
    }
    std::fclose(file);
    if (!ok) return;
    // Every complete record but the last is an entry: the last is the
    // trailing record, and a partial tail is dropped.
    if (!entries.empty()) entries.pop_back();
    side.experience.Assign(std::move(entries));
}

}  // namespace tholex
