#include "app/Windows.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/MainWindow.h"

// Each dialog joins the program as soon as its header exists; until then a
// plain window with its caption stands in for it.
#if __has_include("dialogs/SettingsDialog.h")
#include "dialogs/SettingsDialog.h"
#define THOLEX_HAVE_SETTINGS_DIALOG 1
#endif
#if __has_include("dialogs/SkinsDialog.h")
#include "dialogs/SkinsDialog.h"
#define THOLEX_HAVE_SKINS_DIALOG 1
#endif
#if __has_include("dialogs/AboutBox.h")
#include "dialogs/AboutBox.h"
#define THOLEX_HAVE_ABOUT_BOX 1
#endif

namespace tholex {

namespace {

[[maybe_unused]] QWidget* StandIn(const char* objectName, const char* caption, QWidget* owner) {
    auto* window = new QWidget(owner, Qt::Window);
    window->setObjectName(QString::fromLatin1(objectName));
    window->setWindowTitle(QString::fromLatin1(caption));
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(new QLabel(QString::fromLatin1(caption), window));
    window->resize(240, 80);
    return window;
}

}  // namespace

OtherWindows CreateOtherWindows(Game& game, UserPrompts& prompts, LinkOpener& links,
                                MainWindow& form1) {
    OtherWindows windows;
#ifdef THOLEX_HAVE_SETTINGS_DIALOG
    // The settings dialog's "skins" button only shows the skins dialog.
    windows.settings = new SettingsDialog(
        game, prompts, [&form1] { form1.ShowDialog(Dialog::Skins); }, &form1);
#else
    windows.settings = StandIn("Form2", "Reglages", &form1);
#endif
#ifdef THOLEX_HAVE_SKINS_DIALOG
    windows.skins = new SkinsDialog(game, prompts, &form1);
#else
    windows.skins = StandIn("Form3", "Skins", &form1);
#endif
#ifdef THOLEX_HAVE_ABOUT_BOX
    windows.about = new AboutBox(links, &form1);
#else
    windows.about = StandIn("AboutBox", "A propos de ce logiciel", &form1);
#endif
    (void)game;
    (void)prompts;
    (void)links;
    form1.SetDialogs(windows.settings, windows.skins, windows.about);
    return windows;
}

}  // namespace tholex
