#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "game/Sides.h"
#include "learning/LearningPlayer.h"
#include "learning/SideOptions.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace tholex {

class Game;
class SettingsPathLabel;
class UserPrompts;
struct FileDialogSpec;
// No opaque enum declaration ("enum class X : type;") in this header: the
// translation tool then loses the class below, and the dialog's tr() texts
// land in a context without the namespace, which the program never asks.

// The settings dialog "Reglages": both sides' options (the rows of
// kSideOptions), who starts and the temporisation, the experience-file and
// preset commands and the way to the skins dialog. It is modeless, created
// once after the main window and kept for the whole run.
//
// The dialog works on copies: its controls reach the sides and the options
// only in ApplySide and ApplySettings ("&OK", the save commands). Every change
// rule runs on a real change of a control's value, whether the person or the
// program made it, and only then; that is what ends the nesting between a
// bar and its edit. All state lives in the one Game.
class SettingsDialog : public QDialog {
    Q_OBJECT

  public:
    // The sides are the table's own.
    using Side = SideId;
    // The controls the dialog reaches that no side option gives, each made
    // from one row of the dialog's tables (on a side's row, one per side).
    enum class Id : std::uint8_t {
        None,
        WhoStarts,
        TemporisationEdit,
        Temporisation,
        Skins,
        LoadPreset,
        SavePreset,
        SavePresetAs,
        ConfigPath,
        ExperienceFile,
        NewExperience,
        SaveExperience,
        SaveExperienceAs,
        LoadExperience,
        Cancel,
        Accept,
    };
    static constexpr int kIdCount = static_cast<int>(Id::Accept) + 1;

    // Builds every control with its design value, then fills them
    // (LoadControls). showSkins shows the skins dialog without blocking.
    SettingsDialog(Game& game, UserPrompts& prompts, std::function<void()> showSkins,
                   QWidget* parent = nullptr);
    ~SettingsDialog() override;

    // --- Operations on the controls ---

    // Fills every control from the options and from both sides, and takes
    // both snapshots from the sides. A moved temporisation bar stops autoplay.
    void LoadControls();
    // Shows the side's snapshot and experience file name in its controls.
    void ShowSide(Side side);
    // Copies the side's controls into its snapshot and into the side. Once a
    // file command has run it also takes the side's experience file name from
    // its label, saves the configuration and clears the side's histories. A
    // failed configuration write is kept for the command to report; the other
    // steps still run.
    void ApplySide(Side side);
    // Stores who starts, the temporisation and the configuration path from
    // the controls, then applies the machine and the trainer.
    void ApplySettings();

    // The parameters last read from the side or last applied to it.
    const PlayerParameters& ParameterSnapshot(Side side) const;
    // Set by the file commands, never cleared.
    bool FileCommandDone() const { return fileCommandDone_; }

    // --- Handlers ---

    void ReloadOnActivation();  // LoadControls
    void Accept();              // "&OK"
    void Cancel();              // "&Cancel" and Escape
    void OpenSkins();           // "skins"

    void NewExperience(Side side);         // "new"
    void SaveSideExperience(Side side);    // "save"
    void SaveSideExperienceAs(Side side);  // "save as"
    void LoadSideExperience(Side side);    // "load"
    void LoadPreset();                     // "load preset"
    void SavePreset();                     // "save preset"
    void SavePresetAs();                   // "save preset as"

    // Escape and the window's close box act as "&Cancel".
    void reject() override;

  protected:
    bool event(QEvent* event) override;
    // The focus on an unchecked choice of who starts moves to the checked
    // one (as the dialog is shown and reloaded).
    void FocusCheckedChoice();
    // Enter in an editable edit commits its value only.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The six file dialogs; each remembers the name it returned last.
    enum class FileDialog : std::uint8_t {
        OpenMac,
        OpenCli,
        SaveMac,
        SaveCli,
        OpenConf,
        SaveConf,
    };
    static constexpr int kFileDialogCount = 6;

    struct SideControls {
        SettingsPathLabel* file = nullptr;
    };

    // Builds the controls from the dialog's tables, then wires them by their
    // rows.
    void BuildControls();
    // Finds the controls the rules and operations read and write.
    void FindControls();
    // The pixel size of the dialog's text.
    static int TextPixels();
    // Keeps where a row's control is, for the rules and operations: by its
    // id, or by its option (the bar or box, or the bar's edit).
    void Remember(Id id, std::int32_t PlayerParameters::*option, bool optionEdit, Side side,
                  QWidget* control);
    // The unit label after a bar's edit, for a unit that counts its value.
    void RememberUnit(std::int32_t PlayerParameters::*option, Side side, QWidget* control);
    // Gives each such unit the width of its widest form.
    void MakeRoomForCountedUnits();
    // The control of a row of the game column or a side; null where a row
    // has none (the game column's controls are the machine's).
    QWidget* Reached(Id id, Side side) const;
    // A side option's bar or box (edit = false), or a bar's edit.
    QWidget* ControlOfOption(Side side, std::int32_t PlayerParameters::*field, bool edit) const;
    QSlider* BarOf(Side side, std::int32_t PlayerParameters::*field) const;
    QLineEdit* EditOf(Side side, std::int32_t PlayerParameters::*field) const;
    QCheckBox* BoxOf(Side side, std::int32_t PlayerParameters::*field) const;
    void ConnectRules();
    // The rules of the options' bars and edits, from their rows.
    void ConnectOptionRules();
    // Runs the operation on the control's real changes: a bar's value, an
    // edit's value once taken, a box's state, a button's click.
    void ConnectControl(QObject* control, const std::function<void()>& operation);

    // A screen reader hears a bar's value as its edit shows it.
    void ReadBarsAsTheirEdits();
    // The change rules.
    void ShowBarValue(Side side, std::int32_t PlayerParameters::*field);
    void TemporisationMoved();
    void TemporisationTyped();
    // A typed value of an option's edit, by the option's rule.
    void OptionTyped(Side side, const SideOption& option);
    void DenyLosingToggled(Side side);

    // The save-as sequence shared by "save as" and "new" (which resets the
    // base once the name is confirmed); true when a name was confirmed.
    bool SaveExperienceToChosenFile(Side side, bool resetFirst);
    // The name after the extension rule: the extension appended unless the
    // last four characters already equal it, case included.
    static QString WithExtension(const QString& name, const QString& extension);
    // Asks the overwrite question when the file exists; true to go on.
    bool MayWrite(const QString& path);

    // The file dialogs, through the prompts; an empty result is a cancel.
    QString RunFileDialog(FileDialog dialog);
    FileDialogSpec SpecOf(FileDialog dialog) const;

    // Saves the configuration; a failed write is kept for ReportIniError.
    void SaveConfigKeepingError();
    // Runs the steps, holding back their configuration saves to one at the
    // end, so that a command writes each file once.
    void SaveConfigOnce(const std::function<void()>& steps);
    // Shows a configuration write failure kept since the last report.
    void ReportIniError();

    SideControls& ControlsOf(Side side) { return sides_[static_cast<int>(side)]; }

    Game& game_;
    UserPrompts& prompts_;
    std::function<void()> showSkins_;

    std::array<SideControls, 2> sides_{};
    std::array<PlayerParameters, 2> snapshots_{};
    std::array<QString, kFileDialogCount> rememberedNames_{};
    bool fileCommandDone_ = false;
    std::optional<QString> iniError_;
    int configSavesHeld_ = 0;
    bool configSavePending_ = false;

    // Prompts of this dialog open right now. While one is open, or when the
    // dialog lost the focus to one, its activation is a return from the
    // prompt and does not reload the controls.
    int openPrompts_ = 0;
    bool lostFocusToPrompt_ = false;
    friend class PromptScope;

    // The edits whose value is taken when they are left or Enter is
    // pressed in them, with what taking it does.
    struct EditCommit {
        QLineEdit* edit;
        std::function<void()> operation;
    };
    std::vector<EditCommit> commits_;
    void CommitTypedValues();

    std::array<std::array<QWidget*, 2>, kIdCount> reached_{};
    // By side, by the option's row in kSideOptions, then the bar or box and
    // the bar's edit.
    std::array<std::array<std::array<QWidget*, 2>, kSideOptionCount>, 2> options_{};
    std::array<std::array<QLabel*, kSideOptionCount>, 2> units_{};

    QSlider* temporisation_ = nullptr;
    QLineEdit* vTemp_ = nullptr;
    QButtonGroup* whoStarts_ = nullptr;
    SettingsPathLabel* labelConf_ = nullptr;
};

}  // namespace tholex
