#include "dialogs/SettingsDialog.h"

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

#include "dialogs/AccessibleBoard.h"
#include "dialogs/AccessibleTexts.h"
#include "dialogs/SettingsPathLabel.h"
#include "game/Game.h"
#include "learning/ExperienceFile.h"
#include "learning/Learning.h"
#include "platform/Assert.h"
#include "platform/IniFile.h"
#include "platform/UserPrompts.h"

namespace tholex {

// Marks a prompt of the dialog as open for as long as it lives, so that the
// activations it causes are not taken for a return from another window.
class PromptScope {
  public:
    explicit PromptScope(SettingsDialog& dialog) : dialog_(dialog) { ++dialog_.openPrompts_; }
    ~PromptScope() { --dialog_.openPrompts_; }
    PromptScope(const PromptScope&) = delete;
    PromptScope& operator=(const PromptScope&) = delete;

  private:
    SettingsDialog& dialog_;
};

namespace {

constexpr int kTemporisationMin = 10;
constexpr int kTemporisationMax = 1000;

constexpr int kTextPixels = 11;
constexpr int kHeadingPixels = 15;

const QColor kPurple(128, 0, 128);
const QColor kTeal(0, 128, 128);
const QColor kNavy(0, 0, 128);
const QColor kRed(192, 0, 0);

// The leading decimal integer of a text: blanks, an optional sign, then
// digits; 0 when no digit follows. A long run of digits saturates far outside
// every range the rules clamp to, instead of overflowing.
std::int64_t LeadingInteger(const QString& text) {
    constexpr std::int64_t kSaturation = std::int64_t{1} << 40;
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace()) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        value = std::min(kSaturation, value * 10 + (text[i].unicode() - u'0'));
    }
    return negative ? -value : value;
}

// Paths travel between the controls and the game in the file system's own
// encoding, so that any name a file dialog returns comes back unchanged.
std::string ToPath(const QString& text) {
    return QFile::encodeName(text).toStdString();
}
QString FromPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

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
    bool enabled = true;   // edits
    bool checked = false;  // check boxes and radio items
    bool isDefault = false;
};

// clang-format off
const ControlRow kGameColumn[] = {
    {.kind = Kind::Heading, .cell = {Band::GameColumn, kGameHeading, 0, 1, 2}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Game"), .ink = Ink::Navy},
    {.name = "RadioGroup1", .kind = Kind::RadioGroup, .cell = {Band::GameColumn, kWhoStarts, 0, 1, 2}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "player starts...")},
    {.name = "RadioGroup1_0", .kind = Kind::RadioItem, .cell = {Band::Group, 0}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "always")},
    {.name = "RadioGroup1_1", .kind = Kind::RadioItem, .cell = {Band::Group, 1}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "never")},
    {.name = "RadioGroup1_2", .kind = Kind::RadioItem, .cell = {Band::Group, 2}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "randomize"), .checked = true},
    {.name = "RadioGroup1_3", .kind = Kind::RadioItem, .cell = {Band::Group, 3}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "after each victory")},
    {.name = "RadioGroup1_4", .kind = Kind::RadioItem, .cell = {Band::Group, 4}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "after each defeat")},
    {.kind = Kind::Label, .cell = {Band::GameColumn, kTemporisationLine, 0}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Temporisation")},
    {.name = "v_temp", .kind = Kind::Edit, .cell = {Band::GameColumn, kTemporisationLine, 1, 1, 1, Qt::AlignRight}, .caption = "0"},
    {.name = "temporisation", .kind = Kind::HorizontalBar, .cell = {Band::GameColumn, kTemporisationBar, 0, 1, 2},
     .low = kTemporisationMin, .high = kTemporisationMax, .position = 250, .singleStep = 10, .pageStep = 100, .tickInterval = 25},
    {.kind = Kind::Label, .cell = {Band::GameColumn, kTemporisationEnds, 0, 1, 1, Qt::AlignLeft}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "quick")},
    {.kind = Kind::Label, .cell = {Band::GameColumn, kTemporisationEnds, 1, 1, 1, Qt::AlignRight}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "slow")},
    {.name = "ButtonSkins", .kind = Kind::Button, .cell = {Band::GameColumn, kSkins, 0, 1, 2}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "skins")},
    {.name = "ButtonchargeConf", .kind = Kind::Button, .cell = {Band::GameColumn, kLoadPreset, 0, 1, 2}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "load preset")},
    {.name = "QuickSaveConf", .kind = Kind::Button, .cell = {Band::GameColumn, kSavePreset, 0, 1, 2}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "save preset")},
    {.name = "ButtonSaveconf", .kind = Kind::Button, .cell = {Band::GameColumn, kSavePresetAs, 0, 1, 2}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "save preset as")},
    {.name = "Labelconf", .kind = Kind::PathLabel, .cell = {Band::GameColumn, kConfigPath, 0, 1, 2}, .caption = "defaut", .ink = Ink::Navy},
};

const ControlRow kSide[] = {
    {.kind = Kind::Heading, .cell = {Band::Parameters, kHeading, 0, 1, kChecks}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Machine"), .trainerCaption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "coach"), .ink = Ink::Side},
    {.kind = Kind::Label, .cell = {Band::Parameters, kFirstLine, kThresholdEdit, 1, kChecks}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "drop plays that don't match")},
    {.name = "cur_echec_mac", .trainerName = "cur_echec_cli", .kind = Kind::HorizontalBar, .cell = {Band::Parameters, kFirstBar, kThresholdEdit, 1, 2}, .low = 0, .high = 10},
    {.name = "v_echec_mac", .trainerName = "v_echec_cli", .kind = Kind::Edit, .cell = {Band::Parameters, kFirstEdit, kThresholdEdit}, .caption = "0", .enabled = false},
    {.kind = Kind::Label, .cell = {Band::Parameters, kFirstEdit, kThresholdUnit}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "% victorious")},
    {.kind = Kind::Label, .cell = {Band::Parameters, kSecondLine, kThresholdEdit, 1, 2}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "at least")},
    {.name = "cur_tent_mac", .trainerName = "cur_tent_cli", .kind = Kind::HorizontalBar, .cell = {Band::Parameters, kSecondBar, kThresholdEdit, 1, 2}, .low = 0, .high = 10},
    {.name = "v_tent_mac", .trainerName = "v_tent_cli", .kind = Kind::Edit, .cell = {Band::Parameters, kSecondEdit, kThresholdEdit}, .caption = "0", .enabled = false},
    {.kind = Kind::Label, .cell = {Band::Parameters, kSecondEdit, kThresholdUnit}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "retries")},
    {.kind = Kind::Label, .cell = {Band::Parameters, kFirstBar, kForceBar, 1, 2, Qt::AlignLeft}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Force"), .ink = Ink::Red, .bold = true},
    {.name = "cur_force_mac", .trainerName = "cur_force_cli", .kind = Kind::VerticalBar, .cell = {Band::Parameters, kFirstEdit, kForceBar, 3, 1, Qt::AlignHCenter}, .low = 1, .high = 7, .position = 6},
    {.name = "v_force_mac", .trainerName = "v_force_cli", .kind = Kind::Edit, .cell = {Band::Parameters, kSecondEdit, kForceBar, 1, 2, Qt::AlignLeft}, .caption = "2"},
    {.kind = Kind::Label, .cell = {Band::Parameters, kFirstEdit, kForceEnds, 1, 1, Qt::AlignTop}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "MAX")},
    {.kind = Kind::Label, .cell = {Band::Parameters, kSecondBar, kForceEnds, 1, 1, Qt::AlignBottom}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "MIN")},
    {.kind = Kind::Label, .cell = {Band::Parameters, kFirstBar, kInovationBar, 1, 2, Qt::AlignLeft}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "inovation"), .ink = Ink::Navy},
    {.name = "cur_bridexp_mac", .trainerName = "cur_bridexp_cli", .kind = Kind::VerticalBar, .cell = {Band::Parameters, kFirstEdit, kInovationBar, 3, 1, Qt::AlignHCenter}, .low = 0, .high = 10, .position = 2},
    {.name = "v_bridexp_mac", .trainerName = "v_bridexp_cli", .kind = Kind::Edit, .cell = {Band::Parameters, kSecondEdit, kInovationBar, 1, 2, Qt::AlignLeft}, .caption = "2"},
    {.kind = Kind::Label, .cell = {Band::Parameters, kFirstEdit, kInovationEnds, 1, 1, Qt::AlignTop}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "MIN")},
    {.kind = Kind::Label, .cell = {Band::Parameters, kSecondBar, kInovationEnds, 1, 1, Qt::AlignBottom}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "MAX")},
    {.name = "c_m_cgagnant", .trainerName = "c_c_cgagnant", .kind = Kind::Check, .cell = {Band::Parameters, kFirstLine, kChecks, 1, kChecksSpan}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "finish lines by determinism")},
    {.name = "m_antienmiline", .trainerName = "c_antienmiline", .kind = Kind::Check, .cell = {Band::Parameters, kFirstBar, kChecks, 1, kChecksSpan}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "stop enemy lines by determinism"), .checked = true},
    {.name = "m_couperdant", .trainerName = "c_couperdant", .kind = Kind::Check, .cell = {Band::Parameters, kFirstEdit, kChecks, 1, kChecksSpan}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "deny loosing plays by determinism")},
    {.name = "m_ia", .trainerName = "c_ia", .kind = Kind::Check, .cell = {Band::Parameters, kSecondLine, kChecks, 1, kChecksSpan}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Auxiliary intelligence")},
    {.name = "m_apprendre", .trainerName = "c_apprendre", .kind = Kind::Check, .cell = {Band::Parameters, kSecondBar, kChecks, 1, kChecksSpan}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "learn")},
    {.kind = Kind::Label, .cell = {Band::Parameters, kSecondEdit, kChecks}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "look ahead"), .ink = Ink::Navy},
    {.name = "cur_prof_mac", .trainerName = "cur_prof_cli", .kind = Kind::HorizontalBar, .cell = {Band::Parameters, kSecondEdit, kLookAheadBar}, .low = 0, .high = kMaxLookAhead, .pageStep = 2},
    {.name = "v_prof_mac", .trainerName = "v_prof_cli", .kind = Kind::Edit, .cell = {Band::Parameters, kSecondEdit, kLookAheadEdit}, .caption = "0"},
    {.kind = Kind::Label, .cell = {Band::File, 0, 0}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "experience :")},
    {.name = "fichier_exp_mac", .trainerName = "fichier_exp_cli", .kind = Kind::PathLabel, .cell = {Band::File, 0, 1}, .caption = "defaut", .ink = Ink::Side},
    {.name = "Buttonnewexp_m", .trainerName = "Buttonnewexp_c", .kind = Kind::Button, .cell = {Band::Commands, 0, 0}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "new"), .minimumWidth = 72},
    {.name = "ButtonSauvexp_m", .trainerName = "ButtonSauvexp_c", .kind = Kind::Button, .cell = {Band::Commands, 0, 1}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "save"), .minimumWidth = 72},
    {.name = "ButtonSauvexp_as_m", .trainerName = "ButtonSauvexp_as_c", .kind = Kind::Button, .cell = {Band::Commands, 0, 2}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "save as"), .minimumWidth = 72},
    {.name = "Bchargexp_m", .trainerName = "Bchargexp_c", .kind = Kind::Button, .cell = {Band::Commands, 0, 3}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "load"), .minimumWidth = 72},
};

// Right-aligned under the sides, after a column that takes the room.
const ControlRow kClosing[] = {
    {.name = "ButtonCancel", .kind = Kind::Button, .cell = {Band::Closing, 0, 1}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "&Cancel"), .minimumWidth = 88},
    {.name = "ButtonValidate", .kind = Kind::Button, .cell = {Band::Closing, 0, 2}, .caption = QT_TRANSLATE_NOOP("tholex::SettingsDialog", "&OK"), .minimumWidth = 88, .isDefault = true},
};
// clang-format on

// What assistive technology says of each control, by object name; the
// radio items keep their caption as their name.
// clang-format off
constexpr AccessibleText kAccessibleTexts[] = {
    {"RadioGroup1", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Player starts"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Who plays the first token of a game")},
    {"RadioGroup1_0", nullptr,
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "You always start")},
    {"RadioGroup1_1", nullptr,
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "The machine always starts")},
    {"RadioGroup1_2", nullptr,
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Chance decides who starts")},
    {"RadioGroup1_3", nullptr,
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "The winner of the last game starts")},
    {"RadioGroup1_4", nullptr,
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "The loser of the last game starts")},
    {"v_temp", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Temporisation"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Milliseconds between two moves in autoplay")},
    {"temporisation", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Temporisation"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "From quick to slow moves in autoplay")},
    {"ButtonSkins", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Skins"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Opens the choice of the pictures")},
    {"ButtonchargeConf", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Load preset"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Reads the settings of both sides from a preset file")},
    {"QuickSaveConf", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Save preset"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Writes the settings of both sides to the preset file in use")},
    {"ButtonSaveconf", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Save preset as"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Writes the settings of both sides to a preset file of your choice")},
    {"Labelconf", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Preset file"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "The preset file in use")},
    {"cur_echec_mac", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Machine drop plays that don't match"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Machine: Share of won games below which a remembered play is dropped")},
    {"cur_echec_cli", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Trainer drop plays that don't match"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Trainer: Share of won games below which a remembered play is dropped")},
    {"v_echec_mac", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Machine victorious percentage"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Machine: Share of won games below which a remembered play is dropped")},
    {"v_echec_cli", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Trainer victorious percentage"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Trainer: Share of won games below which a remembered play is dropped")},
    {"cur_tent_mac", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Machine retries"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Machine: Games a remembered play is tried at least")},
    {"cur_tent_cli", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Trainer retries"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Trainer: Games a remembered play is tried at least")},
    {"v_tent_mac", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Machine retries value"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Machine: Games a remembered play is tried at least")},
    {"v_tent_cli", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Trainer retries value"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Trainer: Games a remembered play is tried at least")},
    {"cur_force_mac", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Machine force"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Machine: How far ahead the side looks")},
    {"cur_force_cli", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Trainer force"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Trainer: How far ahead the side looks")},
    {"v_force_mac", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Machine force value"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Machine: How far ahead the side looks")},
    {"v_force_cli", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Trainer force value"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Trainer: How far ahead the side looks")},
    {"cur_bridexp_mac", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Machine inovation"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Machine: How often the side tries a new play")},
    {"cur_bridexp_cli", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Trainer inovation"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Trainer: How often the side tries a new play")},
    {"v_bridexp_mac", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Machine inovation value"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Machine: How often the side tries a new play")},
    {"v_bridexp_cli", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Trainer inovation value"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Trainer: How often the side tries a new play")},
    {"c_m_cgagnant", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Machine finish lines"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Machine: Completes its own line of four when it can")},
    {"c_c_cgagnant", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Trainer finish lines"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Trainer: Completes its own line of four when it can")},
    {"m_antienmiline", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Machine stop enemy lines"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Machine: Blocks the other side's line of four")},
    {"c_antienmiline", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Trainer stop enemy lines"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Trainer: Blocks the other side's line of four")},
    {"m_couperdant", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Machine deny losing plays"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Machine: Avoids a play that lets the other side win")},
    {"c_couperdant", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Trainer deny losing plays"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Trainer: Avoids a play that lets the other side win")},
    {"m_ia", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Machine auxiliary intelligence"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Machine: Uses the auxiliary intelligence")},
    {"c_ia", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Trainer auxiliary intelligence"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Trainer: Uses the auxiliary intelligence")},
    {"m_apprendre", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Machine learn"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Machine: Learns from its games")},
    {"c_apprendre", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Trainer learn"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Trainer: Learns from its games")},
    {"fichier_exp_mac", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Machine experience file"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Machine: The experience file of the side")},
    {"fichier_exp_cli", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Trainer experience file"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Trainer: The experience file of the side")},
    {"Buttonnewexp_m", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Machine new experience"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Machine: Starts the side with an empty experience")},
    {"Buttonnewexp_c", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Trainer new experience"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Trainer: Starts the side with an empty experience")},
    {"ButtonSauvexp_m", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Machine save experience"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Machine: Writes the side's experience to its file")},
    {"ButtonSauvexp_c", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Trainer save experience"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Trainer: Writes the side's experience to its file")},
    {"ButtonSauvexp_as_m", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Machine save experience as"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Machine: Writes the side's experience to a file of your choice")},
    {"ButtonSauvexp_as_c", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Trainer save experience as"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Trainer: Writes the side's experience to a file of your choice")},
    {"Bchargexp_m", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Machine load experience"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Machine: Reads the side's experience from a file")},
    {"Bchargexp_c", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Trainer load experience"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Trainer: Reads the side's experience from a file")},
    {"cur_prof_mac", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Machine look-ahead"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Machine: how many moves ahead the side searches")},
    {"v_prof_mac", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Machine look-ahead value"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Machine: how many moves ahead the side searches")},
    {"cur_prof_cli", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Trainer look-ahead"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Trainer: how many moves ahead the side searches")},
    {"v_prof_cli", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Trainer look-ahead value"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Trainer: how many moves ahead the side searches")},
    {"ButtonCancel", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Cancel"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Closes the settings without keeping the changes")},
    {"ButtonValidate", QT_TRANSLATE_NOOP("tholex::SettingsDialog", "OK"),
     QT_TRANSLATE_NOOP("tholex::SettingsDialog", "Keeps the settings and closes the window")},
};
// clang-format on

const QColor kSideInks[2] = {kPurple, kTeal};

// The experience file extension of each side.
const char* ExtensionOf(SettingsDialog::Side side) {
    return side == SettingsDialog::Side::Machine ? ".npm" : ".npc";
}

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

// Makes the control of one row for a side (either side for the rows of
// the game column and the closing row), named, captioned and coloured.
QWidget* MakeControl(const ControlRow& row, SettingsDialog::Side side, QWidget* parent) {
    const bool trainer = side == SettingsDialog::Side::Trainer;
    const char* name = trainer && row.trainerName[0] != '\0' ? row.trainerName : row.name;
    const char* text = trainer && row.trainerCaption != nullptr ? row.trainerCaption : row.caption;
    // The one place a caption of the tables is set, in the person's
    // language; an edit's design text and a path are data, shown as they are.
    const bool words = row.kind != Kind::Edit && row.kind != Kind::PathLabel;
    const QString caption = words ? SettingsDialog::tr(text) : QString::fromUtf8(text);
    QWidget* widget = nullptr;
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
            widget = label;
            break;
        }
        case Kind::PathLabel:
            widget = new SettingsPathLabel(caption, parent);
            break;
        case Kind::HorizontalBar:
            widget = MakeBar(row, Qt::Horizontal, parent);
            break;
        case Kind::VerticalBar:
            widget = MakeBar(row, Qt::Vertical, parent);
            break;
        case Kind::Edit: {
            auto* edit = new QLineEdit(caption, parent);
            edit->setEnabled(row.enabled);
            edit->setAlignment(Qt::AlignRight);
            edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 8);
            widget = edit;
            break;
        }
        case Kind::Check: {
            auto* box = new QCheckBox(caption, parent);
            box->setChecked(row.checked);
            widget = box;
            break;
        }
        case Kind::Button: {
            auto* button = new QPushButton(caption, parent);
            if (row.minimumWidth > 0) button->setMinimumWidth(row.minimumWidth);
            if (row.isDefault) button->setDefault(true);
            widget = button;
            break;
        }
        case Kind::RadioGroup: {
            auto* group = new QGroupBox(caption, parent);
            auto* items = new QGridLayout(group);
            items->setVerticalSpacing(2);
            new QButtonGroup(group);
            widget = group;
            break;
        }
        case Kind::RadioItem: {
            auto* item = new QRadioButton(caption, parent);
            parent->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly)
                ->addButton(item, row.cell.row);
            if (row.checked) item->setChecked(true);
            widget = item;
            break;
        }
    }
    if (name[0] != '\0') widget->setObjectName(QString::fromLatin1(name));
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
    return widget;
}

// Makes the rows' controls in their order, which is the tab order, and puts
// each into its cell. grids holds the grid of each band; the radio group's
// is filled in here.
void FillCells(std::span<const ControlRow> rows, SettingsDialog::Side side,
               std::array<QGridLayout*, kBandCount>& grids) {
    QWidget* group = nullptr;
    for (const ControlRow& row : rows) {
        QGridLayout* grid = grids[static_cast<int>(row.cell.band)];
        THOLEX_ASSERT(grid != nullptr);
        QWidget* owner = row.kind == Kind::RadioItem ? group : grid->parentWidget();
        THOLEX_ASSERT(owner != nullptr);
        QWidget* widget = MakeControl(row, side, owner);
        grid->addWidget(widget, row.cell.row, row.cell.column, row.cell.rowSpan,
                        row.cell.columnSpan, row.cell.alignment);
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

SideId IdOf(SettingsDialog::Side side) {
    return side == SettingsDialog::Side::Machine ? SideId::Machine : SideId::Trainer;
}

template <class T>
T* Named(const QWidget& dialog, const QString& name) {
    T* control = dialog.findChild<T*>(name);
    THOLEX_ASSERT(control != nullptr);
    return control;
}

}  // namespace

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
    compact.setPixelSize(kTextPixels);
    setFont(compact);
    BuildControls();
    ConnectRules();
    for (QLineEdit* edit : findChildren<QLineEdit*>()) edit->installEventFilter(this);
    // The controls take the state the main window has set up.
    LoadControls();
}

SettingsDialog::~SettingsDialog() {
    // The edits lose the focus while the dialog is taken down: taking their
    // value then would reach a dialog that is no longer there.
    for (const EditCommit& commit : commits_) {
        disconnect(commit.edit, nullptr, this, nullptr);
        commit.edit->removeEventFilter(this);
    }
}

// --- Construction ---

void SettingsDialog::BuildControls() {
    // The game column on the left; the machine's and the trainer's sides on
    // the right, the closing buttons under them.
    auto* root = new QGridLayout(this);
    root->setContentsMargins(6, 6, 6, 6);
    root->setSpacing(6);
    std::array<QGridLayout*, kBandCount> grids{};

    auto* column = new QWidget(this);
    QGridLayout* game = BandGrid(6, 6);
    column->setLayout(game);
    game->setColumnStretch(0, 1);
    game->setRowMinimumHeight(kGap, 10);
    game->setRowStretch(kGameRoom, 1);
    root->addWidget(column, 0, 0, 3, 1);
    grids[static_cast<int>(Band::GameColumn)] = game;
    FillCells(kGameColumn, Side::Machine, grids);
    // The column keeps the width it was drawn for, and takes more when its
    // captions need it.
    column->setFixedWidth(std::max(146, column->minimumSizeHint().width()));

    for (Side side : {Side::Machine, Side::Trainer}) {
        auto* frame = new QFrame(this);
        frame->setObjectName(side == Side::Machine ? QStringLiteral("panel_mac")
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
        FillCells(kSide, side, grids);
    }

    QGridLayout* closing = BandGrid(6, 0);
    closing->setColumnStretch(0, 1);
    root->addLayout(closing, 2, 1);
    root->setColumnStretch(1, 1);
    grids[static_cast<int>(Band::Closing)] = closing;
    FillCells(kClosing, Side::Machine, grids);
    ApplyAccessibleTexts(*this, kAccessibleTexts, "tholex::SettingsDialog");

    // The controls the rules and operations read and write.
    whoStarts_ = Named<QGroupBox>(*this, QStringLiteral("RadioGroup1"))
                     ->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
    vTemp_ = Named<QLineEdit>(*this, QStringLiteral("v_temp"));
    temporisation_ = Named<QSlider>(*this, QStringLiteral("temporisation"));
    labelConf_ = Named<SettingsPathLabel>(*this, QStringLiteral("Labelconf"));
    for (Side side : {Side::Machine, Side::Trainer}) {
        const auto pick = [side](const char* machine, const char* trainer) {
            return QString::fromLatin1(side == Side::Machine ? machine : trainer);
        };
        SideControls& c = ControlsOf(side);
        c.echec = Named<QSlider>(*this, pick("cur_echec_mac", "cur_echec_cli"));
        c.tent = Named<QSlider>(*this, pick("cur_tent_mac", "cur_tent_cli"));
        c.force = Named<QSlider>(*this, pick("cur_force_mac", "cur_force_cli"));
        c.bridexp = Named<QSlider>(*this, pick("cur_bridexp_mac", "cur_bridexp_cli"));
        c.vEchec = Named<QLineEdit>(*this, pick("v_echec_mac", "v_echec_cli"));
        c.vTent = Named<QLineEdit>(*this, pick("v_tent_mac", "v_tent_cli"));
        c.vForce = Named<QLineEdit>(*this, pick("v_force_mac", "v_force_cli"));
        c.vBridexp = Named<QLineEdit>(*this, pick("v_bridexp_mac", "v_bridexp_cli"));
        c.prof = Named<QSlider>(*this, pick("cur_prof_mac", "cur_prof_cli"));
        c.vProf = Named<QLineEdit>(*this, pick("v_prof_mac", "v_prof_cli"));
        c.gagnant = Named<QCheckBox>(*this, pick("c_m_cgagnant", "c_c_cgagnant"));
        c.antiLines = Named<QCheckBox>(*this, pick("m_antienmiline", "c_antienmiline"));
        c.couperdant = Named<QCheckBox>(*this, pick("m_couperdant", "c_couperdant"));
        c.ia = Named<QCheckBox>(*this, pick("m_ia", "c_ia"));
        c.apprendre = Named<QCheckBox>(*this, pick("m_apprendre", "c_apprendre"));
        c.file = Named<SettingsPathLabel>(*this, pick("fichier_exp_mac", "fichier_exp_cli"));
    }

    // The dialog keeps the size it was drawn for, and grows where its
    // captions need more.
    setFixedSize(size().expandedTo(root->minimumSize()));
}

void SettingsDialog::ConnectRules() {
    // What each control does, by its object name (on a side's line, the
    // machine's and the trainer's): a button's click, a bar's or an edit's
    // change of value, a box's change of state. These signals fire only on
    // real changes, for the program's changes as for the person's: that is
    // the condition every rule needs.
    struct Wire {
        const char* name;
        const char* trainerName;
        std::function<void(Side)> operation;
    };
    const auto run = [this](void (SettingsDialog::*operation)()) {
        return [this, operation](Side) { (this->*operation)(); };
    };
    const auto onSide = [this](void (SettingsDialog::*operation)(Side)) {
        return [this, operation](Side side) { (this->*operation)(side); };
    };
    // The bar-to-edit rules: the edit beside a bar shows its position so.
    const auto shows = [this](QSlider* SideControls::*bar, QLineEdit* SideControls::*edit,
                              int (*shown)(int)) {
        // A screen reader hears the bar's value as the edit shows it.
        for (Side side : {Side::Machine, Side::Trainer}) ReadBarAs(*(ControlsOf(side).*bar), shown);
        return [this, bar, edit, shown](Side side) {
            SideControls& c = ControlsOf(side);
            (c.*edit)->setText(QString::number(shown((c.*bar)->value())));
        };
    };
    const Wire wires[] = {
        {"ButtonSkins", "", run(&SettingsDialog::OpenSkins)},
        {"ButtonchargeConf", "", run(&SettingsDialog::LoadPreset)},
        {"QuickSaveConf", "", run(&SettingsDialog::SavePreset)},
        {"ButtonSaveconf", "", run(&SettingsDialog::SavePresetAs)},
        {"temporisation", "", run(&SettingsDialog::TemporisationMoved)},
        {"v_temp", "", run(&SettingsDialog::TemporisationTyped)},
        {"cur_echec_mac", "cur_echec_cli",
         shows(&SideControls::echec, &SideControls::vEchec, [](int p) { return p * 10; })},
        {"cur_tent_mac", "cur_tent_cli",
         shows(&SideControls::tent, &SideControls::vTent, [](int p) { return p; })},
        {"cur_force_mac", "cur_force_cli",
         shows(&SideControls::force, &SideControls::vForce, [](int p) { return 8 - p; })},
        {"cur_bridexp_mac", "cur_bridexp_cli",
         shows(&SideControls::bridexp, &SideControls::vBridexp, [](int p) { return p; })},
        {"v_bridexp_mac", "v_bridexp_cli", onSide(&SettingsDialog::ImprovisationTyped)},
        {"cur_prof_mac", "cur_prof_cli",
         shows(&SideControls::prof, &SideControls::vProf, [](int p) { return p; })},
        {"v_prof_mac", "v_prof_cli", onSide(&SettingsDialog::LookAheadTyped)},
        {"m_couperdant", "c_couperdant", onSide(&SettingsDialog::DenyLosingToggled)},
        {"Buttonnewexp_m", "Buttonnewexp_c", onSide(&SettingsDialog::NewExperience)},
        {"ButtonSauvexp_m", "ButtonSauvexp_c", onSide(&SettingsDialog::SaveSideExperience)},
        {"ButtonSauvexp_as_m", "ButtonSauvexp_as_c", onSide(&SettingsDialog::SaveSideExperienceAs)},
        {"Bchargexp_m", "Bchargexp_c", onSide(&SettingsDialog::LoadSideExperience)},
        {"ButtonCancel", "", run(&SettingsDialog::Cancel)},
        {"ButtonValidate", "", run(&SettingsDialog::Accept)},
    };
    for (const Wire& wire : wires) {
        for (Side side : {Side::Machine, Side::Trainer}) {
            const char* name = side == Side::Machine ? wire.name : wire.trainerName;
            if (name[0] == '\0') continue;
            QObject* control = Named<QObject>(*this, QString::fromLatin1(name));
            const auto operation = [operation = wire.operation, side] { operation(side); };
            if (auto* bar = qobject_cast<QSlider*>(control)) {
                connect(bar, &QSlider::valueChanged, this, operation);
            } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
                // Keystrokes only show what is typed; the value is taken
                // when the edit is left or Enter is pressed in it (the key
                // filter below), so that "400" can be typed digit by digit.
                const auto commit = [edit, operation] {
                    edit->setModified(false);
                    operation();
                };
                connect(edit, &QLineEdit::editingFinished, this, commit);
                commits_.push_back({edit, commit});
            } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
                connect(box, &QCheckBox::toggled, this, operation);
            } else {
                connect(qobject_cast<QPushButton*>(control), &QPushButton::clicked, this,
                        operation);
            }
        }
    }
}

// --- Change rules ---

bool SettingsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            auto* edit = qobject_cast<QLineEdit*>(watched);
            if (edit != nullptr && edit->isEnabled() && !edit->isReadOnly()) {
                // Enter in an edit takes its value and goes no further: it
                // must not press "&OK" as well.
                for (const EditCommit& commit : commits_) {
                    if (commit.edit == edit) commit.operation();
                }
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SettingsDialog::TemporisationMoved() {
    // Any move of the bar ends autoplay at once, whoever moved it; the table
    // then runs the timers as its boxes say.
    game_.TemporisationBarMoved();
    vTemp_->setText(QString::number(temporisation_->value()));
}

void SettingsDialog::TemporisationTyped() {
    std::int64_t value = LeadingInteger(vTemp_->text());
    // A value out of range empties the edit; the bar writes the clamped value
    // back only when it moves.
    if (value < kTemporisationMin) {
        value = kTemporisationMin;
        vTemp_->setText(QString());
    }
    if (value > kTemporisationMax) {
        value = kTemporisationMax;
        vTemp_->setText(QString());
    }
    temporisation_->setValue(static_cast<int>(value));
}

void SettingsDialog::ImprovisationTyped(Side side) {
    SideControls& c = ControlsOf(side);
    std::int64_t value = LeadingInteger(c.vBridexp->text());
    if (value < 0) {
        value = 1;
        c.vBridexp->setText(QStringLiteral("1"));
    }
    if (value > 10) {
        value = 10;
        c.vBridexp->setText(QStringLiteral("10"));
    }
    c.bridexp->setValue(static_cast<int>(value));
}

void SettingsDialog::LookAheadTyped(Side side) {
    SideControls& c = ControlsOf(side);
    std::int64_t value = LeadingInteger(c.vProf->text());
    // A value out of range shows the end it is taken as, so that the edit
    // never claims a depth the side will not get.
    if (value < 0) {
        value = 0;
        c.vProf->setText(QStringLiteral("0"));
    }
    if (value > kMaxLookAhead) {
        value = kMaxLookAhead;
        c.vProf->setText(QString::number(kMaxLookAhead));
    }
    c.prof->setValue(static_cast<int>(value));
}

void SettingsDialog::DenyLosingToggled(Side side) {
    SideControls& c = ControlsOf(side);
    if (c.couperdant->isChecked()) {
        c.ia->setEnabled(true);
    } else {
        c.ia->setChecked(false);
        c.ia->setEnabled(false);
    }
}

// --- Operations on the controls ---

LearningPlayer& SettingsDialog::PlayerOf(Side side) {
    return game_.MutableSide(IdOf(side));
}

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
    c.file->SetPath(FromPath(ExperienceFileName(PlayerOf(side))));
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

    LearningPlayer& player = PlayerOf(side);
    SetParameters(player, p);
    if (fileCommandDone_) {
        SetExperienceFileName(player, ToPath(c.file->text()));
        SaveConfigKeepingError();
        ClearHistory(player);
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
    LearningPlayer& player = PlayerOf(side);
    if (resetFirst) ResetExperience(player);
    ControlsOf(side).file->SetPath(name);
    SetExperienceFileName(player, ToPath(name));
    // The person chose this name; a file replaced there is kept as .bak.
    game_.SaveSideExperience(IdOf(side), SaveConsent::Overwrite);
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
        game_.SaveSideExperience(IdOf(side));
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
    game_.ChangeExperienceFile(IdOf(side), ToPath(name));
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
