#include "app/Windows.h"

#include "app/MainWindow.h"
#include "dialogs/AboutBox.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/SettingsDialog.h"
#include "dialogs/SkinsDialog.h"

namespace tholex {

OtherWindows CreateOtherWindows(Game& game, UserPrompts& prompts, LinkOpener& links,
                                MainWindow& mainWindow) {
    OtherWindows windows;
    // The settings dialog's "skins" button only shows the skins dialog.
    windows.settings = new SettingsDialog(
        game, prompts, [&mainWindow] { mainWindow.ShowDialog(Dialog::Skins); }, &mainWindow);
    auto* skins = new SkinsDialog(game, prompts, &mainWindow);
    // One box for one broken picture, whether the board or the preview
    // met it.
    skins->UsePictureReporter(mainWindow.PictureReports());
    windows.skins = skins;
    windows.about = new AboutBox(links, &mainWindow);
    mainWindow.SetDialogs(windows.settings, windows.skins, windows.about);
    // The help is no window of the table's: F1 shows it.
    auto* help = new HelpWindow(game, prompts, &mainWindow);
    help->hide();
    mainWindow.SetHelpWindow(help);
    return windows;
}

}  // namespace tholex
