// Creation, shut-down and the buttons that open the other windows.

#include <ctime>

#include "config/Config.h"
#include "game/Board.h"
#include "game/Game.h"

namespace tholex {

void Game::FormCreate(std::optional<std::uint32_t> seed) {
    config.StartDir = CurrentDirectory();
    // The only seeding of the run: every random choice draws from here on.
    random.Seed(seed ? *seed : static_cast<std::uint32_t>(std::time(nullptr)));
    SetText(TextBox::Info, "");
    // What the configuration falls back on.
    config.WhoStarts = 2;
    config.Temporisation = 250;
    state.StartDirBuffer = config.StartDir;
    ClearBoard(state.Board);
    InitPlayer(state.TrainerSide, kPersonToken, kMachineToken, "new.npc");
    InitPlayer(state.MachineSide, kMachineToken, kPersonToken, "new.npm");
    LoadGlobalConfig();
    // Selecting the stored level runs the level change once when it differs
    // from the selection; it is then applied directly once more. The games
    // these start are replaced below, once the experience is loaded.
    SetBoxLevelIndex(config.LevelIndex);
    BoxLevelClick();
    // Each from the file its side names after the presets were read.
    LoadExperience(state.TrainerSide);
    LoadExperience(state.MachineSide);
    NewGame();
    UpdateAutoResetTimer();
}

void Game::Button1Click() {
    StopTimer(TimerId::Timer1);
    StopTimer(TimerId::Timer2);
    SaveBothExperiences();
    SaveGlobalConfig();
}

void Game::FormClose() {
    // Timer3 stops too, so that no tick reaches the table once it is closed.
    StopTimer(TimerId::Timer1);
    StopTimer(TimerId::Timer2);
    StopTimer(TimerId::Timer3);
    SaveBothExperiences();
    SaveGlobalConfig();
}

void Game::LeaveAutoplay() {
    StopTimer(TimerId::Timer1);
    StopTimer(TimerId::Timer2);
    StopTimer(TimerId::Timer3);
    // Each box whose state changes runs its handler; leaving autoplay saves
    // both experience files.
    SetChecked(CheckBox::Autoformation, false);
    SetChecked(CheckBox::Autoraz, false);
}

void Game::ButtonReglageClick() {
    LeaveAutoplay();
    view_->ShowDialog(Dialog::Settings);
    SetTimerIntervalsFromTemporisation();
    // The game under way is abandoned, without learning.
    NewGame();
    UpdateAutoResetTimer();
}

void Game::ButtonSkinClick() {
    LeaveAutoplay();
    view_->ShowDialog(Dialog::Skins);
    NewGame();
    UpdateAutoResetTimer();
}

void Game::Button4Click() {
    view_->ShowDialog(Dialog::About);
}

void Game::FormShow() {
    view_->DrawTokens(state.Board, config.MachineTokenPicture, config.PlayerTokenPicture);
    view_->DrawGrid(config.GridPicture);
}

void Game::FormPaint() {
    view_->DrawGrid(config.GridPicture);
    view_->DrawTokens(state.Board, config.MachineTokenPicture, config.PlayerTokenPicture);
}

}  // namespace tholex
