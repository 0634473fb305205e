#include "learning/Tactics.h"

#include <utility>

#include "search/BoardRules.h"

namespace tholex {

bool HasFourInRow(char token, const PositionRecord& position) {
    return HasLine(TokenBits(token, position));
}

std::int32_t FindWinningColumn(char token, const PositionRecord& board) {
    // The same answer as trying each column on a copy of the board: when the
    // token already holds a line, the leftmost column with room qualifies.
    const BitBoard bits = TokenBits(token, board);
    const bool alreadyWon = HasLine(bits);
    for (int c = 0; c < kColumns; ++c) {
        const int row = LandingRow(board, c);
        if (row < 0) continue;
        if (alreadyWon || HasLine(bits | CellBit(row, c))) return c;
    }
    return -1;
}

namespace {

// The cells around a landing cell (r, c); (a, b) is a rows below and b
// columns to the right. Outside the grid a cell holds no token and is not
// empty.
class Around {
  public:
    Around(const PositionRecord& board, int r, int c) : board_(board), r_(r), c_(c) {}

    bool Inside(int a, int b) const { return InsideBoard(r_ + a, c_ + b); }
    char At(int a, int b) const { return board_.cells[CellIndex(r_ + a, c_ + b)]; }
    bool Empty(int a, int b) const { return Inside(a, b) && At(a, b) == kEmpty; }
    // Both cells inside, equal and not empty.
    bool Pair(int xa, int xb, int ya, int yb) const {
        return Inside(xa, xb) && Inside(ya, yb) && At(xa, xb) != kEmpty && At(xa, xb) == At(ya, yb);
    }
    bool Holds(int a, int b, char token) const { return Inside(a, b) && At(a, b) == token; }

  private:
    const PositionRecord& board_;
    int r_, c_;
};

// Number of the thirteen pattern checks that pass at landing cell (r, c).
int PassedChecks(const PositionRecord& board, int r, int c, char enemy) {
    const Around n(board, r, c);
    int passed = 0;
    auto check = [&](bool applies, int xa, int xb, int ya, int yb, bool conditions) {
        if (applies && n.Pair(xa, xb, ya, yb) && conditions) ++passed;
    };
    // Each condition is evaluated whether or not its check applies; every
    // cell it reads is tested against the grid first, so that is harmless.
    check(c >= 3, 0, -1, 0, -2,
          n.Empty(0, -3) || n.Holds(0, -1, enemy) || (c <= 5 && n.Empty(0, 1)));
    check(c <= 3, 0, 1, 0, 2, n.Empty(0, 3) || n.Holds(0, 1, enemy) || (c >= 1 && n.Empty(0, -1)));
    check(c >= 2 && c <= 4, 0, -1, 0, 1, n.Empty(0, -2) || n.Empty(0, 2) || n.Holds(0, -1, enemy));
    check(r >= 3 && c >= 3, -1, -1, -2, -2, n.Empty(-3, -3) || n.Holds(-1, -1, enemy));
    check(r >= 3 && c <= 3, -1, 1, -2, 2,
          n.Empty(-3, 3) || n.Holds(-1, 1, enemy) || (r <= 4 && c >= 1 && n.Empty(1, -1)));
    check(r >= 3 && c >= 2 && c <= 4, -1, -1, -2, -2, n.Empty(1, 1) || n.Holds(-1, -1, enemy));
    check(r <= 3, 1, 0, 2, 0, n.Empty(3, 0) || n.Holds(1, 0, enemy) || (r >= 1 && n.Empty(-1, 0)));
    check(r <= 3 && c >= 3, 1, -1, 2, -2,
          n.Empty(3, -3) || n.Holds(1, -1, enemy) || (c <= 5 && r >= 1 && n.Empty(-1, 1)));
    check(r <= 3 && c <= 3, 1, 1, 2, 2,
          n.Empty(3, 3) || n.Holds(1, 1, enemy) || (c >= 1 && r >= 1 && n.Empty(-1, -1)));
    check(r <= 3 && c >= 2 && c <= 4, 1, -1, -1, 1,
          n.Empty(2, -2) || n.Empty(-2, 2) || n.Holds(1, -1, enemy));
    check(r >= 3 && c >= 3, -1, -1, -2, -2,
          n.Empty(-3, -3) || n.Holds(-1, -1, enemy) || (c <= 5 && r <= 4 && n.Empty(1, 1)));
    check(r >= 3 && c <= 3, -1, 1, -2, 2,
          n.Empty(-3, 3) || n.Holds(-1, 1, enemy) || (c >= 1 && r <= 4 && n.Empty(1, -1)));
    check(r >= 3 && c >= 2 && c <= 4, 1, -1, -1, 1,
          n.Empty(2, -2) || n.Empty(-2, 2) || n.Holds(1, -1, enemy));
    return passed;
}

}  // namespace

std::int32_t RankedColumn(const LearningPlayer& side, const PositionRecord& board, int k) {
    std::array<std::int32_t, kColumns> score{};
    std::array<std::int32_t, kColumns> order{0, 1, 2, 3, 4, 5, 6};
    for (int c = 0; c < kColumns; ++c) {
        const int r = LandingRow(board, c);
        if (r < 0) continue;  // a full column scores 0
        const std::int32_t w = CellWeights[static_cast<std::size_t>(CellIndex(r, c))];
        score[static_cast<std::size_t>(c)] =
            w * (1 + 3 * PassedChecks(board, r, c, side.enemy_token));
    }
    for (std::size_t i = 0; i < kColumns; ++i) {
        for (std::size_t j = i + 1; j < kColumns; ++j) {
            if (score[i] < score[j]) {
                std::swap(score[i], score[j]);
                std::swap(order[i], order[j]);
            }
        }
    }
    if (k < 0) k = 0;
    if (k >= kColumns) k = kColumns - 1;
    return order[static_cast<std::size_t>(k)];
}

std::int32_t AvoidLosingMove(const LearningPlayer& side, const PositionRecord& board,
                             std::int32_t auxiliaire, RandomSource& random) {
    constexpr int kTries = 50;
    int tries = 0;
    int rank = 0;
    std::int32_t col = 0;
    for (;;) {
        if (auxiliaire != 0) {
            do {
                if (rank > 6) rank = 0;
                col = RankedColumn(side, board, rank);
                ++rank;
                ++tries;
            } while (LandingRow(board, col) < 0 && tries < kTries);
        } else {
            do {
                col = random.DrawMod(kColumns);
                ++tries;
            } while (LandingRow(board, col) < 0 && tries < kTries);
        }
        const int row = LandingRow(board, col);
        bool losing = false;
        if (row >= 0) {
            PositionRecord copy = board;
            copy.cells[CellIndex(row, col)] = side.own_token;
            losing = FindWinningColumn(side.enemy_token, copy) != -1;
        }
        if (!(losing && tries < kTries)) break;
    }
    if (tries < kTries) return col;
    for (int c = 0; c < kColumns - 1; ++c) {
        if (LandingRow(board, c) >= 0) return c;
    }
    return kColumns - 1;
}

}  // namespace tholex
