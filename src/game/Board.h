#pragma once

#include <cstdint>

#include "search/PositionRecord.h"

namespace tholex {

// Sets the 42 cells to empty; column and counters are kept.
void ClearBoard(PositionRecord& board);

// The row a token dropped in the column lands in, -1 when the column is full.
// Stores the column, forced into 0..6, into board.column. A column outside
// 0..6 lands nowhere (-1), so no caller ever writes outside the 42 cells.
int DropRow(PositionRecord& board, std::int32_t column);

}  // namespace tholex
