#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

#include "app/MainWindow.h"
#include "game/Game.h"

// What each control of the window does. A control's signal follows from its
// kind: a button's or box's click, a radio group's item click, a timer's
// tick. Once the run has ended nothing reaches the table.

namespace tholex {

namespace {

// The moves: afterwards the focus is back on the board's cursor, never on a
// button (a move disables the column buttons, and the focus would otherwise
// go on to the next control).
constexpr bool IsMove(Control control) {
    return (control >= Control::Column1 && control <= Control::Column7) ||
           control == Control::ResetGame || control == Control::MachinePlays ||
           control == Control::Suggestion;
}

}  // namespace

std::function<void()> MainWindow::OperationOf(Control control) {
    const auto run = [this](void (Match::*operation)()) {
        return [this, operation] { (game_.Match().*operation)(); };
    };
    const auto open = [this](Dialog dialog) { return [this, dialog] { game_.Open(dialog); }; };
    const auto tick = [this](TimerId timer) {
        return [this, timer] { game_.Match().Tick(timer); };
    };
    const auto check = [this](CheckBox id, const QCheckBox* box) {
        return [this, id, box] { game_.SetChecked(id, box->isChecked()); };
    };
    if (control >= Control::Column1 && control <= Control::Column7) {
        const int column = IndexOf(control) - IndexOf(Control::Column1);
        return [this, column] { game_.Match().PersonMove(column); };
    }
    switch (control) {
        case Control::Quit:
            return [this] { EndRun(true); };
        case Control::ResetGame:
            return run(&Match::NewGame);
        case Control::MachinePlays:
            return run(&Match::MachineMove);
        case Control::Suggestion:
            return run(&Match::TrainerMove);
        case Control::Setup:
            return open(Dialog::Settings);
        case Control::Skins:
            return open(Dialog::Skins);
        case Control::About:
            return open(Dialog::About);
        case Control::ResetScores:
            return run(&Match::ResetScores);
        case Control::Autoplay:
            return check(CheckBox::Autoformation, autoformation_);
        case Control::AutoReset:
            return check(CheckBox::Autoraz, autoraz_);
        case Control::Level:
            return [this] {
                game_.SelectLevelItem(levelItems_->checkedId());
                LevelIndexChanged(game_.Controls().SelectedLevelItem());
            };
        case Control::TrainerTimer:
            return tick(TimerId::TrainerMove);
        case Control::MachineTimer:
            return tick(TimerId::MachineMove);
        case Control::AutoResetTimer:
            return tick(TimerId::AutoReset);
        default:
            return {};  // the number boxes, the captions and the markers only show
    }
}

std::function<void()> MainWindow::Guarded(Control control, std::function<void()> operation) {
    const bool move = IsMove(control);
    return [this, move, operation = std::move(operation)] {
        // Nor while the table is in the middle of a step that shows its
        // progress. A check box has already turned itself: it shows the
        // table's state again.
        if (ended_ || InOperation()) {
            SyncCheckBoxes();
            return;
        }
        QWidget* before = focusWidget();
        const bool onBoard = before == nullptr || before == this ||
                             std::find(columns_.begin(), columns_.end(), before) != columns_.end();
        operation();
        // Whatever the operation started or ended, the boxes tell it.
        SyncCheckBoxes();
        if (!ended_ && (move || onBoard)) FocusBoard();
    };
}

void MainWindow::ConnectControls() {
    for (int i = 0; i < kControlCount; ++i) {
        const auto control = static_cast<Control>(i);
        std::function<void()> operation = OperationOf(control);
        if (!operation) continue;
        const auto guarded = Guarded(control, std::move(operation));
        QObject* object = controls_[i];
        if (auto* timer = qobject_cast<QTimer*>(object)) {
            connect(timer, &QTimer::timeout, this, guarded);
        } else if (auto* group = qobject_cast<QGroupBox*>(object)) {
            connect(group->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly),
                    &QButtonGroup::idClicked, this, guarded);
        } else {
            connect(qobject_cast<QAbstractButton*>(object), &QAbstractButton::clicked, this,
                    guarded);
        }
    }
}

}  // namespace tholex
