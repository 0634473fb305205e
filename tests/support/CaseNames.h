#pragma once

// Names of the rows of a parameterised test made of their numbers, so that
// `ctest -R` picks a row by what it holds ("Plays11Wins3") rather than by
// the bytes gtest would print of it.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace tholex::testing {

// Each field's label followed by its value; a negative value reads
// "Minus3", since a test name holds letters, digits and underscores only.
inline std::string CaseName(
    std::initializer_list<std::pair<std::string_view, std::int64_t>> fields) {
    std::string name;
    for (const auto& [label, value] : fields) {
        name += label;
        if (value < 0) name += "Minus";
        // The lowest value has no positive twin: its digits come from the
        // unsigned magnitude.
        const std::uint64_t magnitude = value < 0
                                            ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                            : static_cast<std::uint64_t>(value);
        name += std::to_string(magnitude);
    }
    return name;
}

}  // namespace tholex::testing
