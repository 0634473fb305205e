#include "search/Engine.h"

#include <algorithm>
#include <optional>

#include "platform/Assert.h"
#include "search/LeafScores.h"
#include "search/Multiversion.h"

namespace tholex::search {

namespace {

// Scores inside the search. A won position scores kWin minus the plies from
// the root to the winning move, a lost one the negation; heuristic values stay
// far below kDecided (69 lines of at most 10 each).
constexpr std::int32_t kWin = 1'000'000;
constexpr std::int32_t kDecided = kWin / 2;
constexpr std::int32_t kInfinity = std::numeric_limits<std::int32_t>::max() / 2;

static_assert(kDecided - kCells > 69 * 10 + 2 * kCells * 200,
              "heuristic values never reach a decided score");

// The table keeps a decided score relative to its own position, so that it
// holds wherever the position is met again; the search counts from the root.
constexpr std::int32_t ToTable(std::int32_t score, int ply) {
    return score >= kDecided ? score + ply : score <= -kDecided ? score - ply : score;
}
constexpr std::int32_t FromTable(std::int32_t score, int ply) {
    return score >= kDecided ? score - ply : score <= -kDecided ? score + ply : score;
}

}  // namespace

struct Engine::Iteration {
    std::array<std::int32_t, kColumns> scores{};
    std::array<bool, kColumns> exact{};
    std::array<bool, kColumns> playable{};
    std::int32_t best = -kInfinity;
};

Engine::Engine(std::size_t tableEntries) : table_(tableEntries) {}

namespace {

// The value of a root column from the score of its search: `childEmpty` cells
// are left after it, searched `childDepth` plies deep. A draw can only be
// proved when every line reaches the full board within the depth, and then no
// heuristic value is left anywhere below.
Value ToValue(std::int32_t score, int childEmpty, int childDepth) {
    if (score >= kDecided) return {Outcome::Win, kWin - score, 0};
    if (score <= -kDecided) return {Outcome::Loss, kWin + score, 0};
    if (score == 0 && childEmpty <= childDepth) return {Outcome::Draw, 0, 0};
    return {Outcome::Heuristic, 0, score};
}

// The value an entry of the table settles for a search of this depth and
// window, if it does. Only an entry of the same depth: a heuristic value of
// another depth is another value, and the result must not depend on the table.
std::optional<std::int32_t> Settled(const TranspositionTable::Entry& entry, int depth,
                                    std::int32_t alpha, std::int32_t beta, int ply) {
    if (entry.depth != depth) return std::nullopt;
    const std::int32_t score = FromTable(entry.score, ply);
    switch (entry.kind) {
        case TranspositionTable::Kind::Exact:
            return score;
        case TranspositionTable::Kind::Lower:
            if (score >= beta) return score;
            break;
        case TranspositionTable::Kind::Upper:
            if (score <= alpha) return score;
            break;
        case TranspositionTable::Kind::Empty:
            break;
    }
    return std::nullopt;
}

}  // namespace

Analysis Engine::Analyse(const Position& position, const Request& request) {
    THOLEX_ASSERT(request.depth >= 1 && request.depth <= kMaxDepth);
    THOLEX_ASSERT(request.nodeBudget > 0);
    THOLEX_ASSERT(position.PlayableCells() != 0);
    THOLEX_ASSERT(!HasLine(position.Own()) && !HasLine(position.Enemy()));
    THOLEX_ASSERT(IsSoundBoard(position.Own(), position.Enemy(), position.Occupied()));

    // Keys tell positions apart only among boards with the same cells of
    // nobody; a damaged board with other ones starts from an empty table.
    const BitBoard nobody = position.Occupied() & ~position.Own() & ~position.Enemy();
    if (nobody != tableNobodyCells_) {
        table_.Clear();
        tableNobodyCells_ = nobody;
    }
    // The table's heuristic values belong to the leaf value they were made with.
    if (request.leaf != leaf_) {
        table_.Clear();
        leaf_ = request.leaf;
    }

    Analysis result;
    nodes_ = 0;
    const int childEmpty = position.EmptyCells() - 1;
    for (int depth = 1; depth <= request.depth; ++depth) {
        // The first iteration always ends, so that there is always an answer.
        budget_ = depth == 1 ? kNoBudget : request.nodeBudget;
        stopped_ = false;
        Iteration it;
        if (!SearchRoot(position, depth, request, it)) {
            result.budgetSpent = true;
            break;
        }
        TakeIteration(it, depth, childEmpty, result);

        // A proved best value stays the same deeper, and so do the columns
        // that reach it. With ForcedResults a win is searched on, since a
        // slower column may still turn out to win deeper; under a proved loss
        // or draw every column is settled.
        const bool settled =
            request.detail == Detail::BestOnly
                ? result.best.IsProved()
                : result.best.outcome == Outcome::Loss || result.best.outcome == Outcome::Draw;
        if (settled) break;
    }
    result.nodes = nodes_;
    return result;
}

void Engine::TakeIteration(const Iteration& it, int depth, int childEmpty, Analysis& result) {
    result.depth = depth;
    result.tieCount = 0;
    for (int c = 0; c < kColumns; ++c) {
        ColumnVerdict& verdict = result.columns[static_cast<std::size_t>(c)];
        verdict = {};
        verdict.playable = it.playable[static_cast<std::size_t>(c)];
        if (!verdict.playable) continue;
        verdict.value = ToValue(it.scores[static_cast<std::size_t>(c)], childEmpty, depth - 1);
        verdict.bound = it.exact[static_cast<std::size_t>(c)] ? Bound::Exact : Bound::AtMost;
    }
    for (const int c : kCentreFirst) {
        const auto i = static_cast<std::size_t>(c);
        if (it.playable[i] && it.exact[i] && it.scores[i] == it.best)
            result.ties[static_cast<std::size_t>(result.tieCount++)] = static_cast<std::int8_t>(c);
    }
    THOLEX_ASSERT(result.tieCount > 0);
    result.best = ToValue(it.best, childEmpty, depth - 1);
}

bool Engine::SearchRoot(const Position& root, int depth, const Request& request, Iteration& out) {
    THOLEX_ASSERT(request.margin >= 0 && request.margin < kDecided);
    ++nodes_;
    const BitBoard playable = root.PlayableCells();
    const BitBoard winning = root.OwnWinningCells() & playable;

    // The best column of the last iteration first, then centre first.
    std::array<int, kColumns> order = kCentreFirst;
    if (const auto* entry = table_.Find(root.Key()); entry != nullptr && entry->move >= 0) {
        const auto found = std::find(order.begin(), order.end(), entry->move);
        std::rotate(order.begin(), found, found + 1);
    }

    int bestColumn = -1;
    for (const int c : order) {
        const auto i = static_cast<std::size_t>(c);
        if ((playable & ColumnCells(c)) == 0) continue;
        out.playable[i] = true;
        std::int32_t score;
        bool exact;
        if ((winning & ColumnCells(c)) != 0) {
            score = kWin - 1;
            exact = true;
        } else {
            // The window's lower end sits one below the best so far, less the
            // margin: a column as good as the best gets its exact score and
            // joins the tie, one within the margin its exact score, while a
            // worse one is cut off early with a bound. The best only rises, so
            // a column cut off earlier stays below the final edge.
            const std::int32_t alpha =
                out.best == -kInfinity ? -kInfinity : out.best - 1 - request.margin;
            const Position child = root.After(c);
            score = -Negamax(child, child.OwnWinningCells(), depth - 1, -kInfinity, -alpha, 1);
            if (stopped_) return false;
            exact = score > alpha;
        }
        out.scores[i] = score;
        out.exact[i] = exact;
        if (score > out.best) {
            out.best = score;
            bestColumn = c;
        }
    }

    if (request.detail == Detail::ForcedResults && !SettleBoundedColumns(root, depth, out)) {
        return false;
    }

    table_.Store({root.Key(), out.best, static_cast<std::int8_t>(depth),
                  TranspositionTable::Kind::Exact, static_cast<std::int8_t>(bestColumn)});
    return true;
}

bool Engine::SettleBoundedColumns(const Position& root, int depth, Iteration& out) {
    // A column cut off with a bound may still be lost or won by force; each
    // is asked again with a window that tells exactly that.
    for (const int c : kCentreFirst) {
        const auto i = static_cast<std::size_t>(c);
        if (!out.playable[i] || out.exact[i]) continue;
        const Position child = root.After(c);
        // Lost by force? With the window's lower end open, a loss comes
        // back exact, with its number of plies.
        const std::int32_t lossEdge = -kDecided + 1;
        const BitBoard childWins = child.OwnWinningCells();
        const std::int32_t asLoss = -Negamax(child, childWins, depth - 1, -lossEdge, kInfinity, 1);
        if (stopped_) return false;
        if (asLoss < lossEdge) {
            out.scores[i] = asLoss;
            out.exact[i] = true;
            continue;
        }
        // Won by force, more slowly than the best? Only worth asking when
        // the bound leaves room for a win.
        if (out.scores[i] < kDecided) continue;
        const std::int32_t winEdge = kDecided - 1;
        const std::int32_t asWin = -Negamax(child, childWins, depth - 1, -kInfinity, -winEdge, 1);
        if (stopped_) return false;
        if (asWin > winEdge) {
            out.scores[i] = asWin;
            out.exact[i] = true;
        } else {
            out.scores[i] = std::min(out.scores[i], asWin);
        }
    }
    return true;
}

THOLEX_ALWAYS_INLINE std::int32_t Engine::LeafScore(const Position& position, BitBoard ownWins,
                                                    int ply) {
    // As a visit: the position counts, and a win at once is looked for before
    // the depth is tested, so that a leaf whose side to move can win counts as
    // won.
    THOLEX_ASSERT(!HasLine(position.Own()) && !HasLine(position.Enemy()));
    THOLEX_ASSERT(ownWins == position.OwnWinningCells());
    if (++nodes_ > budget_) {
        stopped_ = true;
        return 0;
    }
    const BitBoard playable = position.PlayableCells();
    if (playable == 0) return 0;  // a full board without a line: a draw
    if ((ownWins & playable) != 0) return kWin - (ply + 1);
    return leaf_ == Leaf::Lines ? leaves::OpenLineScore(position.Own(), position.Enemy())
                                : leaves::ThreatLeafValueFrom(position, ownWins);
}

THOLEX_ALWAYS_INLINE int Engine::OrderMoves(const Position& position, BitBoard moves, int tableMove,
                                            bool prefetch, std::array<int, kColumns>& order) const {
    // The table's move first, then centre first. The children's entries are
    // wanted one after the other: their memory is fetched meanwhile (a leaf
    // has none). Unrolled, so that each column's masks are constants.
    int count = 0;
    if (tableMove >= 0 && (moves & ColumnCells(tableMove)) != 0) order[count++] = tableMove;
#pragma GCC unroll 7
    for (const int c : kCentreFirst) {
        if ((moves & ColumnCells(c)) == 0) continue;
        if (prefetch) table_.Prefetch(position.After(c).Key());
        if (c != tableMove) order[static_cast<std::size_t>(count++)] = c;
    }
    return count;
}

THOLEX_POPCOUNT_CLONES
std::int32_t Engine::Negamax(const Position& position, BitBoard ownWins, int depth,
                             std::int32_t alpha, std::int32_t beta, int ply) {
    // The window is never empty, and the game is not over yet: a move that
    // wins is never searched on, it is scored where it is found.
    THOLEX_ASSERT(alpha < beta);
    THOLEX_ASSERT(depth >= 0 && ply >= 1);
    if (depth == 0) return LeafScore(position, ownWins, ply);
    THOLEX_ASSERT(!HasLine(position.Own()) && !HasLine(position.Enemy()));
    THOLEX_ASSERT(ownWins == position.OwnWinningCells());
    if (++nodes_ > budget_) {
        stopped_ = true;
        return 0;
    }
    const BitBoard playable = position.PlayableCells();
    if (playable == 0) return 0;  // a full board without a line: a draw
    if ((ownWins & playable) != 0) return kWin - (ply + 1);
    const BitBoard enemyWins = position.EnemyWinningCells();
    const BitBoard moves = position.NonLosingMoves(enemyWins);
    // Every move lets the opponent win at once. The moves left out below are
    // such moves too: they are worth exactly this, less than any other.
    if (moves == 0) return -(kWin - (ply + 2));

    const std::uint64_t key = position.Key();
    int tableMove = -1;
    if (const auto* entry = table_.Find(key); entry != nullptr) {
        tableMove = entry->move;
        if (const auto score = Settled(*entry, depth, alpha, beta, ply)) return *score;
    }

    std::array<int, kColumns> order;
    const int count = OrderMoves(position, moves, tableMove, depth >= 2, order);
    const std::int32_t originalAlpha = alpha;
    std::int32_t best = -kInfinity;
    int bestMove = -1;
    for (int i = 0; i < count; ++i) {
        const int c = order[static_cast<std::size_t>(i)];
        const Position child = position.After(c);
        // The opponent's winning cells are the child's own; one ply above the
        // leaves the children are scored here, without a call.
        const BitBoard childWins = enemyWins & ~child.Occupied();
        const std::int32_t score =
            depth == 1 ? -LeafScore(child, childWins, ply + 1)
                       : -Negamax(child, childWins, depth - 1, -beta, -alpha, ply + 1);
        if (stopped_) break;
        if (score > best) {
            best = score;
            bestMove = c;
            if (score > alpha) alpha = score;
        }
        if (alpha >= beta) break;
    }
    if (stopped_) return 0;

    const auto kind = best <= originalAlpha ? TranspositionTable::Kind::Upper
                      : best >= beta        ? TranspositionTable::Kind::Lower
                                            : TranspositionTable::Kind::Exact;
    table_.Store({key, ToTable(best, ply), static_cast<std::int8_t>(depth), kind,
                  static_cast<std::int8_t>(bestMove)});
    return best;
}

}  // namespace tholex::search
