#pragma once

// Look-ahead, once for every side and tool that needs it: a negamax with
// alpha-beta on the bit board of BoardRules.h, a transposition table of a
// size the caller chooses, and iterative deepening within a budget of
// positions (never of time), so that a seeded run makes the same choices on
// any machine.
//
// The value of a position searched D plies deep is defined as a plain minimax
// would compute it, and the pruning, the table and the move order never change
// it (only the number of positions visited):
//   - a side to move that can complete a line at once has won in 1 ply, even
//     at the depth limit, so a search of any depth sees a loss at once;
//   - a board without a playable column is a draw;
//   - at the depth limit the position is worth its heuristic leaf value;
//   - otherwise it is worth the best of its moves, negated from the side that
//     answers; a win in fewer plies is better, a loss in more plies is better.
// The result of a search is therefore the same for a given position and depth
// whatever the table held before, and the choices among equal columns are
// left to the caller, who owns the random source.

#include <array>
#include <cstddef>
#include <cstdint>

#include "search/BoardRules.h"
#include "search/Budget.h"
#include "search/LeafValue.h"
#include "search/Position.h"
#include "search/TranspositionTable.h"
#include "search/Value.h"

namespace tholex::search {

// The deepest search anyone may ask for: a whole game.
inline constexpr int kMaxDepth = kCells;

// Whether a column's value is exact or only a limit that it cannot exceed.
enum class Bound : std::uint8_t {
    Exact,
    AtMost,  // the column is worse than the best one by at least this much
};

// How much a search settles about the columns that are not the best.
enum class Detail : std::uint8_t {
    // The best value and every column that reaches it, exactly; the others are
    // only known to be worse (a bound, proved or not).
    BestOnly,
    // Also, for every column, whether it wins or loses by force within the
    // depth, with the exact number of plies.
    ForcedResults,
};

struct Request {
    int depth = 1;                         // plies, 1..kMaxDepth
    std::uint64_t nodeBudget = kNoBudget;  // positions; depth 1 is always completed
    Detail detail = Detail::BestOnly;
    // Heuristic points: every column worth at least the best value less this
    // much gets its exact value too, so a caller can tell a near-equal column
    // from a clearly worse one. 0: only the columns that reach the best.
    std::int32_t margin = 0;
    Leaf leaf = Leaf::Lines;
};

struct ColumnVerdict {
    bool playable = false;
    Value value;                 // from the side to move, after playing this column
    Bound bound = Bound::Exact;  // AtMost: `value` is an upper limit

    bool WinsByForce() const { return value.outcome == Outcome::Win && bound == Bound::Exact; }
    // A bound that is already a loss proves a loss, of at most `plies` plies.
    bool LosesByForce() const { return value.outcome == Outcome::Loss; }
};

struct Analysis {
    std::array<ColumnVerdict, kColumns> columns{};
    Value best;  // the value of the best column
    // The columns worth `best`, centre first (3, 2, 4, 1, 5, 0, 6); the caller
    // breaks the tie. At least one for a position with a playable column.
    std::array<std::int8_t, kColumns> ties{};
    int tieCount = 0;
    int depth = 0;             // the deepest iteration completed, which all of this is for
    std::uint64_t nodes = 0;   // positions visited, every iteration together
    bool budgetSpent = false;  // an iteration deeper than `depth` was cut off

    int BestColumn() const { return tieCount > 0 ? ties[0] : -1; }
};

// One engine per user: it owns its table, so two users never see each
// other's entries. Not for use from two threads at once.
class Engine {
  public:
    explicit Engine(std::size_t tableEntries = std::size_t{1} << 20);

    // The columns of the position for its side to move, searched to
    // request.depth by iterative deepening from depth 1; when the budget runs
    // out, what the last completed depth found. Preconditions: the position
    // has a playable column and neither side holds a line (a finished game has
    // no move to choose).
    Analysis Analyse(const Position& position, const Request& request);

  private:
    struct Iteration;
    bool SearchRoot(const Position& root, int depth, const Request& request, Iteration& out);
    // What a completed iteration `depth` plies deep found, into `result`;
    // `childEmpty` cells are left after a root column.
    static void TakeIteration(const Iteration& it, int depth, int childEmpty, Analysis& result);
    // With ForcedResults: the root columns left with a bound, proved lost or
    // won by force where they are. False when the budget ran out.
    bool SettleBoundedColumns(const Position& root, int depth, Iteration& out);
    // `ownWins` are the position's own winning cells (the caller has them).
    std::int32_t Negamax(const Position& position, BitBoard ownWins, int depth, std::int32_t alpha,
                         std::int32_t beta, int ply);
    // A visit at the depth limit: the position's leaf value, unless it is won
    // at once or a draw.
    std::int32_t LeafScore(const Position& position, BitBoard ownWins, int ply);
    // The moves of a visit in the order they are tried, their children's
    // entries being fetched when `prefetch`; returns how many.
    int OrderMoves(const Position& position, BitBoard moves, int tableMove, bool prefetch,
                   std::array<int, kColumns>& order) const;

    TranspositionTable table_;
    BitBoard tableNobodyCells_ = 0;  // the cells of nobody the table's entries were made with
    Leaf leaf_ = Leaf::Lines;        // the leaf value of the search under way and of the table
    std::uint64_t nodes_ = 0;
    std::uint64_t budget_ = kNoBudget;
    bool stopped_ = false;
};

}  // namespace tholex::search
