#pragma once

// The reference opponent that plays by proof: the opening book where it
// holds the position, else the exact solver within a budget of positions,
// and among the columns of the best value it draws with the generator it is
// given. Where neither proves the position (the opening without a book) it
// falls back on the look-ahead engine, 12 plies deep within a budget, and
// counts the move as searched.

#include <cstdint>
#include <random>

#include "search/Book.h"
#include "search/Engine.h"
#include "search/Solver.h"

namespace tholex::train {

// Positions the solver may visit for one move (some 0.5 s on one core), and
// the fallback's depth and budget.
inline constexpr std::uint64_t kPerfectNodeBudget = std::uint64_t{1} << 23;
inline constexpr int kPerfectFallbackDepth = 12;
inline constexpr std::uint64_t kPerfectFallbackBudget = std::uint64_t{1} << 21;

// The book, loaded once for the whole process from FindOpeningBookPath():
// share/tholex/book/opening.book beside the program's own folder, installed
// (bin/../share) or in the build tree (tools/train/../../share). When
// there is none, or it is damaged, `err` (the first caller's) is told once
// why, and every lookup misses.
const search::Book& SharedBook(std::ostream& err);

class PerfectOpponent {
  public:
    explicit PerfectOpponent(const search::Book& book);

    // A best column of the position for its side to move; -1 when no column
    // has room. Precondition: the game is not over.
    int ChooseColumn(const search::Position& position, std::mt19937& random);

    // How the moves so far were chosen.
    std::uint64_t BookMoves() const { return bookMoves_; }
    std::uint64_t ProvedMoves() const { return provedMoves_; }
    std::uint64_t SearchedMoves() const { return searchedMoves_; }
    std::uint64_t LastNodes() const { return lastNodes_; }

  private:
    const search::Book& book_;
    search::Solver solver_;
    search::Engine engine_;
    std::uint64_t bookMoves_ = 0;
    std::uint64_t provedMoves_ = 0;
    std::uint64_t searchedMoves_ = 0;
    std::uint64_t lastNodes_ = 0;
};

}  // namespace tholex::train
