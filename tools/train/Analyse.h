#pragma once

// tholex-train --analyse MOVES: the exact value of every move of a game, and
// the best value and columns where it was played, so that a person can see
// where a game was lost. The columns are written and shown 1 to 7 from the
// left, as the board shows them.

#include <string>

#include "Commands.h"
#include "Options.h"
#include "search/Book.h"

namespace tholex::train {

// The analysis of options.analyseMoves on console.out, the book's absence on
// console.err; kExitUsage (with the reason) for a game that cannot be played.
int RunAnalyseCommand(const Options& options, Console& console);

// The same with the book and the budget of each proof given.
int AnalyseGame(const std::string& moves, const search::Book& book, std::uint64_t nodeBudget,
                Console& console);

}  // namespace tholex::train
