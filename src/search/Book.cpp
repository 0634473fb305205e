#include "search/Book.h"

#include <algorithm>
#include <bit>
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

unsigned MirrorColumns(unsigned columns) {
    unsigned mirrored = 0;
    for (int c = 0; c < kColumns; ++c)
        if ((columns >> c) & 1u) mirrored |= 1u << (kColumns - 1 - c);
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

Book Book::Load(const std::string& path) {
    Book book;
    const auto fail = [&book, &path](const std::string& why) {
        book = Book{};
        book.problem_ = "the opening book " + path + " " + why;
        book.why_ = why;
        return book;
    };
    // Read only when it is a regular file, opened without waiting on it, and
    // to no more than a book may hold.
    constexpr std::uint64_t kMostBytes = kBookHeaderBytes + 8 * std::uint64_t{kMostEntries};
    const ReadFile read = ReadRegularFile(path, kMostBytes);
    switch (read.result) {
        case ReadResult::Read:
            break;
        case ReadResult::Missing:
        case ReadResult::CannotOpen:
            return fail("cannot be opened");
        case ReadResult::NotRegular:
            // Told as what it is: a folder, a FIFO, a device.
            return fail("could not be read (" + KindOf(read.mode) + ")");
        case ReadResult::TooLarge:
            return fail("is larger than any book");
        case ReadResult::ReadError:
            return fail("could not be read");
    }
    const std::string_view bytes = read.content;
    const auto byte = [&bytes](std::size_t at) {
        return reinterpret_cast<const unsigned char*>(bytes.data() + at);
    };
    if (bytes.size() < kBookHeaderBytes) return fail("is truncated (no whole header)");
    if (std::memcmp(byte(0), kBookMagic, sizeof kBookMagic) != 0)
        return fail("is not a book of this game");
    const std::uint32_t version = ReadU32(byte(8));
    if (version != 1 && version != kBookVersion)
        return fail("has format version " + std::to_string(version) + ", not 1 or " +
                    std::to_string(kBookVersion));
    const std::uint32_t lastPly = ReadU32(byte(12));
    const std::uint32_t count = ReadU32(byte(16));
    const std::uint32_t flags = ReadU32(byte(20));
    const std::uint32_t starterField = (flags >> kBookStarterPlyShift) & 0xFF;
    const std::uint32_t otherFlags = flags & ~(std::uint32_t{0xFF} << kBookStarterPlyShift);
    // A deeper ply for the side that starts is one of its own, beyond the
    // last ply of both.
    const bool starterSound =
        starterField == 0 || (version >= 2 && starterField > lastPly && starterField % 2 == 0 &&
                              starterField < static_cast<std::uint32_t>(kCells));
    if (lastPly >= static_cast<std::uint32_t>(kCells) || count > kMostEntries ||
        otherFlags != kBookMirrorFolded || !starterSound)
        return fail("has a damaged header");
    const int starterLastPly =
        starterField == 0 ? static_cast<int>(lastPly) : static_cast<int>(starterField);

    const std::size_t expected = kBookHeaderBytes + 8 * std::size_t{count};
    if (bytes.size() < expected) return fail("is truncated");
    if (bytes.size() > expected) return fail("has bytes after its last entry");
    std::vector<std::uint64_t> words(count);
    for (std::size_t i = 0; i < count; ++i) words[i] = ReadU64(byte(kBookHeaderBytes + 8 * i));
    if (BookChecksum(byte(0), words.data(), words.size()) != ReadU64(byte(24)))
        return fail("does not match its checksum");
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t word = words[i];
        const std::uint64_t key = word & kKeyMask;
        const unsigned columns = static_cast<unsigned>(word >> kColumnsShift) & 0x7F;
        const unsigned outcome = static_cast<unsigned>(word >> kOutcomeShift) & 0x3;
        const unsigned plies = static_cast<unsigned>(word >> kPliesShift);
        bool sound = SoundKey(key) && columns != 0 && outcome != 3 &&
                     (outcome == 0 ? plies == 0 : plies >= 1) &&
                     (i == 0 || key > (words[i - 1] & kKeyMask));
        if (sound) {
            // A position of a game under way, no deeper than the book, under
            // the smaller of its key and its mirror image's, whose best
            // columns have room (and are symmetric when it is).
            const Position position = BookPosition(key);
            const unsigned playable = [&position] {
                unsigned bits = 0;
                for (int c = 0; c < kColumns; ++c)
                    if (position.CanPlay(c)) bits |= 1u << c;
                return bits;
            }();
            const std::uint64_t mirrorKey = MirrorBits(key);
            sound = BookHoldsPly(static_cast<int>(lastPly), starterLastPly, position.Tokens()) &&
                    key <= mirrorKey && !HasLine(position.Own()) && !HasLine(position.Enemy()) &&
                    (columns & ~playable) == 0 &&
                    (key != mirrorKey || columns == MirrorColumns(columns));
        }
        if (!sound) return fail("holds a damaged entry");
    }
    book.loaded_ = true;
    book.problem_.clear();
    book.why_.clear();
    book.lastPly_ = static_cast<int>(lastPly);
    book.starterLastPly_ = starterLastPly;
    book.words_ = std::move(words);
    return book;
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
