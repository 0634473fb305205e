// Starts the game as the program does (application, folder lock, signals,
// main window, the three other windows), plays a move, opens the settings,
// and quits with "&Quit".
// In the sanitizer build this runs with leak checking on: whatever our code
// allocated must be released by the time the program ends.

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include "TempFolder.h"

#include "app/MainWindow.h"
#include "app/Program.h"
#include "platform/LinkOpener.h"
#include "platform/UserPrompts.h"

namespace {

// Answers every prompt at once, as a person who cancels.
class SilentPrompts final : public tholex::UserPrompts {
  public:
    void ShowMessage(QWidget*, const QString&) override {}
    tholex::Answer Confirm(QWidget*, const QString&) override { return tholex::Answer::Cancel; }
    tholex::Answer Ask(QWidget*, const QString&) override { return tholex::Answer::No; }
    QString OpenFileName(QWidget*, const tholex::FileDialogSpec&) override { return {}; }
    QString SaveFileName(QWidget*, const tholex::FileDialogSpec&) override { return {}; }
    QString OpenPictureName(QWidget*, const QString&) override { return {}; }
};

class NoLinks final : public tholex::LinkOpener {
  public:
    void Open(const QString&) override {}
};

QPushButton* ButtonNamed(QWidget& window, const QString& text) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() == text) return button;
    }
    return nullptr;
}

int Fail(const char* what) {
    std::fprintf(stderr, "start and quit: %s\n", what);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // A fresh play folder, with the generated level folders when the build
    // has them.
    const tholex::testing::CurrentTempFolder folder("startquit");
    std::filesystem::copy(THOLEX_SKINS_DIR, folder.Path() / "skinz",
                          std::filesystem::copy_options::recursive);

    int result = 0;
    {
        SilentPrompts prompts;
        NoLinks links;
        bool quitClicked = false;
        // The program's own run (folder lock, signals, windows), driven from
        // the event loop once the window is shown.
        const int status = tholex::RunProgram(
            argc, argv, prompts, links, [&](tholex::Game&, tholex::MainWindow& mainWindow) {
                QTimer::singleShot(0, &mainWindow, [&] {
                    if (QPushButton* column = ButtonNamed(mainWindow, QStringLiteral("4"))) {
                        QTest::mouseClick(column, Qt::LeftButton);
                    }
                    if (QPushButton* setup = ButtonNamed(mainWindow, QStringLiteral("&Setup"))) {
                        QTest::mouseClick(setup, Qt::LeftButton);
                    }
                    if (QPushButton* quit = ButtonNamed(mainWindow, QStringLiteral("&Quit"))) {
                        quitClicked = true;
                        QTest::mouseClick(quit, Qt::LeftButton);
                    }
                });
                // A program that does not end by itself fails here instead
                // of hanging.
                QTimer::singleShot(60000, qApp, [] { std::_Exit(2); });
            });

        if (status != 0) result = Fail("exit status");
        if (!quitClicked) result = Fail("no \"&Quit\" button");
        // The quit saved both experience files and the configuration.
        for (const char* file : {"new.npm", "new.npc", "tholex.ini"}) {
            if (!std::filesystem::exists(file)) result = Fail(file);
        }
    }
    return result;
}
