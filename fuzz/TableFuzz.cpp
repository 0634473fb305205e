// Fuzzes the game table: a level preset and an experience file for each side
// come from the input, then a sequence of the person's actions (clicks on
// the columns, the machine's and the trainer's moves, new games, autoplay
// and its timers, the level control). After every action the live board
// holds only empty cells and the two tokens, stacked from the bottom; at the
// quit, what each side learnt is saved record for record.

#include <fuzzer/FuzzedDataProvider.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "TableActions.h"
#include "config/Config.h"
#include "game/ExperienceService.h"
#include "game/Game.h"
#include "learning/ExperienceFile.h"
#include "learning/Learning.h"
#include "learning/LearningPlayer.h"
#include "learning/MoveChoice.h"
#include "learning/Presets.h"
#include "platform/FolderLock.h"
#include "platform/IniFile.h"

using namespace tholex;

namespace {

void CheckBoard(const PositionRecord& board) {
    for (int c = 0; c < kColumns; ++c) {
        bool seenEmpty = false;
        for (int r = kRows - 1; r >= 0; --r) {
            const char cell = board.cells[CellIndex(r, c)];
            THOLEX_FUZZ_CHECK(cell == kEmpty || cell == kMachineToken || cell == kPersonToken);
            if (cell == kEmpty) seenEmpty = true;
            THOLEX_FUZZ_CHECK(cell == kEmpty || !seenEmpty);  // no token floats
        }
    }
}

void CheckSaved(const LearningPlayer& side) {
    LearningPlayer reloaded{};
    InitPlayer(reloaded, kMachineToken, kPersonToken, side.avatar);
    LoadExperience(reloaded);
    const auto saved = reloaded.experience.Entries();
    const auto inMemory = side.experience.Entries();
    THOLEX_FUZZ_CHECK(saved.size() == inMemory.size());
    for (std::size_t i = 0; i < saved.size(); ++i)
        THOLEX_FUZZ_CHECK(SameBytes(saved[i], inMemory[i]));
}

// The session saves both experience files where the preset's "avatar" keys
// point, and a fuzzed path could name any file of the machine (the fuzzers
// may run as root). Lines that could hold such a key are dropped, so the
// sides keep their default files in the work folder.
std::string WithoutAvatarKeys(const std::string& preset) {
    std::string kept;
    std::size_t start = 0;
    while (start <= preset.size()) {
        std::size_t end = preset.find('\n', start);
        if (end == std::string::npos) end = preset.size();
        std::string line = preset.substr(start, end - start);
        std::string lower = line;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower.find("avatar") == std::string::npos) kept += line + "\n";
        start = end + 1;
    }
    return kept;
}

// The folder of the level a fresh global file selects.
const std::string kLevelFolder = "skinz/" + std::string(LevelOf(0).folder);

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    testing::EnterWorkFolder();
    std::filesystem::create_directories(kLevelFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string preset = WithoutAvatarKeys(input.ConsumeRandomLengthString(1500));
    const std::string machineFile = input.ConsumeRandomLengthString(3000);
    const std::string trainerFile = input.ConsumeRandomLengthString(1000);
    const auto seed = input.ConsumeIntegral<std::uint32_t>();
    // What stands where the lock file goes: nothing, a plain file, a hard
    // link to a file of the person's, or a symbolic link to it.
    const auto lockKind = input.ConsumeIntegral<std::uint8_t>() % 4;
    // The level folder's preset names the two experience files.
    testing::WriteBytes("tholex.ini", "", 0);
    testing::WriteBytes(kLevelFolder + "/tholex.ini", preset.data(), preset.size());
    testing::WriteBytes("new.npm", machineFile.data(), machineFile.size());
    testing::WriteBytes("new.npc", trainerFile.data(), trainerFile.size());

    const std::string precious = "precious notes\n";
    std::filesystem::remove("tholex.lock");
    testing::WriteBytes("precious.txt", precious.data(), precious.size());
    if (lockKind == 1) testing::WriteBytes("tholex.lock", "4242\n", 5);
    if (lockKind == 2) std::filesystem::create_hard_link("precious.txt", "tholex.lock");
    if (lockKind == 3) std::filesystem::create_symlink("precious.txt", "tholex.lock");
    FolderLockAttempt lock = TryLockFolder(".");
    THOLEX_FUZZ_CHECK(lockKind < 2 ? lock.outcome == FolderLockAttempt::Outcome::Acquired
                                   : lock.outcome == FolderLockAttempt::Outcome::Failed);

    Game game;
    game.Start(seed);
    // A file that is not an experience file stays as it is.
    std::string foreign[2];
    const SideId ids[2] = {SideId::Machine, SideId::Trainer};
    for (int i = 0; i < 2; ++i) {
        if (game.Files().Origin(ids[i]).foreign)
            foreign[i] = testing::ReadBytes(game.Files().Origin(ids[i]).path);
    }
    CheckBoard(game.Match().State().Board);
    for (int step = 0; step < 600 && input.remaining_bytes() > 0; ++step) {
        // Stays at the level whose folder exists, or no level at all.
        testing::PlayTableAction(game, input.ConsumeIntegral<std::uint8_t>(),
                                 testing::LevelChanges::On);
        CheckBoard(game.Match().State().Board);
    }
    try {
        game.Quit();
    } catch (const IniWriteError&) {
        // A level without a folder: the configuration cannot be written.
    }
    for (int i = 0; i < 2; ++i) {
        const LearningPlayer& side = game.Match().Side(ids[i]);
        std::error_code error;
        if (!std::filesystem::is_regular_file(side.avatar, error)) continue;
        if (game.Files().Origin(ids[i]).foreign) {
            THOLEX_FUZZ_CHECK(testing::ReadBytes(side.avatar) == foreign[i]);
        } else {
            CheckSaved(side);
        }
    }
    lock.lock.Release();
    THOLEX_FUZZ_CHECK(testing::ReadBytes("precious.txt") == precious);
    return 0;
}
