#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>
#include <functional>

#include "app/MainWindow.h"
#include "dialogs/AccessibleBoard.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/ReviewWindow.h"
#include "game/Game.h"

// The keys of the board and the right-click menu that tells them: they act
// on the board's cursor and press the window's buttons, whatever control has
// the focus.

namespace tholex {

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Space on the board drops at the cursor; on a button reached with Tab
    // the button takes it itself.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        DropAtCursor();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

namespace {
// The command of the menu that opens the review of the game just played.
constexpr const char* kReviewCommand = QT_TRANSLATE_NOOP("tholex::MainWindow", "Review the game");
}  // namespace

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    // The board's commands and their keys, so that a person can find them.
    // They share the window's context: "A propos" reads as its button does.
    const auto tr = [](const char* text) {
        return QCoreApplication::translate("tholex::MainWindow", text);
    };
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("BoardMenu"));
    const auto add = [&](const char* text, const char* key, auto handler, bool enabled = true) {
        QAction* action = menu.addAction(tr(text) + QLatin1Char('\t') + tr(key));
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, handler);
    };
    add(
        QT_TRANSLATE_NOOP("tholex::MainWindow", "Drop a token in the lit column"),
        QT_TRANSLATE_NOOP("tholex::MainWindow", "Space"), [this] { DropAtCursor(); },
        columns_[cursor_]->isEnabled());
    add(QT_TRANSLATE_NOOP("tholex::MainWindow", "Hint"),
        QT_TRANSLATE_NOOP("tholex::MainWindow", "H"), [this] { Hint(); });
    add(
        QT_TRANSLATE_NOOP("tholex::MainWindow", "Take back"),
        QT_TRANSLATE_NOOP("tholex::MainWindow", "Ctrl+Z"), [this] { TakeBack(); },
        game_.Match().CanTakeBack());
    add(QT_TRANSLATE_NOOP("tholex::MainWindow", "New game"),
        QT_TRANSLATE_NOOP("tholex::MainWindow", "Enter"), [this] { NewGameByKey(); });
    QAction* review =
        menu.addAction(QCoreApplication::translate("tholex::MainWindow", kReviewCommand));
    review->setObjectName(QStringLiteral("ReviewAction"));
    review->setEnabled(CanReviewGame(game_));
    connect(review, &QAction::triggered, this, [this] { OpenReviewWindow(game_, this); });
    menu.addSeparator();
    add(QT_TRANSLATE_NOOP("tholex::MainWindow", "Help"),
        QT_TRANSLATE_NOOP("tholex::MainWindow", "F1"), [this] { ShowHelp(); });
    add(QT_TRANSLATE_NOOP("tholex::MainWindow", "Skins"),
        QT_TRANSLATE_NOOP("tholex::MainWindow", "F2"), [this] { Press(Control::Skins); });
    add(QT_TRANSLATE_NOOP("tholex::MainWindow", "A propos"),
        QT_TRANSLATE_NOOP("tholex::MainWindow", "F3"), [this] { Press(Control::About); });
    menu.exec(event->globalPos());
    event->accept();
}

// --- The board's keys ---

void MainWindow::ConnectBoardKeys() {
    // Window-wide keys: they act whatever control has the focus. An edit
    // that can be typed into would keep its own keys (the window has none).
    struct Key {
        QList<QKeySequence> keys;
        std::function<void()> action;
    };
    const Key keys[] = {
        {{QKeySequence(Qt::Key_Left)}, [this] { MoveCursor(-1); }},
        {{QKeySequence(Qt::Key_Right)}, [this] { MoveCursor(1); }},
        {{QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter),
          QKeySequence(Qt::KeypadModifier | Qt::Key_Enter)},
         [this] { NewGameByKey(); }},
        {{QKeySequence(Qt::Key_H)}, [this] { Hint(); }},
        {{QKeySequence(Qt::CTRL | Qt::Key_Z)}, [this] { TakeBack(); }},
        {{QKeySequence(Qt::Key_F1)}, [this] { ShowHelp(); }},
        {{QKeySequence(Qt::Key_F2)}, [this] { Press(Control::Skins); }},
        {{QKeySequence(Qt::Key_F3)}, [this] { Press(Control::About); }},
    };
    for (const Key& key : keys) {
        auto* shortcut = new QShortcut(this);
        shortcut->setKeys(key.keys);
        shortcut->setAutoRepeat(false);
        connect(shortcut, &QShortcut::activated, this, [this, action = key.action] {
            auto* edit = qobject_cast<QLineEdit*>(focusWidget());
            if (ended_ || (edit != nullptr && !edit->isReadOnly())) return;
            action();
        });
    }
}

void MainWindow::Press(Control button) {
    auto* widget = ControlAs<QPushButton>(button);
    if (widget->isEnabled()) widget->click();
}

void MainWindow::ConnectColumnKeys() {
    // The keys 1 to 7 press the column buttons, only while they are enabled.
    for (int i = 0; i < kColumns; ++i) {
        auto* key = new QShortcut(this);
        key->setKeys(
            {QKeySequence(Qt::Key_1 + i), QKeySequence(Qt::KeypadModifier | (Qt::Key_1 + i))});
        key->setAutoRepeat(false);
        connect(key, &QShortcut::activated, this, [this, i] { Press(ColumnButton(i)); });
    }
}

void MainWindow::MoveCursor(int step) {
    cursor_ = std::clamp(cursor_ + step, 0, kColumns - 1);
    ShowCursor();
    FocusBoard();
}

void MainWindow::DropAtCursor() {
    if (ended_) return;
    Press(ColumnButton(cursor_));
    FocusBoard();
}

void MainWindow::NewGameByKey() {
    // Enter presses "&Reset game", whatever button has the focus.
    Press(Control::ResetGame);
    FocusBoard();
}

void MainWindow::TakeBack() {
    if (game_.Match().TakeBack()) accessible_->MovesTakenBack();
    FocusBoard();
}

void MainWindow::Hint() {
    game_.Match().ShowHint();
}

void MainWindow::ShowHelp() {
    if (help_ == nullptr) return;
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void MainWindow::FocusBoard() {
    setFocus(Qt::OtherFocusReason);
}

}  // namespace tholex
