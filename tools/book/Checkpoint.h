#pragma once

// The checkpoint of a build, treated as the game treats its files: read only
// when it is a regular file (never waited on, as a FIFO would be), appended
// to only when it is this user's own regular file reached without a link,
// and every line it gives checked before the build takes it.

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

#include "search/Book.h"
#include "search/Position.h"
#include "search/Value.h"

namespace tholex::book {

// What the checkpoint holds: book entries of positions, by book key, and
// exact values of positions after a move, by book key.
struct Proofs {
    std::map<std::uint64_t, search::BookEntry> entries;
    std::map<std::uint64_t, search::Value> values;
};

// Whether a value can be a proved value of the position: a win on the side's
// own move (an odd number of plies), a loss on the opponent's (even), no
// further than the empty cells allow.
bool ValueFits(const search::Position& position, const search::Value& value);

// What a checkpoint gave: the proofs taken, the lines left aside and why.
struct CheckpointRead {
    Proofs proofs;
    std::string problem;         // why it could not be read at all; empty when read
    std::size_t unreadable = 0;  // lines cut short or not of the format (a stopped run's last)
    std::size_t unsound = 0;     // keys of no position, values or columns it cannot have
    std::size_t conflicts = 0;   // keys given twice with different proofs: both left aside
};

// Reads a checkpoint; a missing file holds nothing. A line is taken only
// when its key is a position of a game under way under its book key, its
// value fits that position (ValueFits) and an entry's columns are playable
// there (and symmetric for a symmetric position); a key given again with
// another proof is left aside with its first line, to be proved again.
CheckpointRead ReadCheckpoint(const std::string& path);

// Appends the lines of a build to its checkpoint, each one flushed at once.
class CheckpointWriter {
  public:
    CheckpointWriter() = default;
    ~CheckpointWriter();
    CheckpointWriter(const CheckpointWriter&) = delete;
    CheckpointWriter& operator=(const CheckpointWriter&) = delete;

    // Opens the checkpoint for appending (made when missing): not through a
    // link, not a FIFO or device, only this user's own file of one name.
    // False, with the reason, when it may not.
    bool Open(const std::string& path, std::string& why);
    // Appends a whole line (ending in a newline); safe from any thread.
    void Append(const std::string& line);
    void Close();

  private:
    std::FILE* file_ = nullptr;
};

}  // namespace tholex::book
