// The level change of the level control.

#include <string>

#include "config/Config.h"
#include "game/Game.h"
#include "learning/Presets.h"

namespace tholex {

void Game::ChangeLevel() {
    const std::string dir = CurrentDirectory();
    config.LevelIndex = SelectedLevelItem();
    const std::string folder = dir + LocalSuffix(LevelTable(config.LevelIndex).folderSuffix);
    // The level always takes its folder's own pictures; nothing tests that
    // the files exist (a missing picture is reported where it is drawn).
    config.FlashPicture = folder + "flash.bmp";
    config.GridPicture = folder + "trame.bmp";
    config.MachineTokenPicture = folder + "jetonj.bmp";
    config.PlayerTokenPicture = folder + "jetonr.bmp";
    config.ConfigFile = folder + "tholex.ini";
    // A missing preset file leaves both sides as they were. The experience
    // bases in memory stay: they are saved under the names then in effect.
    ReadPreset(state.MachineSide, config.ConfigFile);
    ReadPreset(state.TrainerSide, config.ConfigFile);
    NewGame();
    UpdateAutoResetTimer();
}

}  // namespace tholex
