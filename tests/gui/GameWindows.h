#pragma once

#include <QCoreApplication>
#include <QTest>

#include <memory>

#include "GuiFixture.h"
#include "app/MainWindow.h"
#include "app/Windows.h"
#include "game/Game.h"
#include "platform/LinkOpener.h"

namespace tholex::testing {

// The play folder, the game and its four windows, with a fake for every
// prompt: what each window test starts from. A test's own fixture adds the
// helpers it reads best with.
struct GameWindows {
    PlayFolder folder;
    FakePrompts prompts;
    DesktopLinkOpener links;
    Game game;
    int endRequests = 0;
    std::unique_ptr<MainWindow> window;
    OtherWindows others;

    // The main window runs the start-up steps; the other three are created
    // after it, hidden, as the program does.
    void Create() {
        window = std::make_unique<MainWindow>(game, prompts, [this] { ++endRequests; });
        others = CreateOtherWindows(game, prompts, links, *window);
    }
    void Show() {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCoreApplication::processEvents();
    }
    void Start() {
        Create();
        Show();
    }
};

}  // namespace tholex::testing
