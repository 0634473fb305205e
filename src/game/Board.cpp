#include "game/Board.h"

namespace tholex {

void ClearBoard(PositionRecord& board) {
    board.cells.fill(kEmpty);
}

int DropRow(PositionRecord& board, std::int32_t column) {
    board.column = column;
    if (board.column > 5) board.column = 6;
    if (board.column < 1) board.column = 0;
    if (column < 0 || column >= kColumns) return -1;
    for (int row = kRows - 1; row >= 0; --row) {
        if (board.cells[CellIndex(row, column)] == kEmpty) return row;
    }
    return -1;
}

bool BoardFull(const PositionRecord& board) {
    for (char cell : board.cells) {
        if (cell == kEmpty) return false;
    }
    return true;
}

}  // namespace tholex
