#pragma once

// The opening book: positions proved in advance by the solver, read once
// from a file and never written. It holds the positions a side meets up to a
// ply when it plays one of its best moves against any reply, for the side
// that starts and for the side that answers, and for each its best value and
// every column that reaches it. The side that starts may be held deeper, at
// its own plies only (the even ones): its first proof after the book is the
// one that decides whether a won game stays won, and a position two plies
// deeper costs a tenth to prove.
//
// The file (little-endian throughout):
//   offset  size  field
//        0     8  magic "TholexBk"
//        8     4  format version, 1 or 2
//       12     4  the last ply of the positions held for both sides (tokens
//                 on the board)
//       16     4  the number of entries N
//       20     4  flags: bit 0, a position and its mirror image share one
//                 entry; bits 8..15 (version 2 only), the last ply held for
//                 the side that starts, even and beyond the last ply, or 0
//                 when it is held no deeper; bit 1 (with a deeper ply
//                 only), that deeper ply leaves out the positions where the
//                 side to move wins at once (the game plays that win before
//                 it asks the book); every other bit 0
//       24     8  checksum: FNV-1a (64 bits) of bytes 0..23, then of the
//                 entries
//       32   8*N  the entries, by key, ascending, each one 64-bit word:
//                   bits  0..48  Position::Key() of the position, of the one
//                                of it and its mirror image whose key is the
//                                smaller
//                   bits 49..55  the columns that reach the best value (bit
//                                c for column c of that position)
//                   bits 56..57  the best value: 0 a draw, 1 a win, 2 a loss
//                   bits 58..63  its plies (0 for a draw)
// A position of the book is one of the game's: no cell of nobody.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileChecks.h"
#include "search/Position.h"
#include "search/Value.h"

namespace tholex::search {

inline constexpr char kBookMagic[8] = {'T', 'h', 'o', 'l', 'e', 'x', 'B', 'k'};
// The version a book is written in; version 1 (no deeper plies for the
// side that starts) is still read.
inline constexpr std::uint32_t kBookVersion = 2;
inline constexpr std::uint32_t kBookMirrorFolded = 1;
inline constexpr std::uint32_t kBookStarterWinsAtOnceLeftOut = 2;
inline constexpr int kBookStarterPlyShift = 8;
inline constexpr std::size_t kBookHeaderBytes = 32;

// Whether a book whose last ply is `lastPly` for both sides and
// `starterLastPly` (no less) for the side that starts holds the positions of
// `tokens` tokens that play reaches: the side that starts is to move at the
// even plies.
constexpr bool BookHoldsPly(int lastPly, int starterLastPly, int tokens) {
    return tokens <= lastPly || (tokens <= starterLastPly && tokens % 2 == 0);
}

// The position seen in a mirror: column c becomes column 6 - c.
Position Mirrored(const Position& position);
// A set of columns (bit c for column c) as the mirror image sees them.
unsigned MirrorColumns(unsigned columns);

// The key under which the book holds a position: the smaller of its own and
// its mirror image's.
std::uint64_t BookKey(const Position& position);
// The position of an entry word (or key), as the book holds it.
Position BookPosition(std::uint64_t word);

// What the book holds of one position, seen as the position was asked.
struct BookEntry {
    Value best;            // the value of the best columns, for the side to move
    unsigned columns = 0;  // bit c: column c reaches it
};

// One entry word, and the checksum of a file's header and entries, for the
// writer and the reader alike.
std::uint64_t PackBookEntry(std::uint64_t key, const BookEntry& entry);
std::uint64_t BookChecksum(const unsigned char* header24, const std::uint64_t* words,
                           std::size_t count);

// What is wrong with a book file that was read whole (FileFault::NotBookFile).
enum class BookDamage : std::uint8_t {
    None,
    NoWholeHeader,      // "is truncated (no whole header)"
    NotThisGame,        // "is not a book of this game"
    OtherVersion,       // "has format version N, not 1 or 2"
    DamagedHeader,      // "has a damaged header"
    Truncated,          // "is truncated"
    BytesAfterEntries,  // "has bytes after its last entry"
    Checksum,           // "does not match its checksum"
    DamagedEntry,       // "holds a damaged entry"
};

class Book {
  public:
    // No book: every Find says nullopt.
    Book() = default;

    // Reads the whole file. A missing, unreadable, truncated or damaged file
    // gives a book that holds nothing and says why (Failure); it never throws.
    static Book Load(const std::string& path);

    bool IsLoaded() const { return loaded_; }
    // Why the file was not loaded, as every file's failure is told: its path
    // and fault; NotBookFile for a file read whole that is no book, whose
    // Damage() tells what is wrong. No failure when loaded, nor for a book
    // that was never loaded.
    const FileFailure& Failure() const { return failure_; }
    BookDamage Damage() const { return damage_; }
    // Why nothing was loaded, in one sentence; empty when loaded.
    std::string Problem() const;
    // The same without the path ("is truncated"), for a report that gives
    // the path already.
    std::string Why() const;
    int LastPly() const { return lastPly_; }
    // The last ply held for the side that starts (its own plies, the even
    // ones, beyond LastPly); LastPly when it is held no deeper.
    int StarterLastPly() const { return starterLastPly_; }
    // Whether the starter's deeper last ply leaves out the positions where
    // the side to move wins at once.
    bool LeavesOutWinsAtOnce() const { return leavesOutWinsAtOnce_; }
    // Whether a position of `tokens` tokens is one the book holds when play
    // reaches it.
    bool HoldsPly(int tokens) const { return BookHoldsPly(lastPly_, starterLastPly_, tokens); }
    std::size_t Size() const { return words_.size(); }
    const std::vector<std::uint64_t>& Words() const { return words_; }

    // What the book holds of the position, or nullopt.
    std::optional<BookEntry> Find(const Position& position) const;

  private:
    bool loaded_ = false;
    FileFailure failure_;
    BookDamage damage_ = BookDamage::None;
    std::string kind_;           // what stood in the book's place when it was not a regular file
    std::uint32_t version_ = 0;  // the format version of a file of OtherVersion
    int lastPly_ = -1;
    int starterLastPly_ = -1;
    bool leavesOutWinsAtOnce_ = false;
    std::vector<std::uint64_t> words_;
};

}  // namespace tholex::search
