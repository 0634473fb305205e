#pragma once

// tholex-train --solve: the exact score of positions read one a line, with
// the positions searched and the time, so that the solver can be measured
// line for line against another one fed the same lines.
//
// A line is a game so far as column digits 1 to 7 from the left; anything
// after the first blank (a space, a tab, a carriage return) is ignored, so a
// line of a test set ("moves score") reads as its moves. An empty line is
// the empty board. Each position gives one line on out:
//     <moves> <score> <positions searched> <microseconds>
// where the score is for the side to move: a win whose winning token is the
// t-th token of the game scores (44 - t) / 2 rounded down, a loss the
// negation, a draw 0. A bad line (a character that is not a column, a
// column without room, a move after the end of the game, a game that is
// already over) is told on err with its line number, and the next is read.

#include <cstdint>
#include <iosfwd>

#include "Commands.h"
#include "search/Book.h"
#include "search/Value.h"

namespace tholex::train {

struct SolveSettings {
    // Keep what the table learnt from one position for the next; by default
    // each position starts from an empty table, as it would on its own.
    bool keepTable = false;
    // Take the value from the opening book where it holds the position (0
    // positions searched); a null book leaves it out.
    const search::Book* book = nullptr;
};

// The score of a proved value for the side to move of a position of
// `tokens` filled cells, as above.
int SideToMoveScore(const search::Value& value, int tokens);

// Reads lines from `in` to its end and answers each on console.out, the bad
// ones on console.err. kExitOk when every line was solved, kExitWriteFailed
// when some line was refused or out could not be written.
int SolveLines(std::istream& in, const SolveSettings& settings, Console& console);

// The command: standard input, the shared opening book unless `noBook`.
int RunSolveCommand(bool keepTable, bool noBook, std::istream& in, Console& console);

}  // namespace tholex::train
