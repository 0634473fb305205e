#include "game/Board.h"

#include "search/BoardRules.h"

namespace tholex {

void ClearBoard(PositionRecord& board) {
    board.cells.fill(kEmpty);
}

int DropRow(PositionRecord& board, std::int32_t column) {
    board.column = column;
    if (board.column > 5) board.column = 6;
    if (board.column < 1) board.column = 0;
    return LandingRow(board, column);
}

}  // namespace tholex
