#pragma once

// Makes the opening book: the positions a side meets up to a ply when it
// plays any of its best moves against any reply, whether it starts or
// answers, each proved by the solver. The positions of one ply are settled
// together by all the threads; each thread has its own solver, and what it
// proves is exact, so the book is the same whatever the number of threads and
// the order in which they finish. Every settled result is appended to a
// checkpoint file at once, so that a run stopped at any moment goes on from
// there when started again.

#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Checkpoint.h"
#include "search/Book.h"
#include "search/Position.h"
#include "search/Value.h"

namespace tholex::book {

struct BuildOptions {
    int lastPly = 8;
    // The side that starts is held on to this ply at its own (even) plies;
    // no deeper than lastPly when it is not more. At that deeper last ply,
    // the positions where the side to move wins at once are left out.
    int starterPly = 0;
    std::string output;
    std::string checkpoint;  // empty: output + ".checkpoint"
    int threads = 1;
    int tableBits = 24;  // each thread's solver has 2^tableBits entries
    // The position the book starts from (the empty board for the game's
    // book; a later one for a small book): it and every position after it.
    search::Position root;
};

// The positions of ply `ply` (tokens on the board) of the book from `root`,
// given the positions and entries of ply - 2 (for the root's ply: the root,
// and the next: every move from it). Sorted by book key, one per key.
std::vector<search::Position> PositionsOfPly(
    const search::Position& root, int ply, const std::vector<search::Position>& twoBefore,
    const std::map<std::uint64_t, search::BookEntry>& entries);

// The book's bytes from its entries.
// `starterPly` beyond lastPly (even) is written as the deeper ply of the
// side that starts; anything else writes none.
std::vector<unsigned char> BookBytes(int lastPly, int starterPly,
                                     const std::map<std::uint64_t, search::BookEntry>& entries);

// Builds the book; progress goes to `log`. False, with the reason in `log`,
// when the checkpoint cannot be read or appended to, when what it gave does
// not agree with the proofs after it (an edited line: see Agreement.h), or
// when the output cannot be written.
bool Build(const BuildOptions& options, std::ostream& log);

// Checks a book: it loads (format and checksum), every value fits its
// position, it holds every position a best move and any reply reach up to
// its last ply (and the side that starts to its own), every entry agrees
// with those two plies after it (see Agreement.h), and a seeded sample of
// `sample` entries of at least `minTokens` tokens proves again with the
// solver, or every entry with proveAll. False, with the reason in `log`, on
// the first fault.
bool Verify(const std::string& path, const search::Position& root, int sample, unsigned seed,
            int minTokens, std::ostream& log, bool proveAll = false);

// The position after moves written as column digits 1 to 7; nullopt when one
// is not a column, lands in a full one, or the game was over before it.
std::optional<search::Position> PositionOfMoves(const std::string& moves);

}  // namespace tholex::book
