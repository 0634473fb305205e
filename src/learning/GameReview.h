#pragma once

// The review of a finished game: for each of the person's moves, the exact
// value of the position before it (the best the person could reach) and of
// the move played, and the move where a win or a draw was let go, with the
// columns that kept it; and the deciding mistake, the last of the person's
// moves that turned the game's proven value into its final result. The
// values are the game's valuation (GameValuation.h), proved one position at
// a time from the end, so that a window can show its progress and stop it.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "learning/GameValuation.h"
#include "search/Book.h"
#include "search/Value.h"

namespace tholex {

// A move of a game: the token that dropped and its column.
struct PlayedMove {
    char token = 0;
    int column = 0;
    bool operator==(const PlayedMove&) const = default;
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
    // book may be null. Moves after the end of the game, or into a full or
    // no column, are left out with all that follows them.
    GameReview(std::vector<PlayedMove> moves, char person, const search::Book* book,
               std::uint64_t nodeBudget = kValuationNodeBudget);

    // The positions to prove, and those proved so far.
    int Total() const { return valuation_->Total(); }
    int Done() const { return valuation_->Done(); }
    bool Finished() const { return valuation_->Finished(); }
    // Proves the next position; false when every one is done.
    bool Step();
    // Leaves the positions not proved yet unproved, and finishes.
    void Stop();

    // Once finished: the person's moves, in the order played.
    const std::vector<ReviewedMove>& Moves() const { return reviewed_; }
    // Once finished: the index in Moves() of the deciding mistake, if any.
    std::optional<std::size_t> Deciding() const { return deciding_; }
    // Once finished: how many of the person's moves have a value unproved.
    int Unproved() const;

  private:
    void Collect();

    std::vector<PlayedMove> moves_;
    char person_;
    std::unique_ptr<GameValuation> valuation_;
    std::vector<ReviewedMove> reviewed_;
    std::optional<std::size_t> deciding_;
};

}  // namespace tholex
