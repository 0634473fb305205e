#pragma once

// The one way a test reaches the table's state for writing: for the states
// that no sequence of operations reaches in a test's time (a board one move
// from a line, a score of 41, a side with a given base). Reading goes through
// the table's own const accessors.

#include <string>

#include "game/Game.h"

namespace tholex {

class GameTestPeer {
  public:
    static GameState& State(Game& game) { return game.state_; }
    static ConfigState& Config(Game& game) { return game.config_; }
    static RandomSource& Random(Game& game) { return game.random_; }
    static std::string& StartFolder(Game& game) { return game.startFolder_; }
};

}  // namespace tholex
