#pragma once

// What a search or the solver knows of a position: proved won, lost or drawn,
// or only estimated.

#include <cstdint>

namespace tholex::search {

// What a search proves, or estimates, of a position or a move.
enum class Outcome : std::uint8_t {
    Win,        // the side wins by force, its last move `plies` plies ahead
    Loss,       // the opponent wins by force, at best `plies` plies ahead
    Draw,       // every line ends in a full board within the depth
    Heuristic,  // nothing proved within the depth: `heuristic` is the estimate
};

struct Value {
    Outcome outcome = Outcome::Heuristic;
    std::int32_t plies = 0;      // Win and Loss: plies until the winning move, counted from here
    std::int32_t heuristic = 0;  // Heuristic: the leaf values backed up; 0 otherwise

    bool IsProved() const { return outcome != Outcome::Heuristic; }
    bool operator==(const Value&) const = default;
};

}  // namespace tholex::search
