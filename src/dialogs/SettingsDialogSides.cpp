#include "dialogs/SettingsDialog.h"
#include "dialogs/SettingsDialogParts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QSlider>

#include <algorithm>
#include <array>

#include "dialogs/SettingsPathLabel.h"
#include "game/Game.h"
#include "platform/Assert.h"

// The sides' controls found by their option rows, filled from the table and
// applied to it, and the window's own handlers.

namespace tholex {

using namespace settings_dialog;

// --- The options' controls, by the option's row ---

QSlider* SettingsDialog::BarOf(Side side, std::int32_t PlayerParameters::*field) const {
    return qobject_cast<QSlider*>(ControlOfOption(side, field, false));
}

QLineEdit* SettingsDialog::EditOf(Side side, std::int32_t PlayerParameters::*field) const {
    return qobject_cast<QLineEdit*>(ControlOfOption(side, field, true));
}

QCheckBox* SettingsDialog::BoxOf(Side side, std::int32_t PlayerParameters::*field) const {
    return qobject_cast<QCheckBox*>(ControlOfOption(side, field, false));
}

QWidget* SettingsDialog::ControlOfOption(Side side, std::int32_t PlayerParameters::*field,
                                         bool edit) const {
    const SideOption* option = SideOptionOf(field);
    THOLEX_ASSERT(option != nullptr);
    const auto index = static_cast<std::size_t>(option - kSideOptions);
    QWidget* control = options_[static_cast<int>(side)][index][edit ? 1 : 0];
    THOLEX_ASSERT(control != nullptr);
    return control;
}

// --- Operations on the controls ---

const PlayerParameters& SettingsDialog::ParameterSnapshot(Side side) const {
    return snapshots_[static_cast<int>(side)];
}

void SettingsDialog::LoadControls() {
    const ConfigState& config = game_.Config();
    // A value the program writes is taken at once, as the person's would be
    // on leaving the edit.
    vTemp_->setText(QString::number(config.Temporisation));
    TemporisationTyped();
    temporisation_->setValue(config.Temporisation);

    const int item = std::clamp(config.WhoStarts, -1, 4);
    if (item < 0) {
        // An exclusive group cannot uncheck its last checked item.
        whoStarts_->setExclusive(false);
        for (QAbstractButton* button : whoStarts_->buttons()) button->setChecked(false);
        whoStarts_->setExclusive(true);
    } else {
        whoStarts_->button(item)->setChecked(true);
    }

    snapshots_[static_cast<int>(Side::Machine)] =
        GetParameters(game_.Match().Side(SideId::Machine));
    snapshots_[static_cast<int>(Side::Trainer)] =
        GetParameters(game_.Match().Side(SideId::Trainer));
    ShowSide(Side::Trainer);
    ShowSide(Side::Machine);
    labelConf_->SetPath(FromPath(config.ConfigFile));
}

void SettingsDialog::ShowSide(Side side) {
    const PlayerParameters& p = snapshots_[static_cast<int>(side)];
    // Each bar clamps the value; its rule rewrites the edit when it moves, and
    // the edit is written here as well, so that text typed into an edit beside
    // a bar that does not move goes too. The deny box comes before the
    // auxiliary box in the options' order: its rule may uncheck and disable
    // the auxiliary box, which then takes its own stored state.
    for (const SideOption& option : kSideOptions) {
        const std::int32_t value = ValueOf(p, option);
        if (option.control == OptionControl::None) continue;  // the presets' only
        if (option.control == OptionControl::Check) {
            BoxOf(side, option.key.integer)->setChecked(value != 0);
        } else {
            BarOf(side, option.key.integer)->setValue(value);
            ShowBarValue(side, option.key.integer);
        }
    }
    ControlsOf(side).file->SetPath(FromPath(ExperienceFileName(game_.Match().Side(side))));
}

void SettingsDialog::CommitTypedValues() {
    // A value typed and not yet taken (the edit still has the focus, as
    // when "&OK" is pressed with its key) is taken before anything reads
    // the bars.
    for (const EditCommit& commit : commits_) {
        if (commit.edit->isModified()) commit.operation();
    }
}

void SettingsDialog::ApplySide(Side side) {
    CommitTypedValues();
    PlayerParameters& p = snapshots_[static_cast<int>(side)];
    for (const SideOption& option : kSideOptions) {
        // An option the dialog does not show keeps the side's value.
        if (option.control == OptionControl::None) continue;
        // A checked box counts also while it is disabled.
        ValueOf(p, option) = option.control == OptionControl::Check
                                 ? (BoxOf(side, option.key.integer)->isChecked() ? 1 : 0)
                                 : BarOf(side, option.key.integer)->value();
    }
    game_.Match().Sides().SetSideParameters(side, p);
    if (fileCommandDone_) {
        game_.Match().Sides().SetSideExperienceFileName(side,
                                                        ToPath(ControlsOf(side).file->text()));
        SaveConfigKeepingError();
        game_.Match().Sides().ClearSideHistory(side);
    }
}

void SettingsDialog::ApplySettings() {
    CommitTypedValues();
    game_.SetWhoStarts(whoStarts_->checkedId());  // -1 when no item is selected
    game_.SetTemporisation(temporisation_->value());
    game_.UseConfigFile(ToPath(labelConf_->text()));
    ApplySide(Side::Machine);
    ApplySide(Side::Trainer);
}

// --- Window handlers ---

bool SettingsDialog::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::WindowActivate:
            if (openPrompts_ > 0 || lostFocusToPrompt_) {
                lostFocusToPrompt_ = false;  // back from a prompt of ours
            } else {
                ReloadOnActivation();
                FocusCheckedChoice();
            }
            break;
        case QEvent::Show:
            FocusCheckedChoice();
            break;
        case QEvent::WindowDeactivate:
            if (openPrompts_ > 0) lostFocusToPrompt_ = true;
            break;
        case QEvent::Hide:
            lostFocusToPrompt_ = false;
            break;
        default:
            break;
    }
    return QDialog::event(event);
}

void SettingsDialog::ReloadOnActivation() {
    LoadControls();
}

void SettingsDialog::Accept() {
    ApplySettings();
    game_.Match().NewGame();
    ReportIniError();
    hide();
}

void SettingsDialog::Cancel() {
    LoadControls();
    hide();
}

void SettingsDialog::reject() {
    Cancel();
}

void SettingsDialog::OpenSkins() {
    if (showSkins_) showSkins_();
}

}  // namespace tholex
