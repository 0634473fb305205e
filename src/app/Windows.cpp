#include "app/Windows.h"

#include "app/MainWindow.h"
#include "dialogs/AboutBox.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/SettingsDialog.h"
#include "dialogs/SkinsDialog.h"

namespace tholex {

OtherWindows CreateOtherWindows(Game& game, UserPrompts& prompts, LinkOpener& links,
                                MainWindow& form1) {
    OtherWindows windows;
    // The settings dialog's "skins" button only shows the skins dialog.
    windows.settings = new SettingsDialog(
        game, prompts, [&form1] { form1.ShowDialog(Dialog::Skins); }, &form1);
    auto* skins = new SkinsDialog(game, prompts, &form1);
    // One box for one broken picture, whether the board or the preview
    // met it.
    skins->UsePictureReporter(form1.PictureReports());
    windows.skins = skins;
    windows.about = new AboutBox(links, &form1);
    form1.SetDialogs(windows.settings, windows.skins, windows.about);
    // The help is no window of the table's: F1 shows it.
    auto* help = new HelpWindow(game, prompts, &form1);
    help->hide();
    form1.SetHelpWindow(help);
    return windows;
}

}  // namespace tholex
