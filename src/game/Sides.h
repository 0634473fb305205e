#pragma once

#include <cstdint>

namespace tholex {

// The two sides that the table plays: the machine, and the trainer that
// plays for the person in autoplay and gives the hints.
enum class SideId : std::uint8_t { Machine, Trainer };

}  // namespace tholex
