#pragma once

// The review of a finished game: for each of the person's moves, the exact
// value of the position before it (the best the person could reach) and of
// the move played, and the move where a win or a draw was let go, with the
// columns that kept it. Values come from the opening book where it holds the
// position, else from the exact solver within a budget of positions; a
// position it cannot settle stays unproved. Computed one move at a time, so
// that a window can show its progress.

#include <cstdint>
#include <vector>

#include "search/Book.h"
#include "search/Position.h"
#include "search/Solver.h"
#include "search/Value.h"

namespace tholex {

// A move of a game: the token that dropped and its column.
struct PlayedMove {
    char token = 0;
    int column = 0;
    bool operator==(const PlayedMove&) const = default;
};

// Positions the solver may visit for one position of the review (about a
// tenth of a second).
inline constexpr std::uint64_t kReviewNodeBudget = 2'000'000;

enum class Slip : std::uint8_t {
    None,
    WinLetGo,   // the position was won, the move does not win
    DrawLetGo,  // the position was drawn, the move loses
};

struct ReviewedMove {
    int ply = 0;               // 0 for the game's first move
    int column = 0;            // the column played, 0..6
    search::Value before;      // the best value of the position, for the person
    search::Value after;       // the value of the move played, for the person
    unsigned bestColumns = 0;  // bit c: column c reaches `before` (0 when unproved)
    Slip slip = Slip::None;
};

class GameReview {
  public:
    // moves: the game from the empty board; person: the person's token.
    // book may be null.
    GameReview(std::vector<PlayedMove> moves, char person, const search::Book* book,
               std::uint64_t nodeBudget = kReviewNodeBudget);

    // The person's moves to review, and those reviewed so far.
    int Total() const { return static_cast<int>(plies_.size()); }
    int Done() const { return static_cast<int>(reviewed_.size()); }
    bool Finished() const { return Done() == Total(); }
    // Reviews the next move; false when every move is done.
    bool Step();
    const std::vector<ReviewedMove>& Moves() const { return reviewed_; }

  private:
    std::vector<PlayedMove> moves_;
    std::vector<int> plies_;  // the plies of the person's moves
    const search::Book* book_;
    std::uint64_t budget_;
    search::Solver solver_;
    std::vector<ReviewedMove> reviewed_;
};

}  // namespace tholex
