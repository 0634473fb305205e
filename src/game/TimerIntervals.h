#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tholex {

// The period of a timer that runs factor times slower than the temporisation,
// saturated to the int32 range instead of overflowing for an absurd stored
// temporisation.
inline std::int32_t ScaledInterval(std::int32_t temporisation, int factor) {
    const std::int64_t v = static_cast<std::int64_t>(temporisation) * factor;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace tholex
