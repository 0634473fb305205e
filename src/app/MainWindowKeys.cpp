#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <functional>

#include "app/MainWindow.h"
#include "dialogs/AccessibleBoard.h"
#include "dialogs/AccessibleFaces.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/ReviewWindow.h"
#include "game/Game.h"

// The keys of the board and the right-click menu that tells them: they act
// on the board's cursor and press the window's buttons, whatever control has
// the focus.

namespace tholex {

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (BoardKey(*event)) {
        event->accept();
        return;
    }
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
// How long a popup menu takes to settle on the screen, in milliseconds.
constexpr int kMenuSettles = 150;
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
    ReadMenuKeys(menu);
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
    // Opened by a key, the menu lights its first command, which a screen
    // reader then tells: once the window system has told the window's
    // activation that the popup brings, which would speak over it.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        QTimer::singleShot(kMenuSettles, &menu, [&menu] {
            for (QAction* action : menu.actions()) {
                if (action->isEnabled() && !action->isSeparator()) {
                    menu.setActiveAction(action);
                    return;
                }
            }
        });
    }
    menu.exec(event->globalPos());
    event->accept();
}

// --- The board's keys ---
//
// They are read from the key events themselves, after Qt's accessibility
// bridge has offered each press to a screen reader, which keeps its own
// (the keypad's Enter, its digits, Insert with a key): a shortcut would take
// the press before the bridge sees it. A filter on every control of the
// window reads them before the control with the focus does, so that they act
// whatever has the focus.

void MainWindow::ConnectBoardKeys() {
    for (QWidget* control : findChildren<QWidget*>()) control->installEventFilter(this);
}

bool MainWindow::BoardKey(const QKeyEvent& event) {
    // The keypad's keys act as the main keyboard's ones.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const int key = event.key();
    std::function<void()> action;
    if (modifiers == Qt::ControlModifier && key == Qt::Key_Z) {
        action = [this] { TakeBack(); };
    } else if (modifiers != Qt::NoModifier) {
        return false;
    } else if (key >= Qt::Key_1 && key <= Qt::Key_7) {
        action = [this, column = key - Qt::Key_1] { Press(ColumnButton(column)); };
    } else {
        switch (key) {
            case Qt::Key_Left:
                action = [this] { MoveCursor(-1); };
                break;
            case Qt::Key_Right:
                action = [this] { MoveCursor(1); };
                break;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                action = [this] { NewGameByKey(); };
                break;
            case Qt::Key_H:
                action = [this] { Hint(); };
                break;
            case Qt::Key_F1:
                action = [this] { ShowHelp(); };
                break;
            case Qt::Key_F2:
                action = [this] { Press(Control::Skins); };
                break;
            case Qt::Key_F3:
                action = [this] { Press(Control::About); };
                break;
            default:
                return false;
        }
    }
    // An edit that can be typed into keeps its own keys (the window has none).
    auto* edit = qobject_cast<QLineEdit*>(focusWidget());
    if (ended_ || (edit != nullptr && !edit->isReadOnly())) return false;
    // A held key acts once.
    if (!event.isAutoRepeat()) action();
    return true;
}

void MainWindow::Press(Control button) {
    auto* widget = ControlAs<QPushButton>(button);
    if (widget->isEnabled()) widget->click();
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
    // The lit column's button, which tells its free cells: the focus and the
    // cursor agree, so Space drops there whether the board or the button
    // takes it. Once the game is over the buttons are off, and the next game
    // is one key away.
    QPushButton* column = columns_[cursor_];
    if (column->isEnabled()) {
        column->setFocus(Qt::OtherFocusReason);
        return;
    }
    auto* reset = ControlAs<QPushButton>(Control::ResetGame);
    if (reset->isEnabled()) reset->setFocus(Qt::OtherFocusReason);
}

}  // namespace tholex
