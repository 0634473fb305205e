// The program entry: the application, the main window and the three other
// windows, then the event loop. It takes no arguments and always ends with
// exit code 0.

#include <QStyleFactory>

#include <exception>

#include "app/Application.h"
#include "app/Catalogues.h"
#include "app/MainWindow.h"
#include "app/Windows.h"
#include "game/Game.h"
#include "platform/LinkOpener.h"
#include "platform/UserPrompts.h"

int main(int argc, char** argv) {
    tholex::DesktopPrompts prompts;
    tholex::DesktopLinkOpener links;
    tholex::Application app(argc, argv, prompts);
    // The person's language, picked once at start: the windows take their
    // captions when they are made.
    const tholex::Catalogues catalogues(tholex::SystemCatalogueLanguage());
    // The application's title names it in message boxes. It is not set as
    // the display name, which the desktop would append to every caption.
    QApplication::setApplicationName(
        QCoreApplication::translate("tholex::Application", tholex::kApplicationTitle));
    QApplication::setDesktopFileName(QStringLiteral("tholex"));
    // One look on every desktop, the one the window's layout is made for.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(style);
    }
    try {
        tholex::Game game;
        tholex::MainWindow form1(game, prompts);
        tholex::CreateOtherWindows(game, prompts, links, form1);
        form1.show();
        QApplication::exec();
    } catch (const std::exception& error) {
        prompts.ShowMessage(nullptr, QString::fromStdString(error.what()));
    } catch (...) {
        prompts.ShowMessage(nullptr,
                            QCoreApplication::translate("tholex::Application", "Unexpected error"));
    }
    return 0;
}
