#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string_view>
#include <utility>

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

// The row of an option by its preset key; a key of no row ends the test
// program, since a misspelt key would leave its value unchecked.
inline std::size_t IndexOfKey(std::string_view key) {
    for (std::size_t i = 0; i < kSideOptionCount; ++i) {
        if (kSideOptions[i].key.key == key) return i;
    }
    std::abort();
}

// A side's options named by their preset keys, every other option 0, so
// that a new row of the table moves no value of a test.
inline OptionValues ValuesByKey(
    std::initializer_list<std::pair<std::string_view, std::int32_t>> values) {
    OptionValues result{};
    for (const auto& [key, value] : values) result[IndexOfKey(key)] = value;
    return result;
}

}  // namespace tholex::testing
