#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "BoardRows.h"
#include "learning/ExperienceFile.h"
#include "learning/Learning.h"
#include "learning/LearningPlayer.h"
#include "learning/MoveChoice.h"
#include "learning/Presets.h"
#include "search/PositionRecord.h"

namespace tholex::testing {

inline std::string EncodeRecords(const std::vector<PositionRecord>& records) {
    std::string bytes(records.size() * kRecordSize, '\0');
    for (std::size_t i = 0; i < records.size(); ++i) {
        EncodeRecord(
            records[i],
            std::span<std::uint8_t, kRecordSize>(
                reinterpret_cast<std::uint8_t*>(bytes.data()) + i * kRecordSize, kRecordSize));
    }
    return bytes;
}

// A record of random bytes, as a foreign file holds.
inline PositionRecord RandomBytes(std::mt19937_64& rng) {
    std::array<std::uint8_t, kRecordSize> bytes;
    for (auto& b : bytes) b = static_cast<std::uint8_t>(rng());
    return DecodeRecord(std::span<const std::uint8_t, kRecordSize>(bytes));
}

inline LearningPlayer MachineSide() {
    LearningPlayer side{};
    InitPlayer(side, kMachineToken, kPersonToken, "new.npm");
    return side;
}

}  // namespace tholex::testing
