#pragma once

// A position of the board as the side to move sees it, on the bit board of
// BoardRules.h, with the moves and the line tests the search, the solver, the
// book and the learning sides ask at every position they meet.

#include <array>
#include <bit>
#include <cstdint>

#include "platform/Assert.h"
#include "search/BoardRules.h"
#include "search/PositionRecord.h"

namespace tholex::search {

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

    // The game is over: a side holds a line of four, or the board is full.
    bool IsOver() const { return HasLine(own_) || HasLine(enemy_) || PlayableCells() == 0; }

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

}  // namespace tholex::search
