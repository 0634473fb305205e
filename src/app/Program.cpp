#include "app/Program.h"

#include <QScopeGuard>
#include <QStyleFactory>

#include <cstdio>
#include <exception>

#include "app/Application.h"
#include "app/Catalogues.h"
#include "app/FileReports.h"
#include "app/GameIcon.h"
#include "app/MainWindow.h"
#include "app/SignalQuit.h"
#include "app/Windows.h"
#include "config/Config.h"
#include "game/Game.h"
#include "platform/UserPrompts.h"

namespace tholex {

std::optional<FolderLock> ClaimPlayFolder(const std::string& folder, UserPrompts& prompts) {
    FolderLockAttempt attempt = TryLockFolder(folder);
    switch (attempt.outcome) {
        case FolderLockAttempt::Outcome::Acquired:
            return std::move(attempt.lock);
        case FolderLockAttempt::Outcome::Failed:
            // Without the lock nothing keeps a second program from saving
            // over this one's files: said, and played all the same.
            std::fprintf(stderr,
                         "tholex: cannot lock the play folder (%s); playing without, so "
                         "another program may write it meanwhile\n",
                         attempt.Why().c_str());
            return FolderLock();
        case FolderLockAttempt::Outcome::Busy:
            break;
    }
    // Both: a launch from a terminal sees stderr, one from the desktop the
    // box.
    const QString message = FolderBusyMessage(folder, attempt.holder);
    std::fprintf(stderr, "tholex: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
    prompts.ShowMessage(nullptr, message);
    return std::nullopt;
}

int RunProgram(int& argc, char** argv, UserPrompts& prompts, LinkOpener& links,
               const ProgramStarted& started) {
    // First of all, before anything can show a box or take time: a signal
    // from here on is kept until it can end the run as "&Quit" does.
    SignalQuit endSignals;
    // Whatever ends the run, a signal after it is absorbed until the exit.
    endSignals.AbsorbUntilExit();
    Application app(argc, argv, prompts);
    endSignals.Listen();
    // The reader goes before the application does.
    const auto stopListening = qScopeGuard([&endSignals] { endSignals.StopListening(); });
    // The person's language, picked once at start: the windows take their
    // captions when they are made.
    const Catalogues catalogues(SystemCatalogueLanguage());
    // The name is the program's and the desktop entry's, the same in every
    // language: the window class that docks match the windows to the entry
    // by. The application's title, in the person's language, names it in
    // the message boxes.
    QApplication::setApplicationName(QStringLiteral("tholex"));
    QApplication::setDesktopFileName(QStringLiteral("tholex"));
    SetMessageBoxTitle(QCoreApplication::translate("tholex::Application", kApplicationTitle));
    UseGameIcon();
    // One look on every desktop, the one the window's layout is made for.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(style);
    }
    // Before the table reads anything; held until the process ends.
    const std::optional<FolderLock> lock = ClaimPlayFolder(CurrentDirectory(), prompts);
    if (!lock) return kFolderBusyExitStatus;
    try {
        Game game;
        MainWindow mainWindow(game, prompts);
        CreateOtherWindows(game, prompts, links, mainWindow);
        endSignals.SetHandler([&mainWindow](int signal) { mainWindow.QuitOnSignal(signal); });
        endSignals.SetBusy([&mainWindow] { return mainWindow.InOperation(); });
        // No signal reaches a window that no longer is.
        const auto noHandler = qScopeGuard([&endSignals] {
            endSignals.SetHandler({});
            endSignals.SetBusy({});
        });
        mainWindow.show();
        if (started) started(game, mainWindow);
        // A signal that came during the start-up ends the run from here.
        endSignals.StartUpDone();
        QApplication::exec();
    } catch (const std::exception& error) {
        prompts.ShowMessage(nullptr, QString::fromStdString(error.what()));
    } catch (...) {
        prompts.ShowMessage(nullptr,
                            QCoreApplication::translate("tholex::Application", "Unexpected error"));
    }
    return 0;
}

}  // namespace tholex
