#pragma once

#include <array>
#include <cstdint>

#include "learning/LearningPlayer.h"
#include "learning/SideOptions.h"

namespace tholex::testing {

// A side's options in the order of kSideOptions.
using OptionValues = std::array<std::int32_t, kSideOptionCount>;

// The side's options, walked through the table; SideOptionsTest checks that
// each row names its own field.
inline OptionValues FieldsOf(const LearningPlayer& side) {
    OptionValues values{};
    for (std::size_t i = 0; i < kSideOptionCount; ++i) {
        values[i] = ValueOf(side.parameters, kSideOptions[i]);
    }
    return values;
}

inline void SetFields(LearningPlayer& side, const OptionValues& values) {
    for (std::size_t i = 0; i < kSideOptionCount; ++i) {
        ValueOf(side.parameters, kSideOptions[i]) = values[i];
    }
}

}  // namespace tholex::testing
