// Fuzzes the reading of presets and of the configuration. The input is a
// preset file: both sides read their section from it, and what they read must
// survive a write to a fresh file and a read back. The same input then serves
// as the global file and as every level's preset file, so that the stored
// level picks the file the configuration is read from; what the configuration
// read must survive its save and a load in a fresh table.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "config/Config.h"
#include "game/Game.h"
#include "learning/ExperienceFile.h"
#include "learning/Learning.h"
#include "learning/LearningPlayer.h"
#include "learning/MoveChoice.h"
#include "learning/Presets.h"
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

// The configuration and both sides' settings, as the table holds them.
struct Loaded {
    std::int32_t level;
    std::int32_t whoStarts;
    std::int32_t temporisation;
    bool autoreset;
    std::string pictures[4];
    PlayerParameters machine;
    PlayerParameters trainer;
    std::string machineFile;
    std::string trainerFile;
    bool operator==(const Loaded&) const = default;
};

// The configuration read of start-up, on a table with its start-up defaults.
void LoadAsAtStartUp(Game& game) {
    game.TakeStartDefaults();
    game.LoadGlobalConfig();
}

Loaded LoadInFreshTable() {
    Game game;
    LoadAsAtStartUp(game);
    const ConfigState& c = game.Config();
    THOLEX_FUZZ_CHECK(c.ConfigFile == FromCurrentDirectory(LevelPresetSuffix(c.LevelIndex)));
    return Loaded{c.LevelIndex,
                  c.WhoStarts,
                  c.Temporisation,
                  game.Controls().Checked(CheckBox::Autoraz),
                  {c.FlashPicture, c.GridPicture, c.MachineTokenPicture, c.PlayerTokenPicture},
                  GetParameters(game.Match().Side(SideId::Machine)),
                  GetParameters(game.Match().Side(SideId::Trainer)),
                  game.Match().Side(SideId::Machine).avatar,
                  game.Match().Side(SideId::Trainer).avatar};
}

void CheckConfiguration(const std::uint8_t* data, std::size_t size) {
    testing::WriteBytes("tholex.ini", data, size);
    for (const Level& level : kLevels) {
        const std::string_view folder = level.folder;
        testing::WriteBytes("skinz/" + std::string(folder) + "/tholex.ini", data, size);
    }
    const Loaded first = LoadInFreshTable();

    Game game;
    LoadAsAtStartUp(game);
    try {
        game.SaveGlobalConfig();
    } catch (const IniWriteError&) {
        return;  // a value that cannot be stored as it stands
    }
    THOLEX_FUZZ_CHECK(LoadInFreshTable() == first);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    testing::EnterWorkFolder();
    for (const Level& level : kLevels) {
        const std::string_view folder = level.folder;
        std::filesystem::create_directories("skinz/" + std::string(folder));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    testing::WriteBytes("fuzz.ini", data, size);
    CheckRoundTrip(kMachineToken, kPersonToken);
    CheckRoundTrip(kPersonToken, kMachineToken);
    CheckConfiguration(data, size);
    return 0;
}
