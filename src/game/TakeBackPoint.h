#pragma once

#include <cstddef>
#include <cstdint>

#include "game/Messages.h"
#include "search/PositionRecord.h"

namespace tholex {

// What a take-back returns to: the state before a '#' was dropped.
struct TakeBackPoint {
    PositionRecord board;
    std::int32_t machineOwn = 0;
    std::int32_t machineOpponent = 0;
    std::int32_t trainerOwn = 0;
    std::int32_t trainerOpponent = 0;
    Message info = Message::Empty;
    bool columnsEnabled = true;
    int markerColumn = -1;
    std::size_t playedMoves = 0;
};

}  // namespace tholex
