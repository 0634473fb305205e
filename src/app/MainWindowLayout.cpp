#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "app/MainWindow.h"
#include "app/MainWindowLook.h"
#include "app/ProgressWindow.h"
#include "config/Config.h"
#include "dialogs/AccessibleBoard.h"
#include "game/Game.h"
#include "platform/Assert.h"
#include "platform/Bitmap.h"

// The main window's controls as data: one row each, from which the window
// makes every control with its object name, place, caption, colours, face and
// accessible texts.

namespace tholex {

namespace {

const QColor kWhite(255, 255, 255);

// Tighter margins for the small buttons, boxes and radio items of the panel,
// whose fixed sizes are smaller than the default style's margins allow.
class CompactStyle final : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        switch (metric) {
            case PM_ButtonMargin:
                return 2;
            case PM_CheckBoxLabelSpacing:
            case PM_RadioButtonLabelSpacing:
                return 3;
            default:
                return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, role, colour);
    palette.setColor(QPalette::Inactive, role, colour);
    widget->setPalette(palette);
}

// --- The controls of the window, as data ---

// What a control is: it fixes the widget made for it, the palette roles its
// two colours go to, and whether it takes the panel's compact style.
enum class Kind : std::uint8_t {
    ColumnButton,   // a column's button; text: ButtonText, ground: Button
    CommandButton,  // a panel button, compact; text: ButtonText
    CheckBox,       // a panel box, compact; text: WindowText; its tip is its caption
    RadioGroup,     // a group box whose items are the RadioItem rows after it
    RadioItem,      // an item of the last RadioGroup, compact; place in the group
    NumberBox,      // read-only edit of one of the table's numbers; text: Text, ground: Base
    Memo,           // the status line; text: Text, ground: Base
    Caption,        // a label sized to its text, place: its top-left corner only
    Marker,         // a column marker picture, hidden until its column is played
    Timer,          // no place: one of the window's timers
};

// A colour of a row. Kept leaves the palette as the control inherits it;
// Desktop takes the desktop's colour of that role, so that the window's
// own white does not reach the control.
struct Paint {
    enum class Source : std::uint8_t { Kept, Desktop, Own };
    Source source = Source::Kept;
    QRgb rgb = 0;
};
constexpr Paint kKept{};
constexpr Paint kDesktopPaint{Paint::Source::Desktop, 0};
constexpr Paint Own(int red, int green, int blue) {
    return {Paint::Source::Own, qRgb(red, green, blue)};
}

// The faces of the window; Inherited takes the window's own.
enum class Face : std::uint8_t { Inherited, Window, Panel, Serif, ColumnDigit };

struct ControlRow {
    Control control;   // the row's own control: the table is in their order
    const char* name;  // the object name, which tests and files know
    Kind kind;
    QRect place;  // in client coordinates
    // UTF-8, the caption the C locale shows and the source text of the
    // catalogues.
    const char* caption;
    Paint text;
    Paint ground;
    Face face;
    // What assistive technology says of the control: a short name (none:
    // the caption stays its name) and a description (none for a timer).
    const char* accessibleName;
    const char* description;
};

constexpr Paint kRedInk = Own(255, 0, 0);
constexpr Paint kWhiteInk = Own(255, 255, 255);
constexpr Paint kNavyInk = Own(0, 0, 128);
constexpr Paint kBlueInk = Own(0, 0, 255);
constexpr Paint kYellowInk = Own(255, 255, 0);
constexpr Paint kColumnButtonGround = {Paint::Source::Own, kColumnGround};
// The desktop's ground, behind the status line.
constexpr Paint kDesktopGround = Own(0, 128, 128);

// clang-format off
constexpr ControlRow kControls[] = {
    {Control::Column1, "Bt1", Kind::ColumnButton, {8, 432, 64, 25}, "1", kRedInk, kColumnButtonGround, Face::ColumnDigit,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Column 1"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Drops your token in column 1")},
    {Control::Column2, "Bt2", Kind::ColumnButton, {80, 432, 64, 25}, "2", kWhiteInk, kColumnButtonGround, Face::ColumnDigit,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Column 2"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Drops your token in column 2")},
    {Control::Column3, "Bt3", Kind::ColumnButton, {152, 432, 64, 25}, "3", kWhiteInk, kColumnButtonGround, Face::ColumnDigit,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Column 3"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Drops your token in column 3")},
    {Control::Column4, "Bt4", Kind::ColumnButton, {224, 432, 64, 25}, "4", kWhiteInk, kColumnButtonGround, Face::ColumnDigit,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Column 4"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Drops your token in column 4")},
    {Control::Column5, "Bt5", Kind::ColumnButton, {296, 432, 64, 25}, "5", kWhiteInk, kColumnButtonGround, Face::ColumnDigit,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Column 5"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Drops your token in column 5")},
    {Control::Column6, "Bt6", Kind::ColumnButton, {368, 432, 64, 25}, "6", kWhiteInk, kColumnButtonGround, Face::ColumnDigit,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Column 6"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Drops your token in column 6")},
    {Control::Column7, "Bt7", Kind::ColumnButton, {440, 432, 64, 25}, "7", kWhiteInk, kColumnButtonGround, Face::ColumnDigit,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Column 7"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Drops your token in column 7")},
    // Command buttons keep the desktop's button text colour: white on a
    // button ground would not read.
    {Control::Quit, "Button1", Kind::CommandButton, {552, 448, 75, 17}, QT_TRANSLATE_NOOP("tholex::MainWindow", "&Quit"), kDesktopPaint, kKept, Face::Panel,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Quit"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Saves the experience and the settings, then ends the game")},
    {Control::ResetGame, "BtRAZ", Kind::CommandButton, {552, 428, 75, 18}, QT_TRANSLATE_NOOP("tholex::MainWindow", "&Reset game"), kDesktopPaint, kKept, Face::Panel,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Reset game"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Starts a new game")},
    {Control::MachinePlays, "Button2", Kind::CommandButton, {552, 388, 75, 18}, QT_TRANSLATE_NOOP("tholex::MainWindow", "&machine plays"), kDesktopPaint, kKept, Face::Panel,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Machine plays"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "The machine plays the next token")},
    {Control::Suggestion, "Button3", Kind::CommandButton, {552, 368, 75, 18}, QT_TRANSLATE_NOOP("tholex::MainWindow", "su&ggestion"), kDesktopPaint, kKept, Face::Panel,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Suggestion"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "The trainer plays the next token for you")},
    {Control::Setup, "ButtonReglage", Kind::CommandButton, {552, 408, 75, 18}, QT_TRANSLATE_NOOP("tholex::MainWindow", "&Setup"), kDesktopPaint, kKept, Face::Panel,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Setup"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Opens the settings of both sides")},
    {Control::Skins, "ButtonSkin", Kind::CommandButton, {552, 348, 75, 18}, QT_TRANSLATE_NOOP("tholex::MainWindow", "Skins"), kDesktopPaint, kKept, Face::Panel,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Skins"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Opens the choice of the pictures, with the high-contrast look")},
    {Control::About, "Button4", Kind::CommandButton, {552, 5, 75, 17}, QT_TRANSLATE_NOOP("tholex::MainWindow", "A propos"), kDesktopPaint, kKept, Face::Panel,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "About"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Shows who made the game")},
    {Control::ResetScores, "razscore", Kind::CommandButton, {549, 136, 75, 18}, QT_TRANSLATE_NOOP("tholex::MainWindow", "Reset sc&ores "), kDesktopPaint, kKept, Face::Panel,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Reset scores"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Sets the three scores back to zero")},
    {Control::Autoplay, "autoformation", Kind::CheckBox, {554, 38, 61, 23}, QT_TRANSLATE_NOOP("tholex::MainWindow", "autoplay"), kRedInk, kKept, Face::Panel,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Autoplay"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "The trainer plays the machine, game after game")},
    // The box is narrower than its caption; the whole caption is in the tip.
    {Control::AutoReset, "autoraz", Kind::CheckBox, {554, 25, 65, 17}, QT_TRANSLATE_NOOP("tholex::MainWindow", "autoreset game"), kNavyInk, kKept, Face::Panel,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Autoreset game"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "A finished game is replaced by a new one")},
    {Control::Level, "BoxLevel", Kind::RadioGroup, {552, 256, 73, 89}, QT_TRANSLATE_NOOP("tholex::MainWindow", "Level"), kDesktopPaint, kKept, Face::Panel,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Level"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "The level of play, with its pictures and its settings")},
    {Control::MachineScore, "ordi", Kind::NumberBox, {583, 64, 39, 21}, "", kBlueInk, kYellowInk, Face::Inherited,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Machine score"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Games the machine has won")},
    {Control::PlayerScore, "joueur", Kind::NumberBox, {583, 88, 39, 21}, "", kWhiteInk, kRedInk, Face::Inherited,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Player score"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Games you have won")},
    {Control::TrainerScore, "scorecli", Kind::NumberBox, {583, 112, 39, 21}, "", kWhiteInk, kBlueInk, Face::Inherited,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Trainer score"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Games the trainer has won")},
    {Control::MachineExperience, "vecu", Kind::NumberBox, {552, 196, 73, 21}, "", kNavyInk, kYellowInk, Face::Inherited,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Machine experience"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Positions the machine has learnt")},
    {Control::TrainerExperience, "vecu2", Kind::NumberBox, {552, 232, 73, 21}, "", kYellowInk, kBlueInk, Face::Inherited,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Trainer experience"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Positions the trainer has learnt")},
    {Control::Status, "info", Kind::Memo, {552, 155, 73, 22}, "info", kWhiteInk, kDesktopGround, Face::Panel,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Status"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Whose move it is and how the last game ended")},
    {Control::MachineScoreCaption, "Label1", Kind::Caption, {533, 69, 0, 0}, QT_TRANSLATE_NOOP("tholex::MainWindow", "Machine"), kNavyInk, kKept, Face::Serif,
     nullptr,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Label of the machine score")},
    {Control::PlayerScoreCaption, "Label2", Kind::Caption, {533, 90, 0, 0}, QT_TRANSLATE_NOOP("tholex::MainWindow", "Player"), kNavyInk, kKept, Face::Serif,
     nullptr,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Label of your score")},
    {Control::TrainerScoreCaption, "Label3", Kind::Caption, {533, 112, 0, 0}, QT_TRANSLATE_NOOP("tholex::MainWindow", "trainer"), kNavyInk, kKept, Face::Serif,
     nullptr,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Label of the trainer score")},
    {Control::MachineExperienceCaption, "Label4", Kind::Caption, {552, 180, 0, 0}, QT_TRANSLATE_NOOP("tholex::MainWindow", "machine level"), kNavyInk, kKept, Face::Window,
     nullptr,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Label of the machine experience")},
    {Control::TrainerExperienceCaption, "Label5", Kind::Caption, {552, 218, 0, 0}, QT_TRANSLATE_NOOP("tholex::MainWindow", "trainer level"), kNavyInk, kKept, Face::Window,
     nullptr,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Label of the trainer experience")},
    {Control::Marker1, "Image1", Kind::Marker, {31, 7, 37, 23}, "", kKept, kKept, Face::Inherited,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Last move, column 1"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Marks column 1 as the column of the last token")},
    {Control::Marker2, "Image2", Kind::Marker, {101, 7, 37, 23}, "", kKept, kKept, Face::Inherited,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Last move, column 2"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Marks column 2 as the column of the last token")},
    {Control::Marker3, "Image3", Kind::Marker, {174, 7, 37, 23}, "", kKept, kKept, Face::Inherited,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Last move, column 3"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Marks column 3 as the column of the last token")},
    {Control::Marker4, "Image4", Kind::Marker, {246, 7, 37, 23}, "", kKept, kKept, Face::Inherited,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Last move, column 4"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Marks column 4 as the column of the last token")},
    {Control::Marker5, "Image5", Kind::Marker, {319, 7, 37, 23}, "", kKept, kKept, Face::Inherited,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Last move, column 5"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Marks column 5 as the column of the last token")},
    {Control::Marker6, "Image6", Kind::Marker, {392, 7, 37, 23}, "", kKept, kKept, Face::Inherited,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Last move, column 6"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Marks column 6 as the column of the last token")},
    {Control::Marker7, "Image7", Kind::Marker, {462, 7, 37, 23}, "", kKept, kKept, Face::Inherited,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Last move, column 7"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Marks column 7 as the column of the last token")},
    {Control::TrainerTimer, "Timer1", Kind::Timer, {}, "", kKept, kKept, Face::Inherited,
     nullptr,
     nullptr},
    {Control::MachineTimer, "Timer2", Kind::Timer, {}, "", kKept, kKept, Face::Inherited,
     nullptr,
     nullptr},
    {Control::AutoResetTimer, "Timer3", Kind::Timer, {}, "", kKept, kKept, Face::Inherited,
     nullptr,
     nullptr},
};
// clang-format on

constexpr bool InControlOrder() {
    for (int i = 0; i < kControlCount; ++i) {
        if (IndexOf(kControls[i].control) != i) return false;
    }
    return std::size(kControls) == kControlCount;
}
static_assert(InControlOrder(), "one row per control, in the order of Control");

// The level items: one per level of the level table, below the group's
// title, 14 pixels apart, each described the same.
constexpr QRect kFirstLevelItem(5, 16, 66, 14);
constexpr int kLevelItemPitch = 14;
constexpr const char* kLevelItemDescription =
    QT_TRANSLATE_NOOP("tholex::MainWindow", "Level of play");

QFont FontOf(Face face) {
    switch (face) {
        case Face::Inherited:
            break;
        case Face::Window:
            return PixelFont(11);
        case Face::Panel:
            return PanelFont();
        case Face::Serif:
            return PixelFont(11, QStringLiteral("DejaVu Serif"));
        case Face::ColumnDigit: {
            QFont font = PixelFont(13);
            font.setBold(true);
            return font;
        }
    }
    return {};
}

void Apply(QWidget* widget, QPalette::ColorRole role, const Paint& paint) {
    switch (paint.source) {
        case Paint::Source::Kept:
            return;
        case Paint::Source::Desktop:
            SetColour(widget, role, QApplication::palette().color(role));
            return;
        case Paint::Source::Own:
            SetColour(widget, role, QColor::fromRgb(paint.rgb));
            return;
    }
}

// The two colours of a row, on the palette roles of its kind.
void PaintControl(QWidget* widget, const ControlRow& row) {
    switch (row.kind) {
        case Kind::ColumnButton:
        case Kind::CommandButton:
            Apply(widget, QPalette::ButtonText, row.text);
            Apply(widget, QPalette::Button, row.ground);
            return;
        case Kind::CheckBox:
        case Kind::RadioGroup:
        case Kind::RadioItem:
        case Kind::Caption:
        case Kind::Marker:
            Apply(widget, QPalette::WindowText, row.text);
            return;
        case Kind::NumberBox:
        case Kind::Memo:
            Apply(widget, QPalette::Base, row.ground);
            Apply(widget, QPalette::Text, row.text);
            return;
        case Kind::Timer:
            return;
    }
}

// The column marker: its picture with the white ground keyed transparent,
// drawn from the top-left corner of each marker control.
QPixmap MarkerPixmap(bool hint = false) {
    QImage marker = ColumnMarkerPicture().convertToFormat(QImage::Format_ARGB32);
    const QRgb ground = marker.pixel(0, marker.height() - 1);
    for (int y = 0; y < marker.height(); ++y) {
        for (int x = 0; x < marker.width(); ++x) {
            const QRgb p = marker.pixel(x, y);
            if (p == ground) {
                marker.setPixel(x, y, 0);
            } else if (hint) {
                // The hint's marker: the same arrow in orange, so that it
                // reads apart from the green marker of the last move.
                marker.setPixel(x, y, qRgb(qGreen(p), qRed(p) / 2 + 60, qBlue(p) / 4));
            }
        }
    }
    return QPixmap::fromImage(marker);
}

// The widget of a row, as a child of the window, with its caption: the
// kind fixes the widget and what it shows before the table speaks.
QObject* NewControl(const ControlRow& row, QWidget* window, const QPixmap& marker) {
    // The one place a caption of the table is set: in the person's language.
    const QString caption = MainWindow::tr(row.caption);
    switch (row.kind) {
        case Kind::ColumnButton:
        case Kind::CommandButton:
            return new QPushButton(caption, window);
        case Kind::CheckBox: {
            auto* box = new QCheckBox(caption, window);
            box->setToolTip(caption);
            return box;
        }
        case Kind::RadioGroup: {
            auto* group = new QGroupBox(caption, window);
            // The items' group: the operation of the group box reads it.
            new QButtonGroup(group);
            return group;
        }
        case Kind::NumberBox: {
            auto* edit = new QLineEdit(window);
            // They show the table's numbers; typing into them would change
            // nothing.
            edit->setReadOnly(true);
            edit->setFocusPolicy(Qt::NoFocus);
            return edit;
        }
        case Kind::Memo: {
            auto* memo = new QPlainTextEdit(caption, window);
            memo->setReadOnly(true);
            memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            memo->document()->setDocumentMargin(1);
            memo->setFocusPolicy(Qt::NoFocus);
            return memo;
        }
        case Kind::Caption:
            return new QLabel(caption, window);
        case Kind::Marker: {
            auto* image = new QLabel(window);
            image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            image->setPixmap(marker);
            image->setAttribute(Qt::WA_TransparentForMouseEvents);
            image->hide();
            return image;
        }
        case Kind::Timer:
            return new QTimer(window);
        case Kind::RadioItem:
            break;  // made with their group, from the level table
    }
    THOLEX_ASSERT(false);
    return nullptr;
}

// Gives a made widget its name, style, face, colours, place and accessible
// texts.
void DressControl(QWidget* widget, const ControlRow& row, const QString& name, QStyle* compact) {
    widget->setObjectName(name);
    if (row.kind == Kind::CommandButton || row.kind == Kind::CheckBox ||
        row.kind == Kind::RadioItem) {
        widget->setStyle(compact);
    }
    if (row.face != Face::Inherited) widget->setFont(FontOf(row.face));
    PaintControl(widget, row);
    if (row.kind == Kind::Caption) {
        widget->adjustSize();
        widget->move(row.place.topLeft());
    } else {
        widget->setGeometry(row.place);
    }
    if (row.accessibleName != nullptr) {
        widget->setAccessibleName(MainWindow::tr(row.accessibleName));
    }
    if (row.description != nullptr) {
        widget->setAccessibleDescription(MainWindow::tr(row.description));
    }
}

// The items of the level box, one per level, with the level's caption.
void MakeLevelItems(QGroupBox* group, QStyle* compact) {
    auto* items = group->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
    for (int index = 0; index < kLevelCount; ++index) {
        const std::string level(LevelOf(index).caption);
        auto* item =
            new QRadioButton(QCoreApplication::translate(kLevelContext, level.c_str()), group);
        items->addButton(item, index);
        const ControlRow row{.control = Control::Level,
                             .name = nullptr,
                             .kind = Kind::RadioItem,
                             .place = kFirstLevelItem.translated(0, kLevelItemPitch * index),
                             .caption = nullptr,
                             .text = kKept,
                             .ground = kKept,
                             .face = Face::Panel,
                             .accessibleName = nullptr,
                             .description = kLevelItemDescription};
        DressControl(item, row, QStringLiteral("BoxLevelItem%1").arg(index), compact);
    }
}

}  // namespace

void MainWindow::MakeControls() {
    auto* compact = new CompactStyle(QApplication::style()->name());
    compact->setParent(this);
    for (const ControlRow& row : kControls) {
        QObject* control = NewControl(row, this, markerPicture_);
        const QString name = QString::fromLatin1(row.name);
        if (auto* widget = qobject_cast<QWidget*>(control)) {
            DressControl(widget, row, name, compact);
        } else {
            control->setObjectName(name);
        }
        if (row.kind == Kind::RadioGroup) MakeLevelItems(static_cast<QGroupBox*>(control), compact);
        controls_[IndexOf(row.control)] = control;
    }
}

void MainWindow::BuildControls() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Tholex x4"));
    setFixedSize(kClientSize);
    move(196, 219);
    // The window's own font: white, 11 pixels; controls with colours of their
    // own take them from the table.
    setFont(PixelFont(11));
    SetColour(this, QPalette::WindowText, kWhite);

    markerPicture_ = MarkerPixmap();
    hintPicture_ = MarkerPixmap(true);
    MakeControls();
    // The board itself takes the focus: the arrows and Space act on its
    // cursor. The column buttons are still reached with Tab, but a click
    // does not leave the focus on a button that the move then disables.
    setFocusPolicy(Qt::StrongFocus);

    // The controls the table's view writes to.
    for (int i = 0; i < kColumns; ++i) {
        columns_[i] = ControlAs<QPushButton>(ColumnButton(i));
        markers_[i] = ControlAs<QLabel>(ColumnMarker(i));
    }
    for (TimerId timer : {TimerId::TrainerMove, TimerId::MachineMove, TimerId::AutoReset}) {
        timers_[static_cast<int>(timer)] = ControlAs<QTimer>(TimerControl(timer));
    }
    ControlAs<QPushButton>(Control::ResetGame)->setDefault(true);
    for (QPushButton* column : columns_) column->setFocusPolicy(Qt::TabFocus);
    ShowCursor();
    autoformation_ = ControlAs<QCheckBox>(Control::Autoplay);
    autoraz_ = ControlAs<QCheckBox>(Control::AutoReset);
    levelItems_ = ControlAs<QGroupBox>(Control::Level)
                      ->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
    for (TextBox box :
         {TextBox::Ordi, TextBox::Joueur, TextBox::Scorecli, TextBox::Vecu, TextBox::Vecu2}) {
        numbers_[static_cast<int>(box) - 1] = ControlAs<QLineEdit>(NumberBox(box));
    }
    info_ = ControlAs<QPlainTextEdit>(Control::Status);
    accessible_ = new BoardAccessibility(*this, game_, kBoardArea, columns_, *info_);
    progress_ = new ProgressWindow(this);
}

QFont PixelFont(int pixels, const QString& family) {
    QFont font = QApplication::font();
    if (!family.isEmpty()) font.setFamilies({family, QApplication::font().family()});
    font.setPixelSize(pixels);
    return font;
}

QFont PanelFont(int pixels) {
    return PixelFont(pixels, QStringLiteral("DejaVu Sans Condensed"));
}

}  // namespace tholex
