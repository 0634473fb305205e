#pragma once

// The person's actions at the table, each picked by one byte: what the fuzz
// target of the table reads from its input and the robustness tests draw at
// random, so that both drive the table the same way. For programs that link
// the table.

#include <cstdint>

#include "game/Game.h"
#include "search/PositionRecord.h"

namespace tholex::testing {

// Whether an action may also change the level control (to level 0 or to no
// level): only where the folders of those levels are laid out as a session
// expects.
enum class LevelChanges : std::uint8_t { Off, On };

// One action: a click on a column (a third of the bytes, the column from the
// byte), the machine's or the trainer's move, a new game, autoplay or the
// automatic reset switched, the level control, or one tick of each timer.
inline void PlayTableAction(Game& game, std::uint8_t action, LevelChanges levels) {
    switch (action % 12) {
        case 0:
        case 1:
        case 2:
        case 3:
            game.Match().PersonMove(action / 12 % kColumns);
            break;
        case 4:
            game.Match().MachineMove();
            break;
        case 5:
            game.Match().TrainerMove();
            break;
        case 6:
            game.Match().NewGame();
            break;
        case 7:
            game.SetChecked(CheckBox::Autoformation,
                            !game.Controls().Checked(CheckBox::Autoformation));
            break;
        case 8:
            game.SetChecked(CheckBox::Autoraz, !game.Controls().Checked(CheckBox::Autoraz));
            break;
        case 9:
            if (levels == LevelChanges::On) {
                game.SelectLevelItem(action & 0x10 ? -1 : 0);
                break;
            }
            [[fallthrough]];
        default:
            game.Match().Tick(TimerId::TrainerMove);
            game.Match().Tick(TimerId::MachineMove);
            game.Match().Tick(TimerId::AutoReset);
            break;
    }
}

}  // namespace tholex::testing
