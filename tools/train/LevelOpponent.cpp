#include "LevelOpponent.h"

#include "config/Levels.h"
#include "game/Landing.h"
#include "learning/Presets.h"

namespace tholex::train {

LevelOpponent::LevelOpponent(std::int32_t levelIndex, std::uint32_t seed)
    : side_(std::make_unique<LearningPlayer>()) {
    // Read as the machine's section, then given the tokens of the side it
    // plays at each move.
    InitPlayer(*side_, kMachineToken, kPersonToken, "");
    ReadPreset(*side_, LevelFilesOf(levelIndex).preset);
    side_->parameters.apprentissage = 0;
    // The game's source is seeded with the same number in an evaluation, and
    // both are the same generator: a level against itself would otherwise
    // make the machine's very draws.
    random_.Seed(seed ^ 0x5bd1e995u);
}

LevelOpponent::~LevelOpponent() = default;

int LevelOpponent::ChooseColumn(const PositionRecord& board, char own) {
    side_->own_token = own;
    side_->enemy_token = own == kMachineToken ? kPersonToken : kMachineToken;
    return LandingFor(*side_, board, random_, lookAhead_).column;
}

}  // namespace tholex::train
