#include "dialogs/SettingsDialog.h"
#include "dialogs/SettingsDialogParts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <utility>

#include "dialogs/SettingsPathLabel.h"
#include "game/Game.h"
#include "learning/ExperienceFile.h"
#include "learning/Learning.h"
#include "platform/Assert.h"
#include "platform/IniFile.h"
#include "platform/UserPrompts.h"

// The sides' controls filled from the table and applied to it, and the
// window's own handlers.

namespace tholex {

using namespace settings_dialog;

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

    snapshots_[static_cast<int>(Side::Machine)] = GetParameters(game_.Side(SideId::Machine));
    snapshots_[static_cast<int>(Side::Trainer)] = GetParameters(game_.Side(SideId::Trainer));
    ShowSide(Side::Trainer);
    ShowSide(Side::Machine);
    labelConf_->SetPath(FromPath(config.ConfigFile));
}

void SettingsDialog::ShowSide(Side side) {
    SideControls& c = ControlsOf(side);
    const PlayerParameters& p = snapshots_[static_cast<int>(side)];
    // Each bar clamps the value; its rule rewrites the edit when it moves, and
    // the edit is written here as well, so that text typed into an edit beside
    // a bar that does not move goes too.
    c.force->setValue(p.filtrechoix);
    c.vForce->setText(QString::number(8 - c.force->value()));
    c.bridexp->setValue(p.improvisation);
    c.vBridexp->setText(QString::number(c.bridexp->value()));
    c.tent->setValue(p.mincoup);
    c.vTent->setText(QString::number(c.tent->value()));
    c.echec->setValue(p.maxratio);
    c.vEchec->setText(QString::number(c.echec->value() * 10));
    c.prof->setValue(p.profondeur);
    c.vProf->setText(QString::number(c.prof->value()));

    // The deny box before the auxiliary box: its rule may uncheck and disable
    // the auxiliary box, which then takes its own stored state.
    c.apprendre->setChecked(p.apprentissage != 0);
    c.gagnant->setChecked(p.massacre != 0);
    c.antiLines->setChecked(p.anti_enemi_lines != 0);
    c.couperdant->setChecked(p.antiperdant != 0);
    c.ia->setChecked(p.auxiliaire != 0);
    c.file->SetPath(FromPath(ExperienceFileName(game_.Side(side))));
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
    const SideControls& c = ControlsOf(side);
    PlayerParameters& p = snapshots_[static_cast<int>(side)];
    p.maxratio = c.echec->value();
    p.mincoup = c.tent->value();
    p.improvisation = c.bridexp->value();
    p.filtrechoix = c.force->value();
    p.profondeur = c.prof->value();
    // A checked box counts also while it is disabled.
    p.massacre = c.gagnant->isChecked() ? 1 : 0;
    p.apprentissage = c.apprendre->isChecked() ? 1 : 0;
    p.anti_enemi_lines = c.antiLines->isChecked() ? 1 : 0;
    p.antiperdant = c.couperdant->isChecked() ? 1 : 0;
    p.auxiliaire = c.ia->isChecked() ? 1 : 0;

    game_.SetSideParameters(side, p);
    if (fileCommandDone_) {
        game_.SetSideExperienceFileName(side, ToPath(c.file->text()));
        SaveConfigKeepingError();
        game_.ClearSideHistory(side);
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
            }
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
    game_.NewGame();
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
