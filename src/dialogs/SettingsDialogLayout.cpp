#include "dialogs/SettingsDialog.h"
#include "dialogs/SettingsDialogParts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <span>

#include "dialogs/SettingsPathLabel.h"
#include "platform/Assert.h"

// The settings dialog's controls as data: the cells of its grids and one row
// per control, from which the dialog makes each control with its name,
// caption, colour, range and accessible texts; a side option's control takes
// these from the option's own row.

namespace tholex {

using namespace settings_dialog;

namespace {

constexpr int kTextPixels = 11;
constexpr int kHeadingPixels = 15;

const QColor kPurple(128, 0, 128);
const QColor kTeal(0, 128, 128);
const QColor kNavy(0, 0, 128);
const QColor kRed(192, 0, 0);

// --- The controls of the dialog, as data ---
//
// Each control has its cell in a grid: the game column's, a side's three
// bands (parameters, experience file, file commands) or the closing row.
// A cell grows with its caption, and a grid with its cells, so a longer
// caption or one more control moves its neighbours instead of clipping.

enum class Band : std::uint8_t {
    GameColumn,  // heading "Game" down to the configuration path
    Group,       // the items of the radio group made last
    Parameters,  // a side's heading, thresholds, bars and check boxes
    File,        // a side's experience file line
    Commands,    // a side's file commands
    Closing,     // "&Cancel" and "&OK"
};
constexpr int kBandCount = 6;

// The columns of a side's parameters. A new vertical bar takes two
// columns of its own before the check boxes. The look-ahead's line (its
// caption, bar and edit) lies under the check boxes, on the line of the
// other edits, so the check boxes span its three columns: a vertical bar
// there would widen the window past its drawn size.
enum SideColumn : int {
    kThresholdEdit,
    kThresholdUnit,
    kForceBar,
    kForceEnds,
    kInovationBar,
    kInovationEnds,
    kChecks,  // the look-ahead's caption under the check boxes
    kLookAheadBar,
    kLookAheadEdit,
    kSideColumns,
};
// The check boxes span the look-ahead's line.
constexpr int kChecksSpan = kSideColumns - kChecks;

// The rows of a side's parameters: a line of words over each threshold
// bar, the bar, then its edit and unit; the first line spans the vertical
// bars too. Each vertical bar has its caption beside the first bar, stands
// from the first edit down to the second bar and has its edit beside the
// second threshold's. The check boxes run down from the first line; the
// look-ahead's line follows them, level with the second threshold's edit.
enum SideRow : int {
    kHeading,
    kFirstLine,
    kFirstBar,
    kFirstEdit,
    kSecondLine,
    kSecondBar,
    kSecondEdit,
    kSideRoom,  // takes the height left over
};

// The rows of the game column.
enum GameRow : int {
    kGameHeading,
    kWhoStarts,
    kTemporisationLine,
    kTemporisationBar,
    kTemporisationEnds,
    kGap,
    kSkins,
    kLoadPreset,
    kSavePreset,
    kSavePresetAs,
    kConfigPath,
    kGameRoom,  // takes the height left over
};

struct Cell {
    Band band = Band::GameColumn;
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    Qt::Alignment alignment = {};
};

enum class Kind : std::uint8_t {
    Heading,        // large bold words
    Label,          // words
    PathLabel,      // a file path, elided in the middle when it does not fit
    HorizontalBar,  //
    VerticalBar,    // minimum at the top
    Edit,           // right-aligned, four digits wide
    Check,
    Button,
    RadioGroup,
    RadioItem,  // an item of the radio group made last; its id is its row
};

// The colour of a control's words. Side: purple on the machine's side,
// teal on the trainer's.
enum class Ink : std::uint8_t { Kept, Navy, Red, Side };

// One control. On a side's row, name and caption are the machine's, and
// trainerName and trainerCaption the trainer's (the caption by default the
// same). An empty name leaves the control unnamed.
using Id = SettingsDialog::Id;

// The part of a side option's row that a control shows: the bar or box, the
// bar's edit, or a label with the option's caption or unit.
enum class OptionPart : std::uint8_t { Control, Edit, Caption, Unit };

struct ControlRow {
    const char* name = "";
    const char* trainerName = "";
    Kind kind = Kind::Label;
    Cell cell;
    const char* caption = "";  // for an edit, its design text
    const char* trainerCaption = nullptr;
    Ink ink = Ink::Kept;
    bool bold = false;
    // Bars: range, design position and steps.
    int low = 0;
    int high = 0;
    int position = 0;
    int singleStep = 1;
    int pageStep = 1;
    int tickInterval = 1;
    int minimumWidth = 0;  // buttons
    bool enabled = true;   // edits; an option's edit when the option is typed
    bool checked = false;  // check boxes and radio items
    bool isDefault = false;
    // The option a side's bar, edit, box or label shows: its object names,
    // range, page step, caption, enabled state and accessible texts are the
    // option's row's.
    std::int32_t PlayerParameters::*option = nullptr;
    OptionPart part = OptionPart::Control;
    // What assistive technology says (an empty name keeps the caption as
    // the name); on a side's row, the machine's and the trainer's.
    SpokenText spoken{};
    SpokenText trainerSpoken{};
    // How the dialog reaches the control, when it does.
    Id id = Id::None;
};

// clang-format off
const ControlRow kGameColumn[] = {
    {.kind = Kind::Heading, .cell = {Band::GameColumn, kGameHeading, 0, 1, 2}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Game"), .ink = Ink::Navy},
    {.name = "RadioGroup1", .kind = Kind::RadioGroup, .cell = {Band::GameColumn, kWhoStarts, 0, 1, 2}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "player starts..."), .spoken = {CatalogueText("tholex::SettingsDialog", "Player starts"), CatalogueText("tholex::SettingsDialog", "Who plays the first token of a game")}, .id = Id::WhoStarts},
    {.name = "RadioGroup1_0", .kind = Kind::RadioItem, .cell = {Band::Group, 0}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "always"), .spoken = {"", CatalogueText("tholex::SettingsDialog", "You always start")}},
    {.name = "RadioGroup1_1", .kind = Kind::RadioItem, .cell = {Band::Group, 1}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "never"), .spoken = {"", CatalogueText("tholex::SettingsDialog", "The machine always starts")}},
    {.name = "RadioGroup1_2", .kind = Kind::RadioItem, .cell = {Band::Group, 2}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "randomize"), .checked = true, .spoken = {"", CatalogueText("tholex::SettingsDialog", "Chance decides who starts")}},
    {.name = "RadioGroup1_3", .kind = Kind::RadioItem, .cell = {Band::Group, 3}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "after each victory"), .spoken = {"", CatalogueText("tholex::SettingsDialog", "The winner of the last game starts")}},
    {.name = "RadioGroup1_4", .kind = Kind::RadioItem, .cell = {Band::Group, 4}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "after each defeat"), .spoken = {"", CatalogueText("tholex::SettingsDialog", "The loser of the last game starts")}},
    {.kind = Kind::Label, .cell = {Band::GameColumn, kTemporisationLine, 0}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Temporisation")},
    {.name = "v_temp", .kind = Kind::Edit, .cell = {Band::GameColumn, kTemporisationLine, 1, 1, 1, Qt::AlignRight}, .caption = "0", .spoken = {CatalogueText("tholex::SettingsDialog", "Temporisation"), CatalogueText("tholex::SettingsDialog", "Milliseconds between two moves in autoplay")}, .id = Id::TemporisationEdit},
    {.name = "temporisation", .kind = Kind::HorizontalBar, .cell = {Band::GameColumn, kTemporisationBar, 0, 1, 2},
     .low = kTemporisationMin, .high = kTemporisationMax, .position = 250, .singleStep = 10, .pageStep = 100, .tickInterval = 25, .spoken = {CatalogueText("tholex::SettingsDialog", "Temporisation"), CatalogueText("tholex::SettingsDialog", "From quick to slow moves in autoplay")}, .id = Id::Temporisation},
    {.kind = Kind::Label, .cell = {Band::GameColumn, kTemporisationEnds, 0, 1, 1, Qt::AlignLeft}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "quick")},
    {.kind = Kind::Label, .cell = {Band::GameColumn, kTemporisationEnds, 1, 1, 1, Qt::AlignRight}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "slow")},
    {.name = "ButtonSkins", .kind = Kind::Button, .cell = {Band::GameColumn, kSkins, 0, 1, 2}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "skins"), .spoken = {CatalogueText("tholex::SettingsDialog", "Skins"), CatalogueText("tholex::SettingsDialog", "Opens the choice of the pictures")}, .id = Id::Skins},
    {.name = "ButtonchargeConf", .kind = Kind::Button, .cell = {Band::GameColumn, kLoadPreset, 0, 1, 2}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "load preset"), .spoken = {CatalogueText("tholex::SettingsDialog", "Load preset"), CatalogueText("tholex::SettingsDialog", "Reads the settings of both sides from a preset file")}, .id = Id::LoadPreset},
    {.name = "QuickSaveConf", .kind = Kind::Button, .cell = {Band::GameColumn, kSavePreset, 0, 1, 2}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "save preset"), .spoken = {CatalogueText("tholex::SettingsDialog", "Save preset"), CatalogueText("tholex::SettingsDialog", "Writes the settings of both sides to the preset file in use")}, .id = Id::SavePreset},
    {.name = "ButtonSaveconf", .kind = Kind::Button, .cell = {Band::GameColumn, kSavePresetAs, 0, 1, 2}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "save preset as"), .spoken = {CatalogueText("tholex::SettingsDialog", "Save preset as"), CatalogueText("tholex::SettingsDialog", "Writes the settings of both sides to a preset file of your choice")}, .id = Id::SavePresetAs},
    {.name = "Labelconf", .kind = Kind::PathLabel, .cell = {Band::GameColumn, kConfigPath, 0, 1, 2}, .caption = "defaut", .ink = Ink::Navy, .spoken = {CatalogueText("tholex::SettingsDialog", "Preset file"), CatalogueText("tholex::SettingsDialog", "The preset file in use")}, .id = Id::ConfigPath},
};

const ControlRow kSide[] = {
    {.kind = Kind::Heading, .cell = {Band::Parameters, kHeading, 0, 1, kChecks}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Machine"), .trainerCaption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "coach"), .ink = Ink::Side},
    {.kind = Kind::Label, .cell = {Band::Parameters, kFirstLine, kThresholdEdit, 1, kChecks}, .option = &PlayerParameters::maxratio, .part = OptionPart::Caption},
    {.kind = Kind::HorizontalBar, .cell = {Band::Parameters, kFirstBar, kThresholdEdit, 1, 2}, .option = &PlayerParameters::maxratio},
    {.kind = Kind::Edit, .cell = {Band::Parameters, kFirstEdit, kThresholdEdit}, .caption = "0", .option = &PlayerParameters::maxratio, .part = OptionPart::Edit},
    {.kind = Kind::Label, .cell = {Band::Parameters, kFirstEdit, kThresholdUnit}, .option = &PlayerParameters::maxratio, .part = OptionPart::Unit},
    {.kind = Kind::Label, .cell = {Band::Parameters, kSecondLine, kThresholdEdit, 1, 2}, .option = &PlayerParameters::mincoup, .part = OptionPart::Caption},
    {.kind = Kind::HorizontalBar, .cell = {Band::Parameters, kSecondBar, kThresholdEdit, 1, 2}, .option = &PlayerParameters::mincoup},
    {.kind = Kind::Edit, .cell = {Band::Parameters, kSecondEdit, kThresholdEdit}, .caption = "0", .option = &PlayerParameters::mincoup, .part = OptionPart::Edit},
    {.kind = Kind::Label, .cell = {Band::Parameters, kSecondEdit, kThresholdUnit}, .option = &PlayerParameters::mincoup, .part = OptionPart::Unit},
    {.kind = Kind::Label, .cell = {Band::Parameters, kFirstBar, kForceBar, 1, 2, Qt::AlignLeft}, .ink = Ink::Red, .bold = true, .option = &PlayerParameters::filtrechoix, .part = OptionPart::Caption},
    {.kind = Kind::VerticalBar, .cell = {Band::Parameters, kFirstEdit, kForceBar, 3, 1, Qt::AlignHCenter}, .position = 6, .option = &PlayerParameters::filtrechoix},
    {.kind = Kind::Edit, .cell = {Band::Parameters, kSecondEdit, kForceBar, 1, 2, Qt::AlignLeft}, .caption = "2", .option = &PlayerParameters::filtrechoix, .part = OptionPart::Edit},
    {.kind = Kind::Label, .cell = {Band::Parameters, kFirstEdit, kForceEnds, 1, 1, Qt::AlignTop}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "MAX")},
    {.kind = Kind::Label, .cell = {Band::Parameters, kSecondBar, kForceEnds, 1, 1, Qt::AlignBottom}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "MIN")},
    {.kind = Kind::Label, .cell = {Band::Parameters, kFirstBar, kInovationBar, 1, 2, Qt::AlignLeft}, .ink = Ink::Navy, .option = &PlayerParameters::improvisation, .part = OptionPart::Caption},
    {.kind = Kind::VerticalBar, .cell = {Band::Parameters, kFirstEdit, kInovationBar, 3, 1, Qt::AlignHCenter}, .position = 2, .option = &PlayerParameters::improvisation},
    {.kind = Kind::Edit, .cell = {Band::Parameters, kSecondEdit, kInovationBar, 1, 2, Qt::AlignLeft}, .caption = "2", .option = &PlayerParameters::improvisation, .part = OptionPart::Edit},
    {.kind = Kind::Label, .cell = {Band::Parameters, kFirstEdit, kInovationEnds, 1, 1, Qt::AlignTop}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "MIN")},
    {.kind = Kind::Label, .cell = {Band::Parameters, kSecondBar, kInovationEnds, 1, 1, Qt::AlignBottom}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "MAX")},
    {.kind = Kind::Check, .cell = {Band::Parameters, kFirstLine, kChecks, 1, kChecksSpan}, .option = &PlayerParameters::massacre},
    {.kind = Kind::Check, .cell = {Band::Parameters, kFirstBar, kChecks, 1, kChecksSpan}, .checked = true, .option = &PlayerParameters::anti_enemi_lines},
    {.kind = Kind::Check, .cell = {Band::Parameters, kFirstEdit, kChecks, 1, kChecksSpan}, .option = &PlayerParameters::antiperdant},
    {.kind = Kind::Check, .cell = {Band::Parameters, kSecondLine, kChecks, 1, kChecksSpan}, .option = &PlayerParameters::auxiliaire},
    {.kind = Kind::Check, .cell = {Band::Parameters, kSecondBar, kChecks, 1, kChecksSpan}, .option = &PlayerParameters::apprentissage},
    {.kind = Kind::Label, .cell = {Band::Parameters, kSecondEdit, kChecks}, .ink = Ink::Navy, .option = &PlayerParameters::profondeur, .part = OptionPart::Caption},
    {.kind = Kind::HorizontalBar, .cell = {Band::Parameters, kSecondEdit, kLookAheadBar}, .option = &PlayerParameters::profondeur},
    {.kind = Kind::Edit, .cell = {Band::Parameters, kSecondEdit, kLookAheadEdit}, .caption = "0", .option = &PlayerParameters::profondeur, .part = OptionPart::Edit},
    {.kind = Kind::Label, .cell = {Band::File, 0, 0}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "experience :")},
    {.name = "fichier_exp_mac", .trainerName = "fichier_exp_cli", .kind = Kind::PathLabel, .cell = {Band::File, 0, 1}, .caption = "defaut", .ink = Ink::Side, .spoken = {CatalogueText("tholex::SettingsDialog", "Machine experience file"), CatalogueText("tholex::SettingsDialog", "Machine: The experience file of the side")}, .trainerSpoken = {CatalogueText("tholex::SettingsDialog", "Trainer experience file"), CatalogueText("tholex::SettingsDialog", "Trainer: The experience file of the side")}, .id = Id::ExperienceFile},
    {.name = "Buttonnewexp_m", .trainerName = "Buttonnewexp_c", .kind = Kind::Button, .cell = {Band::Commands, 0, 0}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "new"), .minimumWidth = 72, .spoken = {CatalogueText("tholex::SettingsDialog", "Machine new experience"), CatalogueText("tholex::SettingsDialog", "Machine: Starts the side with an empty experience")}, .trainerSpoken = {CatalogueText("tholex::SettingsDialog", "Trainer new experience"), CatalogueText("tholex::SettingsDialog", "Trainer: Starts the side with an empty experience")}, .id = Id::NewExperience},
    {.name = "ButtonSauvexp_m", .trainerName = "ButtonSauvexp_c", .kind = Kind::Button, .cell = {Band::Commands, 0, 1}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "save"), .minimumWidth = 72, .spoken = {CatalogueText("tholex::SettingsDialog", "Machine save experience"), CatalogueText("tholex::SettingsDialog", "Machine: Writes the side's experience to its file")}, .trainerSpoken = {CatalogueText("tholex::SettingsDialog", "Trainer save experience"), CatalogueText("tholex::SettingsDialog", "Trainer: Writes the side's experience to its file")}, .id = Id::SaveExperience},
    {.name = "ButtonSauvexp_as_m", .trainerName = "ButtonSauvexp_as_c", .kind = Kind::Button, .cell = {Band::Commands, 0, 2}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "save as"), .minimumWidth = 72, .spoken = {CatalogueText("tholex::SettingsDialog", "Machine save experience as"), CatalogueText("tholex::SettingsDialog", "Machine: Writes the side's experience to a file of your choice")}, .trainerSpoken = {CatalogueText("tholex::SettingsDialog", "Trainer save experience as"), CatalogueText("tholex::SettingsDialog", "Trainer: Writes the side's experience to a file of your choice")}, .id = Id::SaveExperienceAs},
    {.name = "Bchargexp_m", .trainerName = "Bchargexp_c", .kind = Kind::Button, .cell = {Band::Commands, 0, 3}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "load"), .minimumWidth = 72, .spoken = {CatalogueText("tholex::SettingsDialog", "Machine load experience"), CatalogueText("tholex::SettingsDialog", "Machine: Reads the side's experience from a file")}, .trainerSpoken = {CatalogueText("tholex::SettingsDialog", "Trainer load experience"), CatalogueText("tholex::SettingsDialog", "Trainer: Reads the side's experience from a file")}, .id = Id::LoadExperience},
};

// Right-aligned under the sides, after a column that takes the room.
const ControlRow kClosing[] = {
    {.name = "ButtonCancel", .kind = Kind::Button, .cell = {Band::Closing, 0, 1}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "&Cancel"), .minimumWidth = 88, .spoken = {CatalogueText("tholex::SettingsDialog", "Cancel"), CatalogueText("tholex::SettingsDialog", "Closes the settings without keeping the changes")}, .id = Id::Cancel},
    {.name = "ButtonValidate", .kind = Kind::Button, .cell = {Band::Closing, 0, 2}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "&OK"), .minimumWidth = 88, .isDefault = true, .spoken = {CatalogueText("tholex::SettingsDialog", "OK"), CatalogueText("tholex::SettingsDialog", "Keeps the settings and closes the window")}, .id = Id::Accept},
};
// clang-format on

const QColor kSideInks[2] = {kPurple, kTeal};

void Colour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QSlider* MakeBar(const ControlRow& row, Qt::Orientation orientation, QWidget* parent) {
    auto* bar = new QSlider(orientation, parent);
    bar->setRange(row.low, row.high);
    bar->setSingleStep(row.singleStep);
    bar->setPageStep(row.pageStep);
    bar->setTickInterval(row.tickInterval);
    bar->setValue(row.position);
    if (orientation == Qt::Vertical) {
        // The minimum stands at the top, and the arrow keys follow the handle.
        bar->setInvertedAppearance(true);
        bar->setInvertedControls(true);
        bar->setTickPosition(QSlider::TicksRight);
        bar->setMinimumHeight(84);
    } else {
        bar->setTickPosition(QSlider::TicksBelow);
    }
    return bar;
}

// The row of a side option's control, with the names, range, page step,
// caption, enabled state and accessible texts of the option's own row.
ControlRow Resolved(const ControlRow& row) {
    if (row.option == nullptr) return row;
    const SideOption* option = SideOptionOf(row.option);
    THOLEX_ASSERT(option != nullptr);
    ControlRow resolved = row;
    // The table's texts are literals: their views end where the literals do.
    if (row.part == OptionPart::Caption || row.part == OptionPart::Unit) {
        resolved.caption =
            (row.part == OptionPart::Caption ? option->caption : option->unit).data();
        return resolved;
    }
    if (row.kind == Kind::Check) resolved.caption = option->caption.data();
    if (row.part == OptionPart::Edit) resolved.enabled = option->typed;
    const OptionWidget& widget = row.part == OptionPart::Edit ? option->edit : option->widget;
    resolved.name = widget.machineName.data();
    resolved.trainerName = widget.trainerName.data();
    resolved.low = option->low;
    resolved.high = option->high;
    resolved.pageStep = option->pageStep;
    resolved.spoken = widget.machine;
    resolved.trainerSpoken = widget.trainer;
    if (row.part == OptionPart::Edit) {
        resolved.spoken.description = option->widget.machine.description;
        resolved.trainerSpoken.description = option->widget.trainer.description;
    }
    return resolved;
}

// What assistive technology says of the control, in the person's language.
void Speak(QWidget* widget, const SpokenText& spoken) {
    if (!spoken.name.empty()) {
        widget->setAccessibleName(SettingsDialog::tr(std::string(spoken.name).c_str()));
    }
    if (!spoken.description.empty()) {
        widget->setAccessibleDescription(
            SettingsDialog::tr(std::string(spoken.description).c_str()));
    }
}

// The widget of a row's kind, with its caption and design state.
QWidget* NewControl(const ControlRow& row, const QString& caption, QWidget* parent) {
    switch (row.kind) {
        case Kind::Heading:
        case Kind::Label: {
            auto* label = new QLabel(caption, parent);
            label->setTextFormat(Qt::PlainText);
            if (row.kind == Kind::Heading) {
                QFont font = label->font();
                font.setBold(true);
                font.setPixelSize(kHeadingPixels);
                label->setFont(font);
            }
            return label;
        }
        case Kind::PathLabel:
            return new SettingsPathLabel(caption, parent);
        case Kind::HorizontalBar:
            return MakeBar(row, Qt::Horizontal, parent);
        case Kind::VerticalBar:
            return MakeBar(row, Qt::Vertical, parent);
        case Kind::Edit: {
            auto* edit = new QLineEdit(caption, parent);
            edit->setEnabled(row.enabled);
            edit->setAlignment(Qt::AlignRight);
            edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 8);
            return edit;
        }
        case Kind::Check: {
            auto* box = new QCheckBox(caption, parent);
            box->setChecked(row.checked);
            return box;
        }
        case Kind::Button: {
            auto* button = new QPushButton(caption, parent);
            if (row.minimumWidth > 0) button->setMinimumWidth(row.minimumWidth);
            if (row.isDefault) button->setDefault(true);
            return button;
        }
        case Kind::RadioGroup: {
            auto* group = new QGroupBox(caption, parent);
            auto* items = new QGridLayout(group);
            items->setVerticalSpacing(2);
            new QButtonGroup(group);
            return group;
        }
        case Kind::RadioItem: {
            auto* item = new QRadioButton(caption, parent);
            parent->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly)
                ->addButton(item, row.cell.row);
            if (row.checked) item->setChecked(true);
            return item;
        }
    }
    THOLEX_ASSERT(false);
    return nullptr;
}

// The weight and colour of a control's words.
void InkControl(QWidget* widget, const ControlRow& row, SettingsDialog::Side side) {
    if (row.bold) {
        QFont font = widget->font();
        font.setBold(true);
        widget->setFont(font);
    }
    switch (row.ink) {
        case Ink::Kept:
            break;
        case Ink::Navy:
            Colour(widget, kNavy);
            break;
        case Ink::Red:
            Colour(widget, kRed);
            break;
        case Ink::Side:
            Colour(widget, kSideInks[static_cast<int>(side)]);
            break;
    }
}

// Makes the control of one row for a side (either side for the rows of
// the game column and the closing row), named, captioned, coloured and
// with its accessible texts.
QWidget* MakeControl(const ControlRow& tableRow, SettingsDialog::Side side, QWidget* parent) {
    const ControlRow row = Resolved(tableRow);
    const bool trainer = side == SettingsDialog::Side::Trainer;
    const bool trainerNamed = trainer && row.trainerName[0] != '\0';
    const char* text = trainer && row.trainerCaption != nullptr ? row.trainerCaption : row.caption;
    // The one place a caption of the tables is set, in the person's
    // language; an edit's design text and a path are data, shown as they are.
    const bool words = row.kind != Kind::Edit && row.kind != Kind::PathLabel;
    QWidget* widget =
        NewControl(row, words ? SettingsDialog::tr(text) : QString::fromUtf8(text), parent);
    const char* name = trainerNamed ? row.trainerName : row.name;
    if (name[0] != '\0') widget->setObjectName(QString::fromLatin1(name));
    InkControl(widget, row, side);
    Speak(widget, trainerNamed ? row.trainerSpoken : row.spoken);
    return widget;
}

// Makes the rows' controls in their order, which is the tab order, and puts
// each into its cell. grids holds the grid of each band; the radio group's
// is filled in here.
void FillCells(std::span<const ControlRow> rows, SettingsDialog::Side side,
               std::array<QGridLayout*, kBandCount>& grids,
               const std::function<void(const ControlRow&, QWidget*)>& made) {
    QWidget* group = nullptr;
    const QLabel* lastLabel = nullptr;
    for (const ControlRow& row : rows) {
        QGridLayout* grid = grids[static_cast<int>(row.cell.band)];
        THOLEX_ASSERT(grid != nullptr);
        QWidget* owner = row.kind == Kind::RadioItem ? group : grid->parentWidget();
        THOLEX_ASSERT(owner != nullptr);
        QWidget* widget = MakeControl(row, side, owner);
        // A heading names the part of the dialog it heads (the game column,
        // a side's frame), so that a listener hears which part a control is in.
        if (row.kind == Kind::Heading) {
            owner->setAccessibleName(static_cast<const QLabel*>(widget)->text());
        }
        // A bar is named by the label shown above it, as a listener would
        // see it; its description names the side.
        if (row.kind == Kind::Label) lastLabel = static_cast<const QLabel*>(widget);
        if ((row.kind == Kind::HorizontalBar || row.kind == Kind::VerticalBar) &&
            lastLabel != nullptr) {
            widget->setAccessibleName(lastLabel->text());
        }
        grid->addWidget(widget, row.cell.row, row.cell.column, row.cell.rowSpan,
                        row.cell.columnSpan, row.cell.alignment);
        made(row, widget);
        if (row.kind == Kind::RadioGroup) {
            group = widget;
            grids[static_cast<int>(Band::Group)] = static_cast<QGridLayout*>(widget->layout());
        }
    }
}

// A grid for one band, in a layout or a widget of its own.
QGridLayout* BandGrid(int horizontalSpacing, int verticalSpacing) {
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(horizontalSpacing);
    grid->setVerticalSpacing(verticalSpacing);
    return grid;
}

}  // namespace

int SettingsDialog::TextPixels() {
    return kTextPixels;
}

// --- Construction ---

namespace {

using Grids = std::array<QGridLayout*, kBandCount>;
using Made = std::function<void(const ControlRow&, QWidget*)>;

// The game column, on the left of the dialog: a frame without a border, so
// that a listener hears it as a group of controls, as the sides are.
void BuildGameColumn(QWidget* dialog, QGridLayout* root, Grids& grids, const Made& made) {
    auto* column = new QFrame(dialog);
    QGridLayout* game = BandGrid(6, 6);
    column->setLayout(game);
    game->setColumnStretch(0, 1);
    game->setRowMinimumHeight(kGap, 10);
    game->setRowStretch(kGameRoom, 1);
    root->addWidget(column, 0, 0, 3, 1);
    grids[static_cast<int>(Band::GameColumn)] = game;
    FillCells(kGameColumn, SettingsDialog::Side::Machine, grids, made);
    // The column keeps the width it was drawn for, and takes more when its
    // captions need it.
    column->setFixedWidth(std::max(146, column->minimumSizeHint().width()));
}

// A side's frame on the right, the machine's over the trainer's: its
// parameters, its experience file line and its file commands.
void BuildSide(QWidget* dialog, QGridLayout* root, Grids& grids, SettingsDialog::Side side,
               const Made& made) {
    auto* frame = new QFrame(dialog);
    frame->setObjectName(side == SettingsDialog::Side::Machine ? QStringLiteral("panel_mac")
                                                               : QStringLiteral("panel_cli"));
    frame->setFrameShape(QFrame::StyledPanel);
    auto* bands = new QVBoxLayout(frame);
    bands->setContentsMargins(6, 2, 6, 4);
    bands->setSpacing(2);
    QGridLayout* parameters = BandGrid(6, 2);
    parameters->setColumnStretch(kThresholdUnit, 1);
    parameters->setColumnStretch(kLookAheadBar, 1);
    parameters->setRowStretch(kSideRoom, 1);
    QGridLayout* file = BandGrid(4, 0);
    file->setColumnStretch(1, 1);
    QGridLayout* commands = BandGrid(4, 0);
    // After the four commands, the room.
    commands->setColumnStretch(4, 1);
    bands->addLayout(parameters, 1);
    bands->addLayout(file);
    bands->addLayout(commands);
    root->addWidget(frame, static_cast<int>(side), 1);
    root->setRowStretch(static_cast<int>(side), 1);
    grids[static_cast<int>(Band::Parameters)] = parameters;
    grids[static_cast<int>(Band::File)] = file;
    grids[static_cast<int>(Band::Commands)] = commands;
    FillCells(kSide, side, grids, made);
}

// "&Cancel" and "&OK", right-aligned under the sides.
void BuildClosing(QGridLayout* root, Grids& grids, const Made& made) {
    QGridLayout* closing = BandGrid(6, 0);
    closing->setColumnStretch(0, 1);
    root->addLayout(closing, 2, 1);
    root->setColumnStretch(1, 1);
    grids[static_cast<int>(Band::Closing)] = closing;
    FillCells(kClosing, SettingsDialog::Side::Machine, grids, made);
}

}  // namespace

void SettingsDialog::BuildControls() {
    // The game column on the left; the machine's and the trainer's sides on
    // the right, the closing buttons under them.
    auto* root = new QGridLayout(this);
    root->setContentsMargins(6, 6, 6, 6);
    root->setSpacing(6);
    Grids grids{};
    const auto remember = [this](Side side) -> Made {
        return [this, side](const ControlRow& row, QWidget* control) {
            // A label of an option is reached by no rule.
            const bool labelled = row.part == OptionPart::Caption || row.part == OptionPart::Unit;
            if (row.part == OptionPart::Unit) RememberUnit(row.option, side, control);
            Remember(row.id, labelled ? nullptr : row.option, row.part == OptionPart::Edit, side,
                     control);
        };
    };
    BuildGameColumn(this, root, grids, remember(Side::Machine));
    for (Side side : {Side::Machine, Side::Trainer}) {
        BuildSide(this, root, grids, side, remember(side));
    }
    BuildClosing(root, grids, remember(Side::Machine));
    FindControls();
    MakeRoomForCountedUnits();
    // The dialog keeps the size it was drawn for, and grows where its
    // captions need more.
    setFixedSize(size().expandedTo(root->minimumSize()));
}

void SettingsDialog::FindControls() {
    // The controls the rules and operations read and write.
    whoStarts_ = qobject_cast<QGroupBox*>(Reached(Id::WhoStarts, Side::Machine))
                     ->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
    vTemp_ = qobject_cast<QLineEdit*>(Reached(Id::TemporisationEdit, Side::Machine));
    temporisation_ = qobject_cast<QSlider*>(Reached(Id::Temporisation, Side::Machine));
    labelConf_ = qobject_cast<SettingsPathLabel*>(Reached(Id::ConfigPath, Side::Machine));
    for (Side side : {Side::Machine, Side::Trainer}) {
        SideControls& c = ControlsOf(side);
        c.file = qobject_cast<SettingsPathLabel*>(Reached(Id::ExperienceFile, side));
    }
}

void SettingsDialog::Remember(Id id, std::int32_t PlayerParameters::*option, bool optionEdit,
                              Side side, QWidget* control) {
    if (option != nullptr) {
        const auto index = static_cast<std::size_t>(SideOptionOf(option) - kSideOptions);
        options_[static_cast<int>(side)][index][optionEdit ? 1 : 0] = control;
    } else if (id != Id::None) {
        reached_[static_cast<int>(id)][static_cast<int>(side)] = control;
    }
}

QWidget* SettingsDialog::Reached(Id id, Side side) const {
    QWidget* control = reached_[static_cast<int>(id)][static_cast<int>(side)];
    THOLEX_ASSERT(control != nullptr);
    return control;
}

}  // namespace tholex
