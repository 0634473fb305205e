#pragma once

#include <QWidget>

class QString;

namespace tholex {

class Game;
class LinkOpener;
class MainWindow;
class UserPrompts;

// The application's title: the caption of its message boxes, in the
// person's language once the catalogue is installed.
inline constexpr const char* kApplicationTitle =
    QT_TRANSLATE_NOOP("tholex::Application", "tholex puissance 4 de l'inconnu");

// The three other windows of the program: the settings dialog, the skins
// dialog and the About box.
struct OtherWindows {
    QWidget* settings = nullptr;
    QWidget* skins = nullptr;
    QWidget* about = nullptr;
};

// Creates Form2, Form3 and the About box, in this order, hidden, as windows
// of their own owned by mainWindow, and hands them to it. The game, the prompts
// and the link opener outlive them.
OtherWindows CreateOtherWindows(Game& game, UserPrompts& prompts, LinkOpener& links,
                                MainWindow& mainWindow);

}  // namespace tholex
