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
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "search/BoardRules.h"
#include "search/PositionRecord.h"

namespace tholex::search {

// The deepest search anyone may ask for: a whole game.
inline constexpr int kMaxDepth = kCells;

// A position seen by the side to move, on the bit board of BoardRules.h (bit
// column * 7 + height). `occupied` holds every filled cell from the bottom of
// each column up to its lowest empty cell; a cell that holds neither token
// (only a damaged board has one) is occupied but belongs to nobody.
class Position {
  public:
    // The empty board.
    Position() = default;

    // The board as the side with token `toMove` sees it. A column is filled up
    // to its landing row (LandingRow); a token above an empty cell is not
    // counted, as no move can reach it.
    static Position FromBoard(const PositionRecord& board, char toMove);

    // The position of these cells, for a caller with bit boards of its own.
    // Preconditions: the tokens are disjoint and occupied, and each column is
    // occupied from its bottom up without a gap.
    static Position FromTokens(BitBoard own, BitBoard enemy, BitBoard occupied);

    BitBoard Own() const { return own_; }
    BitBoard Enemy() const { return enemy_; }
    BitBoard Occupied() const { return occupied_; }
    int Tokens() const { return std::popcount(occupied_); }  // filled cells, 0..42
    int EmptyCells() const { return kCells - Tokens(); }

    bool CanPlay(int column) const;
    // The landing cell of every column that has room.
    BitBoard PlayableCells() const;
    // The side to move drops a token into the column; then the other side is
    // to move. Precondition: CanPlay(column).
    void Play(int column);
    Position After(int column) const {
        Position next = *this;
        next.Play(column);
        return next;
    }

    // The empty cells that would complete a line of the side to move, or of
    // its opponent, playable now or not. For tokens that hold no line yet a
    // cell is among them exactly when HasLine(tokens | cell) holds: the same
    // rule as BoardRules' line test, computed for every cell at once.
    BitBoard OwnWinningCells() const { return WinningCells(own_); }
    BitBoard EnemyWinningCells() const { return WinningCells(enemy_); }
    bool CanWinAtOnce() const { return (OwnWinningCells() & PlayableCells()) != 0; }

    // The landing cells after which the opponent cannot win at once: when the
    // opponent threatens one playable cell only that cell, when it threatens
    // two none, and never the cell under one of its winning cells. Every
    // other move loses in 2 plies.
    BitBoard NonLosingMoves() const { return NonLosingMoves(EnemyWinningCells()); }
    // The same from the opponent's winning cells, for a caller who has them.
    BitBoard NonLosingMoves(BitBoard enemyWinningCells) const;

    // A key that tells two positions apart whenever their cells of nobody are
    // the same: the own tokens plus one marker bit above each column's top.
    std::uint64_t Key() const;

    bool operator==(const Position&) const = default;

  private:
    BitBoard WinningCells(BitBoard tokens) const;

    BitBoard own_ = 0;
    BitBoard enemy_ = 0;
    BitBoard occupied_ = 0;
};

// The columns centre first. Centre columns take part in more lines, so the
// search tries them first (good moves early make the cut-offs come early),
// and it reports equal columns in this order.
inline constexpr std::array<int, kColumns> kCentreFirst = {3, 2, 4, 1, 5, 0, 6};

// The bits of one column, its bottom cell alone, and every bottom cell.
constexpr BitBoard ColumnCells(int column) {
    return BitBoard{0x3F} << (column * kColumnBits);
}
constexpr BitBoard BottomCell(int column) {
    return BitBoard{1} << (column * kColumnBits);
}
inline constexpr BitBoard kBottomCells = [] {
    BitBoard bits = 0;
    for (int c = 0; c < kColumns; ++c) bits |= BottomCell(c);
    return bits;
}();

// The board's moves and line tests, inline: the search and the solver ask
// them at every position they visit.

inline bool Position::CanPlay(int column) const {
    THOLEX_ASSERT(column >= 0 && column < kColumns);
    return (occupied_ & HeightBit(column, kRows - 1)) == 0;
}

inline BitBoard Position::PlayableCells() const {
    return (occupied_ + kBottomCells) & kBoardMask;
}

inline void Position::Play(int column) {
    THOLEX_ASSERT(CanPlay(column));
    const BitBoard cell = (occupied_ + BottomCell(column)) & ColumnCells(column);
    occupied_ |= cell;
    const BitBoard mover = own_ | cell;
    own_ = enemy_;
    enemy_ = mover;
}

// The cells that complete a line of the tokens along one step other than
// upright: three tokens in a row on one side of the cell, or two on one side
// and one on the other. A step that is a constant shifts by constants.
template <int kStep>
constexpr BitBoard WinningCellsAlong(BitBoard tokens) {
    const BitBoard back1 = tokens << kStep;  // a token one step back from the cell
    const BitBoard back2 = tokens << (2 * kStep);
    const BitBoard ahead1 = tokens >> kStep;  // one step ahead
    const BitBoard ahead2 = tokens >> (2 * kStep);
    return (back1 & back2 & ((tokens << (3 * kStep)) | ahead1)) |
           (ahead1 & ahead2 & (back1 | (tokens >> (3 * kStep))));
}

inline BitBoard Position::WinningCells(BitBoard tokens) const {
    // A cell completes a line when the three cells on one side of it, or two
    // on one side and one on the other, hold the tokens. Upright, only the
    // three below can: the cells above an empty cell are empty.
    const BitBoard cells =
        ((tokens << 1) & (tokens << 2) & (tokens << 3)) | WinningCellsAlong<kColumnBits>(tokens) |
        WinningCellsAlong<kColumnBits - 1>(tokens) | WinningCellsAlong<kColumnBits + 1>(tokens);
    return cells & kBoardMask & ~occupied_;
}

inline BitBoard Position::NonLosingMoves(BitBoard enemyWinningCells) const {
    BitBoard moves = PlayableCells();
    const BitBoard forced = moves & enemyWinningCells;
    if (forced != 0) {
        if ((forced & (forced - 1)) != 0) return 0;  // two threats: one cannot stop both
        moves = forced;
    }
    // Never fill the cell under a winning cell of the opponent.
    return moves & ~(enemyWinningCells >> 1);
}

inline std::uint64_t Position::Key() const {
    // occupied + bottom cells sets one bit above each column's top; below it
    // the own tokens: unique while the cells of nobody stay the same.
    return own_ + occupied_ + kBottomCells;
}

// The heuristic leaf value for the side to move: each line of four cells that
// holds no token of the opponent scores 2 when two of its cells are the side's
// and 10 when three are; the opponent's lines count the same, negated. So a
// position is worth the threats each side can still complete, three in a line
// far more than two, and lines that are already blocked count for nobody. It
// is computed for the 69 lines at once, four directions by bit shifts.
std::int32_t LeafValue(const Position& position);

// The leaf value that also knows the threats: the open lines of LeafValue,
// plus each side's empty cells that would complete a line of its own, by
// their rows. Which side fills a column's cell in the end follows the rows'
// parity: the side that moved first gets the odd rows (1, 3, 5 from the
// bottom) and the second the even ones, so a threat on its side's own parity
// is worth far more than one on the other's. Only the lowest useful threat of
// a side in a column counts fully (the cells above it wait for it), a threat
// right above one of the opponent's is worth nothing (the opponent's comes
// first), and two threats of a side one above the other cannot both be
// stopped. Far below a decided score, as LeafValue.
std::int32_t ThreatLeafValue(const Position& position);

// Which leaf value a search uses.
enum class Leaf : std::uint8_t {
    Lines,    // LeafValue
    Threats,  // ThreatLeafValue
};

// What a search proves, or estimates, of a position or a move.
enum class Outcome : std::uint8_t {
    Win,        // the side wins by force, its last move `plies` plies ahead
    Loss,       // the opponent wins by force, at best `plies` plies ahead
    Draw,       // every line ends in a full board within the depth
    Heuristic,  // nothing proved within the depth: `heuristic` is the estimate
};

struct Value {
    Outcome outcome = Outcome::Heuristic;
    std::int32_t plies = 0;      // Win and Loss: plies until the winning move, counted from here
    std::int32_t heuristic = 0;  // Heuristic: the leaf values backed up; 0 otherwise

    bool IsProved() const { return outcome != Outcome::Heuristic; }
    bool operator==(const Value&) const = default;
};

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

inline constexpr std::uint64_t kNoBudget = std::numeric_limits<std::uint64_t>::max();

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

// Remembered values of positions for one search engine. Fixed size; an entry
// always replaces the one in its slot, so what it holds depends only on the
// searches made, in their order.
class TranspositionTable {
  public:
    explicit TranspositionTable(std::size_t entries);

    enum class Kind : std::uint8_t { Empty, Exact, Lower, Upper };
    struct Entry {
        std::uint64_t key = 0;
        std::int32_t score = 0;  // relative to the position: a win in 1 is kWin - 1
        std::int8_t depth = 0;
        Kind kind = Kind::Empty;
        std::int8_t move = -1;  // the best column found, -1 when none
    };

    const Entry* Find(std::uint64_t key) const;
    void Store(const Entry& entry);
    // Asks the processor to fetch the key's slot, which is wanted soon.
    void Prefetch(std::uint64_t key) const { __builtin_prefetch(&entries_[Slot(key)]); }
    void Clear();
    std::size_t Size() const { return entries_.size(); }

  private:
    // The key modulo the size; for a power of two, as every caller's size is,
    // the same by a mask instead of a division.
    std::size_t Slot(std::uint64_t key) const {
        return sizeMask_ != 0 ? key & sizeMask_ : key % entries_.size();
    }
    std::vector<Entry> entries_;
    std::uint64_t sizeMask_ = 0;  // the size less one for a power of two above 1, else 0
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
