#include "search/Solver.h"

#include <algorithm>
#include <bit>

#include "platform/Assert.h"
#include "search/Multiversion.h"

namespace tholex::search {

namespace {

// The score of a win whose winning move fills the board to `tokens` cells
// (0 once the board cannot hold it).
constexpr int WinScore(int tokens) {
    return tokens >= kCells + 2 ? 0 : (kCells + 2 - tokens) / 2;
}

static_assert(WinScore(kCells) == 1, "a win on the last cell is still better than a draw");
static_assert(WinScore(1) == 21, "the quickest possible win scores the most");

// Table limits when nothing is known.
constexpr int kNoLower = SolverTable::kNoLower;
constexpr int kNoUpper = SolverTable::kNoUpper;
// From this many tokens on, where values are small and draws many, the root
// asks for the outcome first; before, it first looks for a quick end within
// this many positions.
constexpr int kOutcomeFirstTokens = 28;
constexpr std::uint64_t kQuickEndNodes = 1'000;
// Below this many tokens the search looks up every child before it visits one.
constexpr int kEtcTokens = 28;

static_assert(kColumns * kColumnBits <= SolverTable::kKeyBits, "a key fits below the limits");

// The key of the mirror image: the seven columns of seven bits in reverse
// order, each moved as a block.
constexpr std::uint64_t MirrorColumns(std::uint64_t key) {
    constexpr std::uint64_t kColumnKey = (std::uint64_t{1} << kColumnBits) - 1;
    constexpr auto column = [](int c) { return kColumnKey << (c * kColumnBits); };
    constexpr int k2 = 2 * kColumnBits;
    return (key & column(3)) | ((key & column(2)) << k2) | ((key & column(4)) >> k2) |
           ((key & column(1)) << (2 * k2)) | ((key & column(5)) >> (2 * k2)) |
           ((key & column(0)) << (3 * k2)) | ((key & column(6)) >> (3 * k2));
}

// A cell of the column moved to the mirror column.
constexpr BitBoard MirrorCell(BitBoard cell, int column) {
    const int shift = (kColumns - 1 - 2 * column) * kColumnBits;
    return shift >= 0 ? cell << shift : cell >> -shift;
}

static_assert(MirrorColumns(0x7F) == std::uint64_t{0x7F} << (6 * kColumnBits),
              "the first column becomes the last");
static_assert(
    MirrorColumns(0x1234567890ABCull) ==
        [] {
            std::uint64_t image = 0;
            for (int c = 0; c < kColumns; ++c)
                image |= ((0x1234567890ABCull >> (c * kColumnBits)) & 0x7F)
                         << ((kColumns - 1 - c) * kColumnBits);
            return image;
        }(),
    "every column moves to its mirror place");

// The tokens at which the winner of `score` makes its winning move, for a
// position of `tokens` filled cells: the winner's tokens all have the parity
// of the side it is.
int WinningToken(int score, int tokens) {
    const int magnitude = score > 0 ? score : -score;
    const int parity = score > 0 ? (tokens + 1) % 2 : tokens % 2;
    const int candidate = kCells + 2 - 2 * magnitude;
    return candidate % 2 == parity ? candidate : candidate - 1;
}

Value ScoreToValue(int score, int tokens) {
    if (score == 0) return {Outcome::Draw, 0, 0};
    const int plies = WinningToken(score, tokens) - tokens;
    return {score > 0 ? Outcome::Win : Outcome::Loss, plies, 0};
}

int ValueToScore(const Value& value, int tokens) {
    switch (value.outcome) {
        case Outcome::Win:
            // A win later than the board allows: any win is at least as good.
            return std::max(1, WinScore(tokens + value.plies));
        case Outcome::Loss:
            return -WinScore(tokens + value.plies);
        case Outcome::Draw:
        case Outcome::Heuristic:
            break;
    }
    return 0;
}

}  // namespace

std::int64_t ValueRank(const Value& value) {
    switch (value.outcome) {
        case Outcome::Win:
            return 2'000'000'000 - value.plies;
        case Outcome::Loss:
            return -2'000'000'000 + value.plies;
        case Outcome::Draw:
            return 0;
        case Outcome::Heuristic:
            return std::clamp<std::int64_t>(value.heuristic, -1'000'000'000, 1'000'000'000);
    }
    return 0;
}

Value FromAnswer(const Value& answer) {
    switch (answer.outcome) {
        case Outcome::Win:
            return {Outcome::Loss, answer.plies + 1, 0};
        case Outcome::Loss:
            return {Outcome::Win, answer.plies + 1, 0};
        case Outcome::Draw:
            return {Outcome::Draw, 0, 0};
        case Outcome::Heuristic:
            break;
    }
    return {Outcome::Heuristic, 0, -answer.heuristic};
}

Value ColumnValues::Best() const {
    Value best;
    bool any = false;
    for (int c = 0; c < kColumns; ++c) {
        const auto i = static_cast<std::size_t>(c);
        if (!playable[i] || !values[i].IsProved()) continue;
        if (!any || ValueRank(values[i]) > ValueRank(best)) best = values[i];
        any = true;
    }
    return best;
}

unsigned ColumnValues::BestColumns() const {
    const Value best = Best();
    if (!best.IsProved()) return 0;
    unsigned bits = 0;
    for (int c = 0; c < kColumns; ++c) {
        const auto i = static_cast<std::size_t>(c);
        if (playable[i] && values[i] == best) bits |= 1u << c;
    }
    return bits;
}

Solver::Solver(std::size_t tableEntries) : table_(tableEntries) {}

void Solver::ClearTable() {
    table_.Clear();
}

THOLEX_ALWAYS_INLINE std::uint64_t Solver::TableKey(const Position& position,
                                                    bool& mirrored) const {
    const std::uint64_t key = position.Key();
    mirrored = false;
    if (!mirrorKeys_) return key;
    // A position and its mirror image have the same value: one entry for both.
    const std::uint64_t image = MirrorColumns(key);
    mirrored = image < key;
    return mirrored ? image : key;
}

void Solver::Start(const Position& position, std::uint64_t nodeBudget) {
    THOLEX_ASSERT(IsSoundBoard(position.Own(), position.Enemy(), position.Occupied()));
    // Keys tell positions apart only among boards with the same cells of
    // nobody; a damaged board with other ones starts from an empty table.
    const BitBoard nobody = position.Occupied() & ~position.Own() & ~position.Enemy();
    if (nobody != tableNobodyCells_) {
        ClearTable();
        tableNobodyCells_ = nobody;
    }
    // The key of a mirror image is another position's only when the cells of
    // nobody are the same in the mirror: without any, always.
    mirrorKeys_ = nobody == 0;
    nodes_ = 0;
    budget_ = nodeBudget;
    stopped_ = false;
}

int Solver::Negamax(const Position& position, int tokens, int alpha, int beta) {
    Node node{position, position.OwnWinningCells(), position.EnemyWinningCells(), 0, false};
    node.key = TableKey(position, node.mirrored);
    return Negamax(node, tokens, alpha, beta);
}

THOLEX_ALWAYS_INLINE int Solver::OrderMoves(const Node& node, BitBoard moves, int tableColumn,
                                            std::array<Move, kColumns>& order) const {
    // The column that was best when this position was met first, then the
    // moves that leave the mover the most winning cells; among equals the
    // centre first (a stable insertion).
    const Position& position = node.position;
    // The children's keys differ by their new token only: the key of the
    // position with the sides swapped, and its mirror image, take each
    // child's cell (no column overflows into the next).
    const std::uint64_t swapped = position.Enemy() + position.Occupied() + kBottomCells;
    const std::uint64_t swappedImage = mirrorKeys_ ? MirrorColumns(swapped) : 0;
    int count = 0;
    // Unrolled, so that each column's masks and shifts are constants.
#pragma GCC unroll 7
    for (const int c : kCentreFirst) {
        const BitBoard cell = moves & ColumnCells(c);
        if (cell == 0) continue;
        Move move{c, 0, 0, swapped + cell, false};
        if (mirrorKeys_) {
            const std::uint64_t image = swappedImage + MirrorCell(cell, c);
            move.mirrored = image < move.key;
            if (move.mirrored) move.key = image;
        }
        // The child's entry is wanted soon: its memory is fetched meanwhile.
        table_.Prefetch(move.key);
        move.moverWins = position.After(c).EnemyWinningCells();
        move.threats = c == tableColumn ? kColumns * kRows : std::popcount(move.moverWins);
        int i = count++;
        for (; i > 0 && order[static_cast<std::size_t>(i - 1)].threats < move.threats; --i)
            order[static_cast<std::size_t>(i)] = order[static_cast<std::size_t>(i - 1)];
        order[static_cast<std::size_t>(i)] = move;
    }
    return count;
}

THOLEX_POPCOUNT_CLONES
int Solver::Negamax(const Node& node, int tokens, int alpha, int beta) {
    // Returns a score s such that the exact score is at most s when
    // s <= alpha, at least s when s >= beta, and s itself in between.
    const Position& position = node.position;
    THOLEX_ASSERT(node.ownWins == position.OwnWinningCells());
    THOLEX_ASSERT(node.enemyWins == position.EnemyWinningCells());
    THOLEX_ASSERT([&] {
        bool mirrored = false;
        return node.key == TableKey(position, mirrored) && node.mirrored == mirrored;
    }());
    if (++nodes_ > budget_) {
        stopped_ = true;
        return 0;
    }
    const BitBoard playable = position.PlayableCells();
    if (playable == 0) return 0;
    if ((node.ownWins & playable) != 0) return WinScore(tokens + 1);
    const BitBoard moves = position.NonLosingMoves(node.enemyWins);
    if (moves == 0) return -WinScore(tokens + 2);
    // Neither side can win with the last two cells: the one that is played
    // now does not win, and the answer is not a winning cell of the opponent.
    if (tokens >= kCells - 2) return 0;

    // The opponent cannot win before its second move from here, nor the side
    // to move before its second.
    int lower = -WinScore(tokens + 4);
    int upper = WinScore(tokens + 3);
    const std::uint64_t key = node.key;
    const bool mirrored = node.mirrored;
    int known = kNoLower;
    int knownUpper = kNoUpper;
    int tableColumn = -1;
    table_.Lookup(key, known, knownUpper, tableColumn);
    if (mirrored && tableColumn >= 0) tableColumn = kColumns - 1 - tableColumn;
    lower = std::max(lower, known);
    upper = std::min(upper, knownUpper);
    if (lower >= beta) return lower;
    if (upper <= alpha) return upper;
    if (lower == upper) return lower;
    alpha = std::max(alpha, lower);
    beta = std::min(beta, upper);
    const int windowLow = alpha;
    const int windowHigh = beta;

    std::array<Move, kColumns> order;
    const int count = OrderMoves(node, moves, tableColumn, order);

    // A child whose known limit already proves the cut-off ends the search
    // without a visit (its entry has just been fetched). Near the end a
    // visit costs less than waiting for every child's entry.
    for (int i = 0; tokens < kEtcTokens && i < count; ++i) {
        int childLower = kNoLower;
        int childUpper = kNoUpper;
        int childColumn = -1;
        table_.Lookup(order[static_cast<std::size_t>(i)].key, childLower, childUpper, childColumn);
        if (-childUpper >= beta) {
            const int column = order[static_cast<std::size_t>(i)].column;
            table_.Store(key, std::max(known, -childUpper), knownUpper,
                         mirrored ? kColumns - 1 - column : column);
            return -childUpper;
        }
    }

    int best = kNoLower;
    int bestColumn = -1;
    for (int i = 0; i < count; ++i) {
        const Move& move = order[static_cast<std::size_t>(i)];
        const Position child = position.After(move.column);
        // The opponent's winning cells are the child's own, the mover's its
        // opponent's.
        const Node childNode{child, node.enemyWins & ~child.Occupied(), move.moverWins, move.key,
                             move.mirrored};
        const int score = -Negamax(childNode, tokens + 1, -beta, -alpha);
        if (stopped_) return 0;
        if (score > best) {
            best = score;
            bestColumn = move.column;
            if (score > alpha) alpha = score;
            if (alpha >= beta) break;
        }
    }

    if (best <= windowLow) {
        knownUpper = std::min(knownUpper, best);
    } else if (best >= windowHigh) {
        known = std::max(known, best);
    } else {
        known = best;
        knownUpper = best;
    }
    // After a fail low every move is only bounded: keep the column known.
    if (best <= windowLow && tableColumn >= 0) bestColumn = tableColumn;
    if (mirrored) bestColumn = kColumns - 1 - bestColumn;
    table_.Store(key, known, knownUpper, bestColumn);
    return best;
}

bool Solver::Narrow(const Position& position, int& score) {
    const int tokens = position.Tokens();
    int low = -WinScore(tokens + 2);
    int high = WinScore(tokens + 1);
    // Whether the score is at least `target`, by a null-window probe.
    const auto probe = [&](int target) {
        const int r = Negamax(position, tokens, target - 1, target);
        if (stopped_) return false;
        if (r >= target) {
            low = r;
        } else {
            high = r;
        }
        return true;
    };

    // A probe far from the score is a shallow search (a win within d plies
    // is refuted d plies deep), one near it the whole proof. Before the end
    // of the game, where a quick win or loss is common, both ends close in
    // by turns with steps that double, from the side with the most winning
    // cells, while that stays cheap; a probe that lands inside the window
    // leaves only the halving.
    bool landed = false;
    if (tokens < kOutcomeFirstTokens) {
        const std::uint64_t start = nodes_;
        const int own = std::popcount(position.OwnWinningCells());
        bool fromTop = own > 0 && own >= std::popcount(position.EnemyWinningCells());
        int topStep = 1;
        int bottomStep = 1;
        while (!landed && low < high && nodes_ - start < kQuickEndNodes) {
            const int target =
                fromTop ? std::max(low + 1, high - topStep + 1) : std::min(high, low + bottomStep);
            if (!probe(target)) return false;
            landed = fromTop ? low >= target : high < target;
            (fromTop ? topStep : bottomStep) *= 2;
            fromTop = !fromTop;
        }
    }
    // Else the outcome first, as SolveOutcome asks it (a budget that runs
    // out here leaves it the table of its own probe), then the distance from
    // the quickest end of the outcome with steps that double.
    if (!landed && low < high) {
        if (low < 1 && high >= 1 && !probe(1)) return false;
        if (low < 0 && high >= 0 && !probe(0)) return false;
        const bool win = low > 0;
        for (int step = 1; low < high; step *= 2) {
            const int target =
                win ? std::max(low + 1, high - step + 1) : std::min(high, low + step);
            if (!probe(target)) return false;
            if (win ? low >= target : high < target) break;  // that end is reached
        }
    }
    // Last, by halving what is left.
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (!probe(middle + 1)) return false;
    }
    score = low;
    return true;
}

Value Solver::Solve(const Position& position, std::uint64_t nodeBudget) {
    Start(position, nodeBudget);
    if (HasLine(position.Enemy())) return {Outcome::Loss, 0, 0};
    if (HasLine(position.Own())) return {Outcome::Win, 0, 0};
    if (position.PlayableCells() == 0) return {Outcome::Draw, 0, 0};
    int score = 0;
    if (!Narrow(position, score)) return {};
    return ScoreToValue(score, position.Tokens());
}

OutcomeColumns Solver::SolveOutcome(const Position& position, std::uint64_t nodeBudget) {
    Start(position, nodeBudget);
    OutcomeColumns result;
    if (position.IsOver()) return result;
    const int tokens = position.Tokens();
    const BitBoard winning = position.OwnWinningCells() & position.PlayableCells();
    Outcome outcome = Outcome::Win;
    if (winning == 0) {
        const int r = Negamax(position, tokens, 0, 1);
        if (!stopped_ && r < 1) {
            const int d = Negamax(position, tokens, -1, 0);
            outcome = d >= 0 ? Outcome::Draw : Outcome::Loss;
        }
        if (stopped_) {
            result.nodes = nodes_;
            return result;
        }
    }
    unsigned columns = 0;
    for (const int c : kCentreFirst) {
        if (!position.CanPlay(c)) continue;
        bool keeps;
        if ((winning & ColumnCells(c)) != 0) {
            keeps = true;  // a win at once: the outcome is a win
        } else if (outcome == Outcome::Loss) {
            keeps = true;  // every column loses; how late is not asked here
        } else {
            const Position child = position.After(c);
            // The column keeps a win when the answer loses (scores at most
            // -1), a draw when the answer does not win (at most 0).
            const int bound = outcome == Outcome::Win ? -1 : 0;
            keeps = child.PlayableCells() == 0
                        ? bound == 0
                        : Negamax(child, tokens + 1, bound, bound + 1) <= bound;
            if (stopped_) {
                result.nodes = nodes_;
                return result;
            }
        }
        if (keeps) columns |= 1u << c;
    }
    THOLEX_ASSERT(columns != 0);  // the outcome is some column's
    result.outcome = outcome;
    result.columns = columns;
    result.nodes = nodes_;
    return result;
}

ColumnValues Solver::SolveBest(const Position& position, std::uint64_t nodeBudget) {
    ColumnValues result;
    const Value best = Solve(position, nodeBudget);
    const std::uint64_t spent = nodes_;
    result.nodes = spent;
    const bool over = HasLine(position.Own()) || HasLine(position.Enemy());
    for (int c = 0; c < kColumns; ++c)
        result.playable[static_cast<std::size_t>(c)] = !over && position.CanPlay(c);
    if (!best.IsProved() || over) {
        result.allProved = over;
        return result;
    }
    // The probes go on with what is left of the budget.
    nodes_ = spent;
    budget_ = nodeBudget;
    stopped_ = false;
    const int tokens = position.Tokens();
    const int bestScore = ValueToScore(best, tokens);
    const BitBoard winning = position.OwnWinningCells() & position.PlayableCells();
    result.allProved = true;
    for (const int c : kCentreFirst) {
        const auto i = static_cast<std::size_t>(c);
        if (!result.playable[i]) continue;
        bool reaches;
        if ((winning & ColumnCells(c)) != 0) {
            reaches = bestScore == WinScore(tokens + 1);
        } else if (winning != 0) {
            reaches = false;  // a win at once is better than anything slower
        } else {
            const Position child = position.After(c);
            if (child.PlayableCells() == 0) {
                reaches = bestScore == 0;
            } else {
                // The column reaches the best when the answer scores at most
                // its negation.
                const int r = stopped_ ? 0 : Negamax(child, tokens + 1, -bestScore, -bestScore + 1);
                if (stopped_) {
                    result.allProved = false;
                    continue;
                }
                reaches = r <= -bestScore;
            }
        }
        if (reaches) {
            result.values[i] = best;
        } else {
            result.worse[i] = true;
        }
    }
    result.nodes = nodes_;
    return result;
}

}  // namespace tholex::search
