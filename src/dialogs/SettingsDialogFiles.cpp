#include "dialogs/SettingsDialog.h"
#include "dialogs/SettingsDialogParts.h"

#include <QFileInfo>

#include <array>
#include <utility>

#include "dialogs/SettingsPathLabel.h"
#include "game/Game.h"
#include "learning/ExperienceFile.h"
#include "platform/IniFile.h"
#include "platform/UserPrompts.h"

// The file commands of the settings dialog: experience files and presets,
// through the file dialogs and the overwrite question.

namespace tholex {

using namespace settings_dialog;

// --- File commands ---

FileDialogSpec SettingsDialog::SpecOf(FileDialog dialog) const {
    FileDialogSpec spec;
    switch (dialog) {
        case FileDialog::OpenMac:
        case FileDialog::SaveMac:
            spec.filter = QStringLiteral("npm|*.npm");
            break;
        case FileDialog::OpenCli:
            spec.filter = QStringLiteral("npc|*.npc");
            break;
        case FileDialog::SaveCli:
            spec.filter = QStringLiteral(" npc|*.npc");
            break;
        case FileDialog::OpenConf:
            spec.filter = QStringLiteral("ini|*.ini");
            spec.defaultExtension = QStringLiteral("ini");
            break;
        case FileDialog::SaveConf:
            spec.filter = QStringLiteral("ini|*.ini");
            break;
    }
    spec.folder = FromPath(game_.StartFolder());
    spec.fileName = rememberedNames_[static_cast<int>(dialog)];
    return spec;
}

QString SettingsDialog::RunFileDialog(FileDialog dialog) {
    const FileDialogSpec spec = SpecOf(dialog);
    const bool opens = dialog == FileDialog::OpenMac || dialog == FileDialog::OpenCli ||
                       dialog == FileDialog::OpenConf;
    QString name;
    {
        PromptScope scope(*this);
        name = opens ? prompts_.OpenFileName(this, spec) : prompts_.SaveFileName(this, spec);
    }
    if (!name.isEmpty()) rememberedNames_[static_cast<int>(dialog)] = name;
    return name;
}

QString SettingsDialog::WithExtension(const QString& name, const QString& extension) {
    return name.endsWith(extension, Qt::CaseSensitive) ? name : name + extension;
}

bool SettingsDialog::MayWrite(const QString& path) {
    if (!QFileInfo::exists(path)) return true;
    PromptScope scope(*this);
    return prompts_.Confirm(this, tr("ecraser la base du même nom ?")) == Answer::Yes;
}

void SettingsDialog::SaveConfigKeepingError() {
    if (configSavesHeld_ > 0) {
        // Inside a command that saves the configuration again at its end:
        // the file is written once, with the values then in force.
        configSavePending_ = true;
        return;
    }
    try {
        game_.SaveGlobalConfig();
    } catch (const IniWriteError& error) {
        // One message per command is enough: later failures name the same
        // level file.
        if (!iniError_) iniError_ = QString::fromStdString(error.what());
    }
}

void SettingsDialog::SaveConfigOnce(const std::function<void()>& steps) {
    ++configSavesHeld_;
    steps();
    --configSavesHeld_;
    if (configSavesHeld_ == 0 && std::exchange(configSavePending_, false)) {
        SaveConfigKeepingError();
    }
}

void SettingsDialog::ReportIniError() {
    if (!iniError_) return;
    const QString message = *std::exchange(iniError_, std::nullopt);
    PromptScope scope(*this);
    prompts_.ShowMessage(this, message);
}

bool SettingsDialog::SaveExperienceToChosenFile(Side side, bool resetFirst) {
    const FileDialog dialog = side == Side::Machine ? FileDialog::SaveMac : FileDialog::SaveCli;
    QString name = RunFileDialog(dialog);
    if (name.isEmpty()) return false;
    name = WithExtension(name, QString::fromLatin1(ExtensionOf(side)));
    rememberedNames_[static_cast<int>(dialog)] = name;
    if (!MayWrite(name)) return false;

    // Only now, with the name chosen and any overwrite confirmed, does "new"
    // give up the base: a cancel leaves the side exactly as it was.
    if (resetFirst) game_.Match().Sides().ResetSideExperience(side);
    ControlsOf(side).file->SetPath(name);
    game_.Match().Sides().SetSideExperienceFileName(side, ToPath(name));
    // The person chose this name; a file replaced there is kept as .bak.
    game_.SaveSideExperience(side, SaveConsent::Overwrite);
    fileCommandDone_ = true;
    return true;
}

void SettingsDialog::NewExperience(Side side) {
    const Game::Operation operation(game_);
    SaveExperienceToChosenFile(side, true);
}

void SettingsDialog::SaveSideExperience(Side side) {
    const Game::Operation operation(game_);
    SaveConfigOnce([&] {
        ApplySide(side);
        game_.SaveSideExperience(side, SaveConsent::AsLoaded);
    });
    ReportIniError();
}

void SettingsDialog::SaveSideExperienceAs(Side side) {
    const Game::Operation operation(game_);
    SaveConfigOnce([&] {
        ApplySide(side);
        SaveExperienceToChosenFile(side, false);
    });
    ReportIniError();
}

void SettingsDialog::LoadSideExperience(Side side) {
    const QString name =
        RunFileDialog(side == Side::Machine ? FileDialog::OpenMac : FileDialog::OpenCli);
    if (name.isEmpty()) return;
    const Game::Operation operation(game_);
    // What the side learnt goes to the file its base came from before the
    // chosen file's base replaces it.
    game_.ChangeExperienceFile(side, ToPath(name));
    ControlsOf(side).file->SetPath(name);
    ShowSide(side);
    fileCommandDone_ = true;
}

void SettingsDialog::LoadPreset() {
    const QString name = RunFileDialog(FileDialog::OpenConf);
    if (name.isEmpty()) return;
    const Game::Operation operation(game_);
    // The chosen file's options, pictures and sides; a side whose experience
    // file changed saves its base first and loads the new file's. The
    // controls then show what was read, the chosen file among them.
    game_.LoadPresetFile(ToPath(name));
    LoadControls();
    fileCommandDone_ = true;
}

void SettingsDialog::SavePreset() {
    const Game::Operation operation(game_);
    SaveConfigOnce([&] {
        ApplySettings();
        SaveConfigKeepingError();
    });
    ReportIniError();
}

void SettingsDialog::SavePresetAs() {
    QString name = RunFileDialog(FileDialog::SaveConf);
    if (name.isEmpty()) return;
    name = WithExtension(name, QStringLiteral(".ini"));
    rememberedNames_[static_cast<int>(FileDialog::SaveConf)] = name;
    if (!MayWrite(name)) return;
    const Game::Operation operation(game_);
    labelConf_->SetPath(name);
    game_.UseConfigFile(ToPath(name));
    fileCommandDone_ = true;
    SaveConfigOnce([&] {
        ApplySettings();
        SaveConfigKeepingError();
    });
    // The chosen file gets the same configuration as the level's.
    try {
        game_.SavePresetFile(ToPath(name));
    } catch (const IniWriteError& error) {
        if (!iniError_) iniError_ = QString::fromStdString(error.what());
    }
    ReportIniError();
}

}  // namespace tholex
