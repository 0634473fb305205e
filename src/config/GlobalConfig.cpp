// The global configuration file, who plays first and the autoreset timer.

#include <string>

#include "config/Config.h"
#include "game/Game.h"
#include "game/TimerIntervals.h"
#include "platform/IniFile.h"
#include "learning/Presets.h"

namespace tholex {

namespace {

constexpr const char* kGlobalSection = "global";
constexpr std::string_view kGlobalFileSuffix = "\\tholex.ini";

}  // namespace

void Game::LoadGlobalConfig() {
    // The pictures in use are the defaults of the preset's picture keys.
    const std::string flashDefault = config.FlashPicture;
    const std::string gridDefault = config.GridPicture;
    const std::string machineDefault = config.MachineTokenPicture;
    const std::string playerDefault = config.PlayerTokenPicture;

    const std::string dir = CurrentDirectory();
    {
        const IniFile global(dir + LocalSuffix(kGlobalFileSuffix));
        config.LevelIndex = global.ReadInteger(kGlobalSection, "niveau", 0);
    }
    if (config.ForcedLevel) config.LevelIndex = *config.ForcedLevel;
    // No range test: any index outside the five levels means "normal".
    config.ConfigFile = dir + LocalSuffix(LevelTable(config.LevelIndex).presetSuffix);

    std::string flash;
    std::string grid;
    std::string machineToken;
    std::string playerToken;
    {
        const IniFile preset(config.ConfigFile);
        // Ticking the box runs its click handler when its state changes,
        // before "temps" is read.
        SetChecked(CheckBox::Autoraz, preset.ReadInteger(kGlobalSection, "autoreset", 0) != 0);
        config.WhoStarts = preset.ReadInteger(kGlobalSection, "cas_gagnant", config.WhoStarts);
        config.Temporisation = preset.ReadInteger(kGlobalSection, "temps", config.Temporisation);
        flash = preset.ReadString(kGlobalSection, "flash", flashDefault);
        grid = preset.ReadString(kGlobalSection, "grille", gridDefault);
        machineToken = preset.ReadString(kGlobalSection, "jeton_ordinateur", machineDefault);
        playerToken = preset.ReadString(kGlobalSection, "jeton_joueur", playerDefault);
    }
    // An empty value keeps the picture in use.
    if (!flash.empty()) config.FlashPicture = flash;
    if (!grid.empty()) config.GridPicture = grid;
    if (!machineToken.empty()) config.MachineTokenPicture = machineToken;
    if (!playerToken.empty()) config.PlayerTokenPicture = playerToken;

    ReadPreset(state.MachineSide, config.ConfigFile);
    ReadPreset(state.TrainerSide, config.ConfigFile);
}

void Game::SaveGlobalConfig() {
    const std::string dir = CurrentDirectory();
    // The save always goes to the preset file of the current level, whatever
    // file was in use before.
    config.ConfigFile = dir + LocalSuffix(LevelTable(config.LevelIndex).presetSuffix);
    {
        IniFile global(dir + LocalSuffix(kGlobalFileSuffix));
        global.WriteString(kGlobalSection, "fichier_config", config.ConfigFile);
        global.WriteInteger(kGlobalSection, "niveau", config.LevelIndex);
    }
    {
        // A level folder that does not exist makes the first write throw;
        // nothing after it is written.
        IniFile preset(config.ConfigFile);
        preset.WriteInteger(kGlobalSection, "autoreset", Checked(CheckBox::Autoraz) ? 1 : 0);
        preset.WriteInteger(kGlobalSection, "cas_gagnant", config.WhoStarts);
        preset.WriteInteger(kGlobalSection, "temps", config.Temporisation);
        preset.WriteString(kGlobalSection, "flash", config.FlashPicture);
        preset.WriteString(kGlobalSection, "grille", config.GridPicture);
        preset.WriteString(kGlobalSection, "jeton_ordinateur", config.MachineTokenPicture);
        preset.WriteString(kGlobalSection, "jeton_joueur", config.PlayerTokenPicture);
    }
    WritePreset(state.MachineSide, config.ConfigFile);
    WritePreset(state.TrainerSide, config.ConfigFile);
}

bool Game::MachineStarts() {
    // The generator is drawn only where the decision is left to chance.
    const auto randomOdd = [this] { return (random.Draw() & 1) != 0; };
    bool machineStarts = false;
    switch (config.WhoStarts) {
        case 0:  // "always": the person always starts
            machineStarts = false;
            break;
        case 1:  // "never": the person never starts
            machineStarts = true;
            break;
        case 3:    // "after each victory": the winner of the last game starts
        case 4: {  // "after each defeat": the loser of the last game starts
            const char machineAfter = config.WhoStarts == 3 ? kMachineToken : kPersonToken;
            const char personAfter = config.WhoStarts == 3 ? kPersonToken : kMachineToken;
            if (state.LastWinner == machineAfter) {
                machineStarts = true;
            } else if (state.LastWinner == personAfter) {
                machineStarts = false;
            } else {
                machineStarts = randomOdd();  // no winner last time
            }
            break;
        }
        default:  // 2, "randomize", and any other value
            machineStarts = randomOdd();
            break;
    }
    state.LastWinner = kEmpty;
    return machineStarts;
}

void Game::UpdateAutoResetTimer() {
    StopTimer(TimerId::AutoReset);
    SetTimerInterval(TimerId::AutoReset, ScaledInterval(config.Temporisation, 3));
    if (Checked(CheckBox::Autoraz)) {
        StartTimer(TimerId::AutoReset);
        return;
    }
    // Without autoreset there is no autoplay either; unticking the box runs
    // its handler, which saves both experience files.
    StopTimer(TimerId::AutoReset);
    StopTimer(TimerId::MachineMove);
    StopTimer(TimerId::TrainerMove);
    SetChecked(CheckBox::Autoformation, false);
}

}  // namespace tholex
