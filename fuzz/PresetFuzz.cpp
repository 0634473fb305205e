// Fuzzes the reading of presets: the input is a preset file; both sides read
// their section from it, and what they read must survive a write to a fresh
// file and a read back.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "learning/LearningPlayer.h"
#include "platform/IniFile.h"

using namespace tholex;

namespace {

void CheckRoundTrip(char own, char enemy) {
    LearningPlayer side{};
    InitPlayer(side, own, enemy, "start.npm");
    ReadPreset(side, "fuzz.ini");

    std::remove("copy.ini");
    try {
        WritePreset(side, "copy.ini");
    } catch (const IniWriteError&) {
        // Refused (a value that would break the line structure): nothing to
        // read back, but the read itself must have been safe.
        return;
    }
    LearningPlayer copy{};
    InitPlayer(copy, own, enemy, "other.npm");
    SetParameters(copy, PlayerParameters{-5, -5, -5, -5, -5, -5, -5, -5, -5});
    ReadPreset(copy, "copy.ini");
    THOLEX_FUZZ_CHECK(GetParameters(copy) == GetParameters(side));
    THOLEX_FUZZ_CHECK(copy.avatar == side.avatar);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::EnterWorkFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteBytes("fuzz.ini", data, size);
    CheckRoundTrip(kMachineToken, kPersonToken);
    CheckRoundTrip(kPersonToken, kMachineToken);
    return 0;
}
