#include "game/Board.h"

#include "search/BoardRules.h"

#include <functional>

namespace tholex {

namespace {

struct LineDirection {
    int dr;
    int dc;
};

// The five lines tested from a cell, in the order they are tested. A line
// rising to the right is met first at its upper end (down-left), where the
// scan stops, so the up-right test never finds a line of tokens.
constexpr LineDirection kLineDirections[] = {
    {1, 0},   // downwards
    {0, 1},   // to the right
    {1, 1},   // down and right
    {-1, 1},  // up and right
    {1, -1},  // down and left
};

}  // namespace

void ClearBoard(PositionRecord& board) {
    board.cells.fill(kEmpty);
}

int DropRow(PositionRecord& board, std::int32_t column) {
    board.column = column;
    if (board.column > 5) board.column = 6;
    if (board.column < 1) board.column = 0;
    return LandingRow(board, column);
}

char ScanLines(const PositionRecord& board,
               const std::function<void(int r1, int c1, int r2, int c2)>& flash) {
    const BitBoard machine = TokenBits(kMachineToken, board);
    const BitBoard person = TokenBits(kPersonToken, board);
    // Most calls come after a move that made no line: without a line of
    // either token the scan could neither flash nor find a winner.
    if (!HasLine(machine) && !HasLine(person)) return kEmpty;
    // The cells in reading order; the first that starts a line of its token
    // gives the winner and ends the scan.
    char result = kEmpty;
    for (int r = 0; r < kRows && result == kEmpty; ++r) {
        for (int c = 0; c < kColumns && result == kEmpty; ++c) {
            const char v = board.cells[CellIndex(r, c)];
            if (v != kMachineToken && v != kPersonToken) continue;
            const BitBoard tokens = v == kMachineToken ? machine : person;
            // Every line of the cell is tested, so two lines that start at
            // the same cell are both flashed.
            for (const LineDirection& d : kLineDirections) {
                if (!HoldsLineFrom(tokens, r, c, d.dr, d.dc)) continue;
                result = v;
                flash(r, c, r + d.dr, c + d.dc);
            }
        }
    }
    return result;
}

}  // namespace tholex
