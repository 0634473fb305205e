#pragma once

#include <cstdint>
#include <functional>

#include "search/PositionRecord.h"

namespace tholex {

// Sets the 42 cells to empty; column and counters are kept.
void ClearBoard(PositionRecord& board);

// The row a token dropped in the column lands in, -1 when the column is full.
// Stores the column, forced into 0..6, into board.column. A column outside
// 0..6 lands nowhere (-1), so no caller ever writes outside the 42 cells.
int DropRow(PositionRecord& board, std::int32_t column);

// The token whose line the scan meets first, or ' ': the cells in reading
// order, every line tested from a holding cell told to flash (r1, c1 its
// first cell, r2, c2 the next); the scan stops after the first holding cell.
char ScanLines(const PositionRecord& board,
               const std::function<void(int r1, int c1, int r2, int c2)>& flash);

}  // namespace tholex
