#pragma once

// The exact value of a position: won in N plies, drawn, or lost in N plies,
// searched to the end of the game within a budget of positions (never of
// time), so that a seeded run proves the same things on any machine.
//
// The search is a negamax on the bit board of Position.h with alpha-beta, and
// keeps the positions where it is fast:
//   - only the moves after which the opponent cannot win at once are tried
//     (the others lose in 2 plies);
//   - the moves that leave the mover the most cells that would complete a
//     line are tried first, centre first among equals;
//   - a transposition table keeps a lower and an upper limit of each value
//     met, limits of the exact value that hold whatever the window was; a
//     position and its mirror image share their entry;
//   - the root is settled by null-window probes (a probe for a win within d
//     plies cuts off, at once, every position that cannot win within d, so it
//     is a search d plies deep): before 28 tokens both ends of the window
//     first close in by turns with steps that double, from the quickest win
//     when the side to move has at least as many winning cells as the
//     opponent, from the quickest loss otherwise, so that a quick end costs a
//     shallow search; when that has cost 1,000 positions without reaching
//     the score, and from 28 tokens on, where values are small and draws
//     many, whether it wins, draws or loses, then the distance from the
//     quickest end outwards; last, either way, by halving what is left.
//
// A score inside the search counts the cells left after the winning move:
// the side to move that wins with its move at token t (counting every filled
// cell) scores (44 - t) / 2, a loss the negation, a draw 0. Within one
// position the winner's tokens have one parity, so the score gives the plies
// exactly, and a quicker win or a later loss scores more.

#include <array>
#include <cstddef>
#include <cstdint>

#include "search/BoardRules.h"
#include "search/Budget.h"
#include "search/Position.h"
#include "search/SolverTable.h"
#include "search/Value.h"

namespace tholex::search {

// A total order on values from the side that has them, the larger the
// better: a win sooner, then a slower win, a draw, a later loss, a loss
// sooner. An unproved value ranks by its estimate, between losses and wins.
std::int64_t ValueRank(const Value& value);

// The value one ply up: a value of the position after a move, seen by the
// side that made the move (a loss in N for the answer is a win in N + 1).
Value FromAnswer(const Value& answer);

// What a solver settles about each column of a position.
struct ColumnValues {
    std::array<bool, kColumns> playable{};
    // From the side to move, after playing the column: exact, or
    // Outcome::Heuristic when the budget ran out before it was proved (and
    // for a column that is not playable).
    std::array<Value, kColumns> values{};
    // Only for SolveBest: the columns that are proved worse than the best,
    // whose value is left unproved.
    std::array<bool, kColumns> worse{};
    bool allProved = false;   // every playable column is settled
    std::uint64_t nodes = 0;  // positions visited for all of it

    // The best proved value among the columns (Heuristic when none is).
    Value Best() const;
    // The columns worth Best(), as bits 1 << column; 0 when none is proved.
    unsigned BestColumns() const;
};

// What SolveOutcome settles: whether the side to move wins, draws or loses,
// at whatever distance, and every column that keeps that outcome.
struct OutcomeColumns {
    // Outcome::Heuristic when the budget did not suffice (and for a game
    // that is over, which has no column to play).
    Outcome outcome = Outcome::Heuristic;
    unsigned columns = 0;     // bits 1 << column; every playable one for a loss
    std::uint64_t nodes = 0;  // positions visited for all of it

    bool Proved() const { return outcome != Outcome::Heuristic; }
};

class Solver {
  public:
    // A table of 8 bytes an entry: the default takes 16 MiB.
    explicit Solver(std::size_t tableEntries = std::size_t{1} << 21);
    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;
    Solver(Solver&&) = default;
    Solver& operator=(Solver&&) = default;

    // The exact value of the position for its side to move, or an unproved
    // Value (Outcome::Heuristic) when nodeBudget positions did not suffice.
    // A full board is a draw; a board where a side already holds a line is
    // over: lost in 0 plies for the side to move (won in 0 when it is the
    // side to move that holds it).
    Value Solve(const Position& position, std::uint64_t nodeBudget);

    // Cheaper, for a caller who needs only the best moves: the exact value of
    // every column that reaches the best value, and for the others only that
    // they are worse (`worse`). allProved means all of that is settled.
    ColumnValues SolveBest(const Position& position, std::uint64_t nodeBudget);

    // Cheaper still, for a side that needs only a move that keeps its
    // outcome: two null-window probes settle whether the position is won,
    // drawn or lost, and one probe a column whether it keeps that. A win
    // found this way is kept without knowing how soon it comes; a quick win
    // proves at the next move within a smaller budget.
    OutcomeColumns SolveOutcome(const Position& position, std::uint64_t nodeBudget);

    std::uint64_t Nodes() const { return nodes_; }  // positions visited by the last call

    // Forgets every value met; the results never depend on it, only the
    // positions visited.
    void ClearTable();

  private:
    // A position to visit, with what its parent has already computed for it:
    // both sides' winning cells (for its move order) and its entry's key.
    struct Node {
        Position position;
        BitBoard ownWins;    // of its side to move
        BitBoard enemyWins;  // of the opponent
        std::uint64_t key;   // TableKey
        bool mirrored;       // the key is the mirror image's
    };
    // A move as the search orders it, with what its child's visit needs (no
    // position: an array of positions would be cleared at every visit).
    struct Move {
        int column;
        int threats;         // the mover's winning cells after it (the order)
        BitBoard moverWins;  // those cells
        std::uint64_t key;   // of the child's entry
        bool mirrored;       // the child's key is its mirror image's
    };

    void Start(const Position& position, std::uint64_t nodeBudget);
    int Negamax(const Position& position, int tokens, int alpha, int beta);
    int Negamax(const Node& node, int tokens, int alpha, int beta);
    // The moves to try, best first, their children's entries being fetched;
    // returns how many.
    int OrderMoves(const Node& node, BitBoard moves, int tableColumn,
                   std::array<Move, kColumns>& order) const;
    // The exact score of a position whose game is not over, within the budget
    // left; false when it ran out.
    bool Narrow(const Position& position, int& score);
    // The key of the position's entry; `mirrored` tells whether it is the key
    // of the mirror image (a column kept in the entry is then mirrored too).
    std::uint64_t TableKey(const Position& position, bool& mirrored) const;

    SolverTable table_;

    BitBoard tableNobodyCells_ = 0;
    bool mirrorKeys_ = true;
    std::uint64_t nodes_ = 0;
    std::uint64_t budget_ = 0;
    bool stopped_ = false;
};

}  // namespace tholex::search
