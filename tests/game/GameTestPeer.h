#pragma once

// The one way a test reaches the table's state for writing: for the states
// that no sequence of operations reaches in a test's time (a board one move
// from a line, a score of 41, a side with a given base), and the steps the
// operations run inside (the win test, the controls' and timers' writers).
// Reading goes through the table's own const accessors.

#include <cstdint>
#include <string>

#include "game/ExperienceService.h"
#include "game/Game.h"
#include "game/PersonResults.h"
#include "game/TableControls.h"

namespace tholex {

class GameTestPeer {
  public:
    static GameState& State(Game& game) { return game.match_.state_; }
    static ConfigState& Config(Game& game) { return game.config_; }
    static RandomSource& Random(Game& game) { return game.match_.random_; }
    static LearningPlayer& Side(Game& game, SideId side) { return game.match_.MutableSide(side); }
    static std::string& StartFolder(Game& game) { return game.startFolder_; }

    // The controls' writers, which the operations run inside.
    static TableControls& Controls(Game& game) { return game.controls_; }
    static char FindWinner(Game& game, PositionRecord& board) {
        return game.match_.FindWinner(board);
    }
    static void EnableColumns(Game& game) { game.controls_.EnableColumns(); }
    static void DisableColumns(Game& game) { game.controls_.DisableColumns(); }
    static void StartTimer(Game& game, TimerId timer) { game.controls_.StartTimer(timer); }
    static void StopTimer(Game& game, TimerId timer) { game.controls_.StopTimer(timer); }
    static void SetTimerInterval(Game& game, TimerId timer, std::int32_t milliseconds) {
        game.controls_.SetTimerInterval(timer, milliseconds);
    }
    static void UpdateAutoResetTimer(Game& game) { game.UpdateAutoResetTimer(); }
    static bool MachineStarts(Game& game) { return game.match_.MachineStarts(); }
    static void LoadSideExperience(Game& game, SideId side) {
        game.files_->LoadSideExperience(side);
    }
};

}  // namespace tholex
