#include "Opponents.h"

#include "learning/BoardRules.h"

#include <bit>
#include <limits>

namespace tholex::train {

namespace {

constexpr std::array<int, 7> kCentreFirst = {3, 2, 4, 1, 5, 0, 6};
constexpr int kInfinity = std::numeric_limits<int>::max() / 2;

// Every line of four cells on the board: 24 across, 21 up, 12 on each diagonal.
constexpr std::array<BitBoard, 69> MakeLines() {
    std::array<BitBoard, 69> lines{};
    int n = 0;
    constexpr int kSteps[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};  // {column, height}
    for (const auto& step : kSteps) {
        for (int c = 0; c < kColumns; ++c) {
            for (int h = 0; h < kRows; ++h) {
                const int endC = c + 3 * step[0];
                const int endH = h + 3 * step[1];
                if (!InsideBoard(kRows - 1 - endH, endC)) continue;
                BitBoard mask = 0;
                for (int k = 0; k < 4; ++k) mask |= HeightBit(c + k * step[0], h + k * step[1]);
                lines[n++] = mask;
            }
        }
    }
    return lines;
}

constexpr std::array<BitBoard, 69> kLines = MakeLines();

int LineScore(int tokens) {
    return tokens == 3 ? 10 : tokens == 2 ? 2 : 0;
}

}  // namespace

BitPosition BitPosition::After(int column) const {
    BitPosition next;
    next.own = enemy;
    next.enemy = own | MoveBit(column);
    next.height = height;
    ++next.height[column];
    return next;
}

BitPosition FromBoard(const PositionRecord& board, char own) {
    BitPosition position;
    for (int c = 0; c < kColumns; ++c) {
        // A full column lands at row -1: its height is 6.
        const int height = kRows - 1 - LandingRow(board, c);
        for (int h = 0; h < height; ++h) {
            const char cell = board.cells[CellIndex(kRows - 1 - h, c)];
            if (cell == kMachineToken || cell == kPersonToken)
                (cell == own ? position.own : position.enemy) |= HeightBit(c, h);
        }
        position.height[c] = static_cast<std::int8_t>(height);
    }
    return position;
}

int EvaluateLines(const BitPosition& position) {
    int score = 0;
    for (const BitBoard line : kLines) {
        const BitBoard own = line & position.own;
        const BitBoard enemy = line & position.enemy;
        if (enemy == 0) {
            score += LineScore(std::popcount(own));
        } else if (own == 0) {
            score -= LineScore(std::popcount(enemy));
        }
    }
    return score;
}

ReferenceOpponent::ReferenceOpponent(OpponentSpec spec, std::uint32_t seed)
    : spec_(spec), random_(seed) {}

int ReferenceOpponent::PickAtRandom(const std::array<int, 7>& columns, int count) {
    // mt19937 is the same on every platform; the distributions of the standard
    // library are not, so the reduction is our own.
    return columns[static_cast<std::size_t>(random_() % static_cast<std::uint32_t>(count))];
}

int ReferenceOpponent::ChooseColumn(const PositionRecord& board, char own) {
    const BitPosition position = FromBoard(board, own);
    std::array<int, 7> legal{};
    int legalCount = 0;
    for (int c = 0; c < kColumns; ++c) {
        if (position.CanPlay(c)) legal[legalCount++] = c;
    }
    if (legalCount == 0) return -1;

    if (spec_.kind == OpponentKind::Random) return PickAtRandom(legal, legalCount);
    if (spec_.kind == OpponentKind::Negamax) return ChooseByNegamax(position);

    std::array<int, 7> found{};
    int foundCount = 0;
    for (int i = 0; i < legalCount; ++i) {
        if (HasLine(position.own | position.MoveBit(legal[i]))) found[foundCount++] = legal[i];
    }
    if (foundCount > 0) return PickAtRandom(found, foundCount);
    for (int i = 0; i < legalCount; ++i) {
        if (HasLine(position.enemy | position.MoveBit(legal[i]))) found[foundCount++] = legal[i];
    }
    if (foundCount > 0) return PickAtRandom(found, foundCount);
    return PickAtRandom(legal, legalCount);
}

// The value of the position for the side to move, searched `depth` plies
// deep. A win at once is looked for before the depth is tested, so a leaf
// whose side to move can win counts as won: the search sees a loss at once
// even at depth 1. Faster wins score higher (kWinScore - plies).
int ReferenceOpponent::Negamax(const BitPosition& position, int depth, int alpha, int beta,
                               int ply) {
    ++nodes_;
    bool anyMove = false;
    for (int c : kCentreFirst) {
        if (!position.CanPlay(c)) continue;
        anyMove = true;
        if (HasLine(position.own | position.MoveBit(c))) return kWinScore - (ply + 1);
    }
    if (!anyMove) return 0;  // a full board without a line: a draw
    if (depth == 0) return EvaluateLines(position);

    int best = -kInfinity;
    for (int c : kCentreFirst) {
        if (!position.CanPlay(c)) continue;
        const int score = -Negamax(position.After(c), depth - 1, -beta, -alpha, ply + 1);
        if (score > best) best = score;
        if (best > alpha) alpha = best;
        if (alpha >= beta) break;
    }
    return best;
}

int ReferenceOpponent::ChooseByNegamax(const BitPosition& position) {
    nodes_ = 0;
    std::array<int, 7> best{};
    int bestCount = 0;
    int bestScore = -kInfinity;
    for (int c : kCentreFirst) {
        if (!position.CanPlay(c)) continue;
        int score;
        if (HasLine(position.own | position.MoveBit(c))) {
            score = kWinScore - 1;
        } else {
            // The window's lower end sits one below the best so far: a column
            // as good as the best gets its exact score and joins the tie,
            // while a worse one is cut off early.
            const int alpha = bestScore == -kInfinity ? -kInfinity : bestScore - 1;
            score = -Negamax(position.After(c), spec_.depth - 1, -kInfinity, -alpha, 1);
        }
        if (score > bestScore) {
            bestScore = score;
            bestCount = 0;
        }
        if (score == bestScore) best[bestCount++] = c;
    }
    if (bestCount == 0) return -1;
    return PickAtRandom(best, bestCount);
}

}  // namespace tholex::train
