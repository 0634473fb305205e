#pragma once

// The values a depth-limited search gives the positions at its depth limit.

#include <cstdint>

#include "search/Position.h"

namespace tholex::search {

// The heuristic leaf value for the side to move: each line of four cells that
// holds no token of the opponent scores 2 when two of its cells are the side's
// and 10 when three are; the opponent's lines count the same, negated. So a
// position is worth the threats each side can still complete, three in a line
// far more than two, and lines that are already blocked count for nobody. It
// is computed for the 69 lines at once, four directions by bit shifts.
std::int32_t LeafValue(const Position& position);

// The leaf value that also knows the threats: the open lines of LeafValue,
// plus each side's empty cells that would complete a line of its own, by
// their rows. Which side fills a column's cell in the end follows the rows'
// parity: the side that moved first gets the odd rows (1, 3, 5 from the
// bottom) and the second the even ones, so a threat on its side's own parity
// is worth far more than one on the other's. Only the lowest useful threat of
// a side in a column counts fully (the cells above it wait for it), a threat
// right above one of the opponent's is worth nothing (the opponent's comes
// first), and two threats of a side one above the other cannot both be
// stopped. Far below a decided score, as LeafValue.
std::int32_t ThreatLeafValue(const Position& position);

// Which leaf value a search uses.
enum class Leaf : std::uint8_t {
    Lines,    // LeafValue
    Threats,  // ThreatLeafValue
};

}  // namespace tholex::search
