// Fuzzes the experience loader and everything that then works on the loaded
// base: the move choice on positions of the base, learning a game whose moves
// are entries of the base (so every counter a file can hold goes through the
// updates), and a save with a reload of the result.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "learning/ExperienceFile.h"
#include "learning/Learning.h"
#include "learning/LearningPlayer.h"
#include "learning/MoveChoice.h"
#include "learning/Presets.h"
#include "learning/RandomSource.h"
#include "search/PositionRecord.h"

using namespace tholex;

namespace {

// Side parameters taken from the input's last bytes: they reach every branch
// of the choice (filter, improvisation, both tactics) and of the removal rule.
void SetParametersFrom(LearningPlayer& side, const std::uint8_t* data, std::size_t size) {
    auto byte = [&](std::size_t back) -> std::int32_t {
        return size > back ? static_cast<std::int8_t>(data[size - 1 - back]) : 0;
    };
    const std::int32_t flags = byte(0);
    SetParameters(side, PlayerParameters{byte(1), byte(2), byte(3), byte(4), flags & 1, 1,
                                         flags & 2, flags & 4, flags & 8});
}

void CheckChoices(const LearningPlayer& side, const PositionRecord& board, RandomSource& random) {
    for (int i = 0; i < 3; ++i) {
        const std::int32_t column = ChooseMove(side, board, random);
        THOLEX_FUZZ_CHECK(column >= 0 && column < kColumns);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    testing::EnterWorkFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    testing::WriteBytes("fuzz.npm", data, size);

    LearningPlayer side{};
    InitPlayer(side, kMachineToken, kPersonToken, "fuzz.npm");
    SetParametersFrom(side, data, size);
    LoadExperience(side);

    // All complete records but the last are entries; a partial tail is dropped.
    const std::size_t records = size / kRecordSize;
    const std::size_t expected = records == 0 ? 0 : records - 1;
    THOLEX_FUZZ_CHECK(static_cast<std::size_t>(side.experience.Count()) == expected);

    const std::vector<PositionRecord> entries = side.experience.Entries();
    RandomSource random;
    random.Seed(size);

    CheckChoices(side, EmptyPosition(), random);
    for (std::size_t i = 0; i < entries.size() && i < 8; ++i) {
        PositionRecord board = entries[i];
        CheckChoices(side, board, random);
    }

    // Games whose moves are the base's own entries, taken in turn by the side
    // and its opponent. The side's match their entries; the opponent's have
    // their tokens swapped by the learning, so they mostly make new ones.
    // Several games, so that removals pile up.
    for (std::size_t game = 0; game < 4 && !entries.empty(); ++game) {
        ClearHistory(side);
        for (std::size_t i = 0; i < entries.size() && i < 2 * kHistorySize; ++i) {
            const std::size_t at = (game * 2 * kHistorySize + i) % entries.size();
            PositionRecord position = entries[at];
            if (i % 2 == 0) {
                RecordOwnMove(side, position, entries[at].column);
            } else {
                RecordOpponentMove(side, position, entries[at].column);
            }
        }
        const char winner = ((size >> game) & 1) != 0 ? kMachineToken : kPersonToken;
        const std::int32_t before = side.experience.Count();
        LearnGame(side, winner);
        THOLEX_FUZZ_CHECK(side.experience.Count() <= before + 2 * kHistorySize);
        CheckChoices(side, entries[game % entries.size()], random);
    }
    if (size % 7 == 3) {
        ResetExperience(side);
        THOLEX_FUZZ_CHECK(side.experience.Count() == 1);
    }

    // The learnt base survives a save and a reload record for record.
    SaveExperience(side, "saved.npm");
    const std::string saved = testing::ReadBytes("saved.npm");
    THOLEX_FUZZ_CHECK(saved.size() ==
                      (static_cast<std::size_t>(side.experience.Count()) + 1) * kRecordSize);
    LearningPlayer reloaded{};
    InitPlayer(reloaded, kMachineToken, kPersonToken, "saved.npm");
    LoadExperience(reloaded);
    const std::vector<PositionRecord> before = side.experience.Entries();
    const std::vector<PositionRecord> after = reloaded.experience.Entries();
    THOLEX_FUZZ_CHECK(before.size() == after.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        THOLEX_FUZZ_CHECK(SameBytes(before[i], after[i]));
    return 0;
}
