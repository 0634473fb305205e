#pragma once

#include <QIcon>

namespace tholex {

// The sizes the build draws the game's icon in (":/icons/<size>.png").
inline constexpr int kGameIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The game's icon in all of those sizes, from the program's own resources.
QIcon GameIcon();

// Gives every window of the program the game's icon, made before or after:
// the main window, the dialogs, the message boxes and the file choosers.
void UseGameIcon();

}  // namespace tholex
