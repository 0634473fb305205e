#pragma once

// The exact valuation of a game, shared by "Review the game", the analysis
// of tholex-train and the hint: for every position, the best value for the
// side to move and every column that reaches it, from the opening book where
// it holds the position, else from the exact solver within one budget of
// positions; a position that budget cannot settle stays unproved.
//
// A game is proved from its last position back to its first, on one solver
// table kept from one position to the next: the values met near the end are
// still in the table when the earlier, harder positions need them, so an
// early position costs a fraction of what it costs alone.

#include <cstdint>
#include <string>
#include <vector>

#include "search/Book.h"
#include "search/Position.h"
#include "search/Solver.h"
#include "search/Value.h"

namespace tholex {

// Positions the solver may visit for one position of a game: about half a
// second, so that a review of a game of some twenty moves whose opening has
// left the book, where each of the first dozen positions may spend all of
// it, still ends within a few seconds.
inline constexpr std::uint64_t kValuationNodeBudget = 12'000'000;

// The best a position holds for its side to move.
struct BestValue {
    search::Value value;   // unproved when neither the book nor the budget settled it
    unsigned columns = 0;  // bit c: column c reaches `value` (0 when unproved)
};

// What a move gave away against the best, once both values are proved.
enum class Slip : std::uint8_t {
    None,
    WinLetGo,    // the position was won, the move does not win
    DrawLetGo,   // the position was drawn, the move loses
    SlowerWin,   // it still wins, later than it could
    SoonerLoss,  // it still loses, sooner than it had to
};

// The rule of every judgement: a slip only between two proved values.
Slip SlipOf(const search::Value& best, const search::Value& played);
// Whether the slip gave away the outcome itself (a win or a draw).
constexpr bool LetsGo(Slip slip) {
    return slip == Slip::WinLetGo || slip == Slip::DrawLetGo;
}

// The value as it is written for a person: "won in N", "drawn", "lost in N"
// or "not proved" (N in plies up to the winning move).
std::string ValueText(const search::Value& value);
// The columns of the bits, numbered 1 to 7 from the left as the board shows
// them, in order.
std::vector<int> ColumnNumbers(unsigned columns);

// The best value of one position: the book's, else the solver's within the
// budget. The position's game must not be over.
BestValue ValuePosition(const search::Position& position, const search::Book* book,
                        search::Solver& solver, std::uint64_t nodeBudget);

// One move of a valued game, for the side that made it.
struct ValuedMove {
    int ply = 0;     // 0 for the game's first move
    int column = 0;  // 0..6
    BestValue best;  // of the position before the move
    search::Value played;
    Slip slip = Slip::None;
};

class GameValuation {
  public:
    // columns: the moves from the empty board, each a column with room, none
    // after a line (the caller checks). book may be null.
    GameValuation(std::vector<int> columns, const search::Book* book,
                  std::uint64_t nodeBudget = kValuationNodeBudget);

    // The positions to value (those before each move, and the last one when
    // the game is not over), and those valued so far.
    int Total() const { return static_cast<int>(toValue_.size()); }
    int Done() const { return done_; }
    bool Finished() const { return done_ == Total(); }
    // Values the next position, the last first; false when all are done.
    bool Step();
    // Leaves every position not yet valued unproved.
    void Stop() { done_ = Total(); }

    // Once finished: every move with its values.
    std::vector<ValuedMove> Moves() const;

  private:
    search::Position PositionAt(int ply) const;

    std::vector<int> columns_;
    const search::Book* book_;
    std::uint64_t budget_;
    search::Solver solver_;
    std::vector<int> toValue_;       // plies, the last first
    std::vector<BestValue> values_;  // by ply, columns_.size() + 1 of them
    int done_ = 0;
};

}  // namespace tholex
