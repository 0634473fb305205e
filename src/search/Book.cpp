#include "search/Book.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "platform/FileChecks.h"

namespace tholex::search {

namespace {

constexpr int kKeyBits = 49;
constexpr std::uint64_t kKeyMask = (std::uint64_t{1} << kKeyBits) - 1;
constexpr int kColumnsShift = 49;
constexpr int kOutcomeShift = 56;
constexpr int kPliesShift = 58;
// More entries than any book needs (8 MB of them): a header that claims more is damaged.
constexpr std::uint32_t kMostEntries = 1u << 24;

BitBoard MirrorBits(BitBoard bits) {
    BitBoard mirrored = 0;
    for (int c = 0; c < kColumns; ++c) {
        const BitBoard column = (bits >> (c * kColumnBits)) & 0x7F;
        mirrored |= column << ((kColumns - 1 - c) * kColumnBits);
    }
    return mirrored;
}

std::uint32_t ReadU32(const unsigned char* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

std::uint64_t ReadU64(const unsigned char* bytes) {
    return static_cast<std::uint64_t>(ReadU32(bytes)) |
           static_cast<std::uint64_t>(ReadU32(bytes + 4)) << 32;
}

// Whether a key is one of a real position: each column's marker bit (one
// above its top token) inside the column's seven bits, own tokens only below it.
bool SoundKey(std::uint64_t key) {
    for (int c = 0; c < kColumns; ++c) {
        const std::uint64_t column = (key >> (c * kColumnBits)) & 0x7F;
        if (column == 0) return false;
    }
    return (key >> (kColumns * kColumnBits)) == 0;
}

}  // namespace

unsigned MirrorColumns(unsigned columns) {
    unsigned mirrored = 0;
    for (int c = 0; c < kColumns; ++c)
        if ((columns >> c) & 1u) mirrored |= 1u << (kColumns - 1 - c);
    return mirrored;
}

Position Mirrored(const Position& position) {
    return Position::FromTokens(MirrorBits(position.Own()), MirrorBits(position.Enemy()),
                                MirrorBits(position.Occupied()));
}

std::uint64_t BookKey(const Position& position) {
    return std::min(position.Key(), Mirrored(position).Key());
}

Position BookPosition(std::uint64_t word) {
    // Below each column's marker bit its filled cells, where a set bit is a
    // token of the side to move.
    BitBoard own = 0;
    BitBoard occupied = 0;
    for (int c = 0; c < kColumns; ++c) {
        const std::uint64_t column = (word >> (c * kColumnBits)) & 0x7F;
        if (column == 0) continue;
        const std::uint64_t marker = std::uint64_t{1} << (63 - std::countl_zero(column));
        occupied |= (marker - 1) << (c * kColumnBits);
        own |= (column - marker) << (c * kColumnBits);
    }
    return Position::FromTokens(own, occupied & ~own, occupied);
}

std::uint64_t PackBookEntry(std::uint64_t key, const BookEntry& entry) {
    const std::uint64_t outcome = entry.best.outcome == Outcome::Win    ? 1
                                  : entry.best.outcome == Outcome::Loss ? 2
                                                                        : 0;
    return (key & kKeyMask) | static_cast<std::uint64_t>(entry.columns & 0x7F) << kColumnsShift |
           outcome << kOutcomeShift |
           static_cast<std::uint64_t>(entry.best.plies & 0x3F) << kPliesShift;
}

std::uint64_t BookChecksum(const unsigned char* header24, const std::uint64_t* words,
                           std::size_t count) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    const auto add = [&hash](unsigned char byte) {
        hash ^= byte;
        hash *= 0x100000001b3u;
    };
    for (std::size_t i = 0; i < 24; ++i) add(header24[i]);
    for (std::size_t i = 0; i < count; ++i)
        for (int b = 0; b < 8; ++b) add(static_cast<unsigned char>(words[i] >> (8 * b)));
    return hash;
}

namespace {

// The fields of a book's header that its entries are read and checked by.
struct BookHeader {
    std::uint32_t version = 0;
    std::uint32_t lastPly = 0;
    std::uint32_t count = 0;
    int starterLastPly = 0;
    bool leavesOutWinsAtOnce = false;
};

// The whole file into `content`, read only when it is a regular file, opened
// without waiting on it, and to no more than a book may hold; otherwise why
// not.
FileFailure ReadBookFile(const std::string& path, std::string& content, std::string& kind) {
    constexpr std::uint64_t kMostBytes = kBookHeaderBytes + 8 * std::uint64_t{kMostEntries};
    ReadFile read = ReadRegularFile(path, kMostBytes);
    switch (read.result) {
        case ReadResult::Read:
            content = std::move(read.content);
            return {};
        case ReadResult::Missing:
            return {path, FileFault::System, ENOENT};
        case ReadResult::CannotOpen:
            return {path, FileFault::System, read.error};
        case ReadResult::NotRegular:
            // Told as what it is: a folder, a FIFO, a device.
            kind = KindOf(read.mode);
            return {path, FileFault::NotRegularFile, read.folder ? EISDIR : 0};
        case ReadResult::TooLarge:
            return {path, FileFault::TooBig, 0};
        case ReadResult::ReadError:
            break;
    }
    return {path, FileFault::Unreadable, read.error};
}

const unsigned char* BytesAt(std::string_view bytes, std::size_t at) {
    return reinterpret_cast<const unsigned char*>(bytes.data() + at);
}

// The header of the file's bytes, or why it is none of a book this program
// reads.
BookDamage ReadBookHeader(std::string_view bytes, BookHeader& header) {
    if (bytes.size() < kBookHeaderBytes) return BookDamage::NoWholeHeader;
    if (std::memcmp(BytesAt(bytes, 0), kBookMagic, sizeof kBookMagic) != 0)
        return BookDamage::NotThisGame;
    const std::uint32_t version = ReadU32(BytesAt(bytes, 8));
    header.version = version;
    if (version != 1 && version != kBookVersion) return BookDamage::OtherVersion;
    const std::uint32_t lastPly = ReadU32(BytesAt(bytes, 12));
    const std::uint32_t count = ReadU32(BytesAt(bytes, 16));
    const std::uint32_t flags = ReadU32(BytesAt(bytes, 20));
    const std::uint32_t starterField = (flags >> kBookStarterPlyShift) & 0xFF;
    const std::uint32_t otherFlags = flags & ~(std::uint32_t{0xFF} << kBookStarterPlyShift) &
                                     ~(starterField != 0 ? kBookStarterWinsAtOnceLeftOut : 0u);
    // A deeper ply for the side that starts is one of its own, beyond the
    // last ply of both.
    const bool starterSound =
        starterField == 0 || (version >= 2 && starterField > lastPly && starterField % 2 == 0 &&
                              starterField < static_cast<std::uint32_t>(kCells));
    if (lastPly >= static_cast<std::uint32_t>(kCells) || count > kMostEntries ||
        otherFlags != kBookMirrorFolded || !starterSound)
        return BookDamage::DamagedHeader;
    header.lastPly = lastPly;
    header.count = count;
    header.leavesOutWinsAtOnce = (flags & kBookStarterWinsAtOnceLeftOut) != 0;
    header.starterLastPly =
        starterField == 0 ? static_cast<int>(lastPly) : static_cast<int>(starterField);
    return BookDamage::None;
}

// The entries after the header, or why they are not a book's: the file's
// length, and its checksum.
BookDamage ReadBookWords(std::string_view bytes, const BookHeader& header,
                         std::vector<std::uint64_t>& words) {
    const std::size_t expected = kBookHeaderBytes + 8 * std::size_t{header.count};
    if (bytes.size() < expected) return BookDamage::Truncated;
    if (bytes.size() > expected) return BookDamage::BytesAfterEntries;
    words.assign(header.count, 0);
    for (std::size_t i = 0; i < header.count; ++i)
        words[i] = ReadU64(BytesAt(bytes, kBookHeaderBytes + 8 * i));
    if (BookChecksum(BytesAt(bytes, 0), words.data(), words.size()) != ReadU64(BytesAt(bytes, 24)))
        return BookDamage::Checksum;
    return BookDamage::None;
}

// Whether an entry word, on its own, can be one of the book.
bool SoundEntry(std::uint64_t word, const BookHeader& header) {
    const std::uint64_t key = word & kKeyMask;
    const unsigned columns = static_cast<unsigned>(word >> kColumnsShift) & 0x7F;
    const unsigned outcome = static_cast<unsigned>(word >> kOutcomeShift) & 0x3;
    const unsigned plies = static_cast<unsigned>(word >> kPliesShift);
    if (!SoundKey(key) || columns == 0 || outcome == 3 || !(outcome == 0 ? plies == 0 : plies >= 1))
        return false;
    // A position of a game under way, no deeper than the book, under the
    // smaller of its key and its mirror image's, whose best columns have room
    // (and are symmetric when it is).
    const Position position = BookPosition(key);
    unsigned playable = 0;
    for (int c = 0; c < kColumns; ++c)
        if (position.CanPlay(c)) playable |= 1u << c;
    const std::uint64_t mirrorKey = MirrorBits(key);
    return BookHoldsPly(static_cast<int>(header.lastPly), header.starterLastPly,
                        position.Tokens()) &&
           key <= mirrorKey && !HasLine(position.Own()) && !HasLine(position.Enemy()) &&
           (columns & ~playable) == 0 && (key != mirrorKey || columns == MirrorColumns(columns));
}

}  // namespace

Book Book::Load(const std::string& path) {
    Book book;
    std::string content;
    book.failure_ = ReadBookFile(path, content, book.kind_);
    if (book.failure_.Failed()) return book;
    BookHeader header;
    std::vector<std::uint64_t> words;
    BookDamage damage = ReadBookHeader(content, header);
    if (damage == BookDamage::None) damage = ReadBookWords(content, header, words);
    for (std::size_t i = 0; damage == BookDamage::None && i < words.size(); ++i) {
        // Sorted by key, each key once.
        const bool inOrder = i == 0 || (words[i] & kKeyMask) > (words[i - 1] & kKeyMask);
        if (!inOrder || !SoundEntry(words[i], header)) damage = BookDamage::DamagedEntry;
    }
    if (damage != BookDamage::None) {
        book.failure_ = {path, FileFault::NotBookFile, 0};
        book.damage_ = damage;
        book.version_ = header.version;
        return book;
    }
    book.loaded_ = true;
    book.lastPly_ = static_cast<int>(header.lastPly);
    book.starterLastPly_ = header.starterLastPly;
    book.leavesOutWinsAtOnce_ = header.leavesOutWinsAtOnce;
    book.words_ = std::move(words);
    return book;
}

std::string Book::Why() const {
    if (loaded_) return {};
    switch (failure_.fault) {
        case FileFault::None:
            return "was not loaded";
        case FileFault::System:
            return "cannot be opened";
        case FileFault::NotRegularFile:
            return "could not be read (" + (kind_.empty() ? "not a regular file" : kind_) + ")";
        case FileFault::TooBig:
            return "is larger than any book";
        case FileFault::NotBookFile:
            break;
        default:
            return "could not be read";
    }
    switch (damage_) {
        case BookDamage::NoWholeHeader:
            return "is truncated (no whole header)";
        case BookDamage::NotThisGame:
            return "is not a book of this game";
        case BookDamage::OtherVersion:
            return "has format version " + std::to_string(version_) + ", not 1 or " +
                   std::to_string(kBookVersion);
        case BookDamage::DamagedHeader:
            return "has a damaged header";
        case BookDamage::Truncated:
            return "is truncated";
        case BookDamage::BytesAfterEntries:
            return "has bytes after its last entry";
        case BookDamage::Checksum:
            return "does not match its checksum";
        case BookDamage::DamagedEntry:
        case BookDamage::None:
            break;
    }
    return "holds a damaged entry";
}

std::string Book::Problem() const {
    if (loaded_) return {};
    if (!failure_.Failed()) return "no book was loaded";
    return "the opening book " + failure_.path + " " + Why();
}

std::optional<BookEntry> Book::Find(const Position& position) const {
    if (!loaded_ || !HoldsPly(position.Tokens())) return std::nullopt;
    // Only the game's positions: every filled cell belongs to a side.
    if ((position.Own() | position.Enemy()) != position.Occupied()) return std::nullopt;
    const std::uint64_t mirrorKey = Mirrored(position).Key();
    const bool mirrored = mirrorKey < position.Key();
    const std::uint64_t key = mirrored ? mirrorKey : position.Key();
    const auto found = std::lower_bound(
        words_.begin(), words_.end(), key,
        [](std::uint64_t word, std::uint64_t wanted) { return (word & kKeyMask) < wanted; });
    if (found == words_.end() || (*found & kKeyMask) != key) return std::nullopt;
    const std::uint64_t word = *found;
    BookEntry entry;
    const unsigned outcome = static_cast<unsigned>(word >> kOutcomeShift) & 0x3;
    entry.best = {outcome == 1   ? Outcome::Win
                  : outcome == 2 ? Outcome::Loss
                                 : Outcome::Draw,
                  static_cast<std::int32_t>(word >> kPliesShift), 0};
    entry.columns = static_cast<unsigned>(word >> kColumnsShift) & 0x7F;
    if (mirrored) entry.columns = MirrorColumns(entry.columns);
    return entry;
}

}  // namespace tholex::search
