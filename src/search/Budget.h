#pragma once

// Searches are limited by the positions they visit, never by time, so that a
// seeded run makes the same choices on any machine.

#include <cstdint>
#include <limits>

namespace tholex::search {

// A budget that never runs out.
inline constexpr std::uint64_t kNoBudget = std::numeric_limits<std::uint64_t>::max();

}  // namespace tholex::search
