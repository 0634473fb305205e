#include "dialogs/SettingsDialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>

#include <utility>

#include "game/Game.h"
#include "platform/UserPrompts.h"

// The settings dialog's making and end. Its controls are made from the
// tables of SettingsDialogLayout.cpp, wired in SettingsDialogWiring.cpp; the
// sides' controls are filled and applied in SettingsDialogSides.cpp and the
// file commands run in SettingsDialogFiles.cpp.

namespace tholex {

SettingsDialog::SettingsDialog(Game& game, UserPrompts& prompts, std::function<void()> showSkins,
                               QWidget* parent)
    : QDialog(parent), game_(game), prompts_(prompts), showSkins_(std::move(showSkins)) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Reglages"));
    setModal(false);
    setFixedSize(648, 538);
    // The window has a fixed size: its text has a fixed size in pixels too,
    // so that every caption fits whatever the desktop's font size and DPI.
    QFont compact = font();
    compact.setPixelSize(TextPixels());
    setFont(compact);
    BuildControls();
    ConnectRules();
    for (QLineEdit* edit : findChildren<QLineEdit*>()) edit->installEventFilter(this);
    // The controls take the state the main window has set up.
    LoadControls();
}

void SettingsDialog::FocusCheckedChoice() {
    // The dialog opens on the checked choice of who starts, where the
    // arrows of the choices leave the focus, not on the first one; a
    // listener hears the choice in force.
    QWidget* focus = focusWidget();
    const QList<QAbstractButton*> choices = whoStarts_->buttons();
    if (focus != nullptr && !choices.contains(focus)) return;
    if (QAbstractButton* checked = whoStarts_->checkedButton(); checked != nullptr) {
        checked->setFocus(Qt::OtherFocusReason);
    }
}

SettingsDialog::~SettingsDialog() {
    // The edits lose the focus while the dialog is taken down: taking their
    // value then would reach a dialog that is no longer there.
    for (const EditCommit& commit : commits_) {
        disconnect(commit.edit, nullptr, this, nullptr);
        commit.edit->removeEventFilter(this);
    }
}

}  // namespace tholex
