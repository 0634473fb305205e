#include "app/MainWindow.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

#include <algorithm>

#include <cstdio>

#include "app/FileReports.h"
#include "app/ProgressWindow.h"
#include "config/Config.h"
#include "dialogs/AccessibleBoard.h"
#include "dialogs/AccessibleTexts.h"
#include "dialogs/ReviewWindow.h"
#include "platform/Assert.h"
#include "platform/Bitmap.h"
#include "platform/IniFile.h"
#include "platform/UserPrompts.h"

namespace tholex {

namespace {

// The client area of the window: an outer size of 642 x 500 with the frame
// and caption of the desktop the window was laid out for.
constexpr QSize kClientSize(634, 466);

const QColor kWhite(255, 255, 255);

// The board's 7 by 6 cells of 72 pixels, from (8, 8).
constexpr QRect kBoardArea(8, 8, 7 * 72, 6 * 72);

QFont PixelFont(int pixels, const QString& family = {}) {
    QFont font = QApplication::font();
    if (!family.isEmpty()) font.setFamilies({family, QApplication::font().family()});
    font.setPixelSize(pixels);
    return font;
}

// The narrow controls of the right-hand panel: a condensed face of the
// desktop's sans-serif at the same pixel size, so that their captions fit.
QFont PanelFont(int pixels = 11) {
    return PixelFont(pixels, QStringLiteral("DejaVu Sans Condensed"));
}

// Tighter margins for the small buttons, boxes and radio items of the panel,
// whose sizes were laid out for a more compact look than today's styles.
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

int Index(TimerId timer) {
    return static_cast<int>(timer);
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
    const char* name;  // the object name, which tests and files know
    Kind kind;
    QRect place;  // in client coordinates, or in its group for a RadioItem
    // UTF-8, the caption the C locale shows and the source text of the
    // catalogues; none for a level item, whose caption is its level's.
    const char* caption;
    Paint text;
    Paint ground;
    Face face;
};

constexpr Paint kRedInk = Own(255, 0, 0);
constexpr Paint kWhiteInk = Own(255, 255, 255);
constexpr Paint kNavyInk = Own(0, 0, 128);
constexpr Paint kBlueInk = Own(0, 0, 255);
constexpr Paint kYellowInk = Own(255, 255, 0);
// The ground of the column buttons: dark enough for their white and red
// captions to read.
constexpr Paint kColumnGround = Own(62, 78, 104);
// The desktop's ground, behind the status line.
constexpr Paint kDesktopGround = Own(0, 128, 128);

// What assistive technology says of each control, by object name. The
// level items and the captions keep their caption as their name.
// clang-format off
constexpr AccessibleText kAccessibleTexts[] = {
    {"Bt1", QT_TRANSLATE_NOOP("tholex::MainWindow", "Column 1"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Drops your token in column 1")},
    {"Bt2", QT_TRANSLATE_NOOP("tholex::MainWindow", "Column 2"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Drops your token in column 2")},
    {"Bt3", QT_TRANSLATE_NOOP("tholex::MainWindow", "Column 3"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Drops your token in column 3")},
    {"Bt4", QT_TRANSLATE_NOOP("tholex::MainWindow", "Column 4"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Drops your token in column 4")},
    {"Bt5", QT_TRANSLATE_NOOP("tholex::MainWindow", "Column 5"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Drops your token in column 5")},
    {"Bt6", QT_TRANSLATE_NOOP("tholex::MainWindow", "Column 6"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Drops your token in column 6")},
    {"Bt7", QT_TRANSLATE_NOOP("tholex::MainWindow", "Column 7"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Drops your token in column 7")},
    {"Button1", QT_TRANSLATE_NOOP("tholex::MainWindow", "Quit"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Saves the experience and the settings, then ends the game")},
    {"BtRAZ", QT_TRANSLATE_NOOP("tholex::MainWindow", "Reset game"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Starts a new game")},
    {"Button2", QT_TRANSLATE_NOOP("tholex::MainWindow", "Machine plays"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "The machine plays the next token")},
    {"Button3", QT_TRANSLATE_NOOP("tholex::MainWindow", "Suggestion"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "The trainer plays the next token for you")},
    {"ButtonReglage", QT_TRANSLATE_NOOP("tholex::MainWindow", "Setup"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Opens the settings of both sides")},
    {"ButtonSkin", QT_TRANSLATE_NOOP("tholex::MainWindow", "Skins"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Opens the choice of the pictures, with the high-contrast look")},
    {"Button4", QT_TRANSLATE_NOOP("tholex::MainWindow", "About"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Shows who made the game")},
    {"razscore", QT_TRANSLATE_NOOP("tholex::MainWindow", "Reset scores"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Sets the three scores back to zero")},
    {"autoformation", QT_TRANSLATE_NOOP("tholex::MainWindow", "Autoplay"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "The trainer plays the machine, game after game")},
    {"autoraz", QT_TRANSLATE_NOOP("tholex::MainWindow", "Autoreset game"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "A finished game is replaced by a new one")},
    {"BoxLevel", QT_TRANSLATE_NOOP("tholex::MainWindow", "Level"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "The level of play, with its pictures and its settings")},
    {"BoxLevelItem0", nullptr,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Level of play")},
    {"BoxLevelItem1", nullptr,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Level of play")},
    {"BoxLevelItem2", nullptr,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Level of play")},
    {"BoxLevelItem3", nullptr,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Level of play")},
    {"BoxLevelItem4", nullptr,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Level of play")},
    {"ordi", QT_TRANSLATE_NOOP("tholex::MainWindow", "Machine score"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Games the machine has won")},
    {"joueur", QT_TRANSLATE_NOOP("tholex::MainWindow", "Player score"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Games you have won")},
    {"scorecli", QT_TRANSLATE_NOOP("tholex::MainWindow", "Trainer score"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Games the trainer has won")},
    {"vecu", QT_TRANSLATE_NOOP("tholex::MainWindow", "Machine experience"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Positions the machine has learnt")},
    {"vecu2", QT_TRANSLATE_NOOP("tholex::MainWindow", "Trainer experience"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Positions the trainer has learnt")},
    {"info", QT_TRANSLATE_NOOP("tholex::MainWindow", "Status"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Whose move it is and how the last game ended")},
    {"Label1", nullptr,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Label of the machine score")},
    {"Label2", nullptr,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Label of your score")},
    {"Label3", nullptr,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Label of the trainer score")},
    {"Label4", nullptr,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Label of the machine experience")},
    {"Label5", nullptr,
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Label of the trainer experience")},
    {"Image1", QT_TRANSLATE_NOOP("tholex::MainWindow", "Last move, column 1"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Marks column 1 as the column of the last token")},
    {"Image2", QT_TRANSLATE_NOOP("tholex::MainWindow", "Last move, column 2"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Marks column 2 as the column of the last token")},
    {"Image3", QT_TRANSLATE_NOOP("tholex::MainWindow", "Last move, column 3"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Marks column 3 as the column of the last token")},
    {"Image4", QT_TRANSLATE_NOOP("tholex::MainWindow", "Last move, column 4"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Marks column 4 as the column of the last token")},
    {"Image5", QT_TRANSLATE_NOOP("tholex::MainWindow", "Last move, column 5"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Marks column 5 as the column of the last token")},
    {"Image6", QT_TRANSLATE_NOOP("tholex::MainWindow", "Last move, column 6"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Marks column 6 as the column of the last token")},
    {"Image7", QT_TRANSLATE_NOOP("tholex::MainWindow", "Last move, column 7"),
     QT_TRANSLATE_NOOP("tholex::MainWindow", "Marks column 7 as the column of the last token")},
};
// clang-format on

// The rows in the order the controls are made: that order is the tab order
// and the stacking order (a later control lies over an earlier one).
// clang-format off
constexpr ControlRow kControls[] = {
//   name             kind                 place                 caption                                                    text           ground          face
    {"Bt1",            Kind::ColumnButton,  {8, 432, 64, 25},    "1",                                                       kRedInk,       kColumnGround,  Face::ColumnDigit},
    {"Bt2",            Kind::ColumnButton,  {80, 432, 64, 25},   "2",                                                       kWhiteInk,     kColumnGround,  Face::ColumnDigit},
    {"Bt3",            Kind::ColumnButton,  {152, 432, 64, 25},  "3",                                                       kWhiteInk,     kColumnGround,  Face::ColumnDigit},
    {"Bt4",            Kind::ColumnButton,  {224, 432, 64, 25},  "4",                                                       kWhiteInk,     kColumnGround,  Face::ColumnDigit},
    {"Bt5",            Kind::ColumnButton,  {296, 432, 64, 25},  "5",                                                       kWhiteInk,     kColumnGround,  Face::ColumnDigit},
    {"Bt6",            Kind::ColumnButton,  {368, 432, 64, 25},  "6",                                                       kWhiteInk,     kColumnGround,  Face::ColumnDigit},
    {"Bt7",            Kind::ColumnButton,  {440, 432, 64, 25},  "7",                                                       kWhiteInk,     kColumnGround,  Face::ColumnDigit},
    // Command buttons keep the desktop's button text colour: white on a
    // button ground would not read.
    {"Button1",        Kind::CommandButton, {552, 448, 75, 17},  QT_TRANSLATE_NOOP("tholex::MainWindow", "&Quit"),          kDesktopPaint, kKept,          Face::Panel},
    {"BtRAZ",          Kind::CommandButton, {552, 428, 75, 18},  QT_TRANSLATE_NOOP("tholex::MainWindow", "&Reset game"),    kDesktopPaint, kKept,          Face::Panel},
    {"Button2",        Kind::CommandButton, {552, 388, 75, 18},  QT_TRANSLATE_NOOP("tholex::MainWindow", "&machine plays"), kDesktopPaint, kKept,          Face::Panel},
    {"Button3",        Kind::CommandButton, {552, 368, 75, 18},  QT_TRANSLATE_NOOP("tholex::MainWindow", "su&ggestion"),    kDesktopPaint, kKept,          Face::Panel},
    {"ButtonReglage",  Kind::CommandButton, {552, 408, 75, 18},  QT_TRANSLATE_NOOP("tholex::MainWindow", "&Setup"),         kDesktopPaint, kKept,          Face::Panel},
    {"ButtonSkin",     Kind::CommandButton, {552, 348, 75, 18},  QT_TRANSLATE_NOOP("tholex::MainWindow", "Skins"),          kDesktopPaint, kKept,          Face::Panel},
    {"Button4",        Kind::CommandButton, {552, 5, 75, 17},    QT_TRANSLATE_NOOP("tholex::MainWindow", "A propos"),       kDesktopPaint, kKept,          Face::Panel},
    {"razscore",       Kind::CommandButton, {549, 136, 75, 18},  QT_TRANSLATE_NOOP("tholex::MainWindow", "Reset sc&ores "), kDesktopPaint, kKept,          Face::Panel},
    {"autoformation",  Kind::CheckBox,      {554, 38, 61, 23},   QT_TRANSLATE_NOOP("tholex::MainWindow", "autoplay"),       kRedInk,       kKept,          Face::Panel},
    // The box is narrower than its caption; the whole caption is in the tip.
    {"autoraz",        Kind::CheckBox,      {554, 25, 65, 17},   QT_TRANSLATE_NOOP("tholex::MainWindow", "autoreset game"), kNavyInk,      kKept,          Face::Panel},
    {"BoxLevel",       Kind::RadioGroup,    {552, 256, 73, 89},  QT_TRANSLATE_NOOP("tholex::MainWindow", "Level"),          kDesktopPaint, kKept,          Face::Panel},
    // Below the group's title, 14 pixels apart.
    {"BoxLevelItem0",  Kind::RadioItem,     {5, 16, 66, 14},     nullptr,                                                   kKept,         kKept,          Face::Panel},
    {"BoxLevelItem1",  Kind::RadioItem,     {5, 30, 66, 14},     nullptr,                                                   kKept,         kKept,          Face::Panel},
    {"BoxLevelItem2",  Kind::RadioItem,     {5, 44, 66, 14},     nullptr,                                                   kKept,         kKept,          Face::Panel},
    {"BoxLevelItem3",  Kind::RadioItem,     {5, 58, 66, 14},     nullptr,                                                   kKept,         kKept,          Face::Panel},
    {"BoxLevelItem4",  Kind::RadioItem,     {5, 72, 66, 14},     nullptr,                                                   kKept,         kKept,          Face::Panel},
    {"ordi",           Kind::NumberBox,     {583, 64, 39, 21},   "",                                                        kBlueInk,      kYellowInk,     Face::Inherited},
    {"joueur",         Kind::NumberBox,     {583, 88, 39, 21},   "",                                                        kWhiteInk,     kRedInk,        Face::Inherited},
    {"scorecli",       Kind::NumberBox,     {583, 112, 39, 21},  "",                                                        kWhiteInk,     kBlueInk,       Face::Inherited},
    {"vecu",           Kind::NumberBox,     {552, 196, 73, 21},  "",                                                        kNavyInk,      kYellowInk,     Face::Inherited},
    {"vecu2",          Kind::NumberBox,     {552, 232, 73, 21},  "",                                                        kYellowInk,    kBlueInk,       Face::Inherited},
    {"info",           Kind::Memo,          {552, 155, 73, 22},  "info",                                                    kWhiteInk,     kDesktopGround, Face::Panel},
    {"Label1",         Kind::Caption,       {533, 69, 0, 0},     QT_TRANSLATE_NOOP("tholex::MainWindow", "Machine"),        kNavyInk,      kKept,          Face::Serif},
    {"Label2",         Kind::Caption,       {533, 90, 0, 0},     QT_TRANSLATE_NOOP("tholex::MainWindow", "Player"),         kNavyInk,      kKept,          Face::Serif},
    {"Label3",         Kind::Caption,       {533, 112, 0, 0},    QT_TRANSLATE_NOOP("tholex::MainWindow", "trainer"),        kNavyInk,      kKept,          Face::Serif},
    {"Label4",         Kind::Caption,       {552, 180, 0, 0},    QT_TRANSLATE_NOOP("tholex::MainWindow", "machine level"),  kNavyInk,      kKept,          Face::Window},
    {"Label5",         Kind::Caption,       {552, 218, 0, 0},    QT_TRANSLATE_NOOP("tholex::MainWindow", "trainer level"),  kNavyInk,      kKept,          Face::Window},
    {"Image1",         Kind::Marker,        {31, 7, 37, 23},     "",                                                        kKept,         kKept,          Face::Inherited},
    {"Image2",         Kind::Marker,        {101, 7, 37, 23},    "",                                                        kKept,         kKept,          Face::Inherited},
    {"Image3",         Kind::Marker,        {174, 7, 37, 23},    "",                                                        kKept,         kKept,          Face::Inherited},
    {"Image4",         Kind::Marker,        {246, 7, 37, 23},    "",                                                        kKept,         kKept,          Face::Inherited},
    {"Image5",         Kind::Marker,        {319, 7, 37, 23},    "",                                                        kKept,         kKept,          Face::Inherited},
    {"Image6",         Kind::Marker,        {392, 7, 37, 23},    "",                                                        kKept,         kKept,          Face::Inherited},
    {"Image7",         Kind::Marker,        {462, 7, 37, 23},    "",                                                        kKept,         kKept,          Face::Inherited},
    {"Timer1",         Kind::Timer,         {},                  "",                                                        kKept,         kKept,          Face::Inherited},
    {"Timer2",         Kind::Timer,         {},                  "",                                                        kKept,         kKept,          Face::Inherited},
    {"Timer3",         Kind::Timer,         {},                  "",                                                        kKept,         kKept,          Face::Inherited},
};
// clang-format on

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

// The ground of the column button under the board's cursor.
const QColor kCursorGround(90, 150, 230);

// Makes the control of one row as a child of the window (a radio item as a
// child of the group before it), with its name, place, caption, colours and
// face.
QObject* MakeControl(const ControlRow& row, QWidget* window, QStyle* compact, QGroupBox*& group,
                     const QPixmap& marker) {
    // The one place a caption of the table is set: in the person's language.
    const QString caption = row.caption != nullptr ? MainWindow::tr(row.caption) : QString();
    QWidget* widget = nullptr;
    switch (row.kind) {
        case Kind::ColumnButton:
        case Kind::CommandButton:
            widget = new QPushButton(caption, window);
            break;
        case Kind::CheckBox:
            widget = new QCheckBox(caption, window);
            widget->setToolTip(caption);
            break;
        case Kind::RadioGroup:
            group = new QGroupBox(caption, window);
            // The items' group: the operation of the group box reads it.
            new QButtonGroup(group);
            widget = group;
            break;
        case Kind::RadioItem: {
            THOLEX_ASSERT(group != nullptr);
            auto* items = group->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
            const int index = static_cast<int>(items->buttons().size());
            // The level items take their captions from the one level table.
            const std::string level(LevelOf(index).caption);
            auto* item =
                new QRadioButton(QCoreApplication::translate(kLevelContext, level.c_str()), group);
            items->addButton(item, index);
            widget = item;
            break;
        }
        case Kind::NumberBox:
        case Kind::Memo: {
            if (row.kind == Kind::NumberBox) {
                auto* edit = new QLineEdit(window);
                // They show the table's numbers; typing into them would
                // change nothing.
                edit->setReadOnly(true);
                widget = edit;
            } else {
                auto* memo = new QPlainTextEdit(caption, window);
                memo->setReadOnly(true);
                memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                memo->document()->setDocumentMargin(1);
                widget = memo;
            }
            widget->setFocusPolicy(Qt::NoFocus);
            break;
        }
        case Kind::Caption:
            widget = new QLabel(caption, window);
            break;
        case Kind::Marker: {
            auto* image = new QLabel(window);
            image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            image->setPixmap(marker);
            image->setAttribute(Qt::WA_TransparentForMouseEvents);
            image->hide();
            widget = image;
            break;
        }
        case Kind::Timer: {
            auto* timer = new QTimer(window);
            timer->setObjectName(QString::fromLatin1(row.name));
            return timer;
        }
    }
    widget->setObjectName(QString::fromLatin1(row.name));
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
    return widget;
}

// The control of the window with this object name; every name asked for is
// in the table.
template <class T>
T* Named(const QWidget& window, const QString& name) {
    T* control = window.findChild<T*>(name, Qt::FindDirectChildrenOnly);
    THOLEX_ASSERT(control != nullptr);
    return control;
}

}  // namespace

MainWindow::MainWindow(Game& game, UserPrompts& prompts, EndProgram endProgram, QWidget* parent)
    : QWidget(parent),
      game_(game),
      prompts_(prompts),
      endProgram_(endProgram ? std::move(endProgram) : [] { QCoreApplication::exit(0); }),
      pictures_(prompts),
      painter_(kClientSize, QApplication::palette().color(QPalette::Window)) {
    BuildControls();
    ConnectControls();
    ConnectBoardKeys();
    // Told from the event loop, once the drawing call has returned: the
    // table is never re-entered from inside a draw, and a failure met before
    // the window is shown is reported over it.
    painter_.SetReporter(&pictures_, this);
    pictures_.HoldWhile([this] { return progress_ != nullptr && progress_->Pumping(); });
    MirrorGameState();
    game_.SetView(this);
    // A person plays here: their results are kept.
    game_.KeepPersonStatistics(true);
    game_.Start();
}

MainWindow::~MainWindow() {
    // The game outlives the window; it must not speak to a destroyed view.
    game_.SetView(nullptr);
}

// --- Layout ---

void MainWindow::BuildControls() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Tholex x4"));
    setFixedSize(kClientSize);
    move(196, 219);
    // The window's own font: white, 11 pixels; controls with colours of their
    // own take them from the table.
    setFont(PixelFont(11));
    SetColour(this, QPalette::WindowText, kWhite);

    auto* compact = new CompactStyle(QApplication::style()->name());
    compact->setParent(this);
    markerPicture_ = MarkerPixmap();
    hintPicture_ = MarkerPixmap(true);
    QGroupBox* group = nullptr;
    for (const ControlRow& row : kControls) {
        MakeControl(row, this, compact, group, markerPicture_);
    }
    // The board itself takes the focus: the arrows and Space act on its
    // cursor. The column buttons are still reached with Tab, but a click
    // does not leave the focus on a button that the move then disables.
    setFocusPolicy(Qt::StrongFocus);

    // The controls the table's view writes to.
    for (int i = 0; i < 7; ++i) {
        columns_[i] = Named<QPushButton>(*this, QStringLiteral("Bt%1").arg(i + 1));
        markers_[i] = Named<QLabel>(*this, QStringLiteral("Image%1").arg(i + 1));
    }
    for (int i = 0; i < 3; ++i)
        timers_[i] = Named<QTimer>(*this, QStringLiteral("Timer%1").arg(i + 1));
    button1_ = Named<QPushButton>(*this, QStringLiteral("Button1"));
    btRaz_ = Named<QPushButton>(*this, QStringLiteral("BtRAZ"));
    btRaz_->setDefault(true);
    for (QPushButton* column : columns_) column->setFocusPolicy(Qt::TabFocus);
    ShowCursor();
    autoformation_ = Named<QCheckBox>(*this, QStringLiteral("autoformation"));
    autoraz_ = Named<QCheckBox>(*this, QStringLiteral("autoraz"));
    boxLevel_ = Named<QGroupBox>(*this, QStringLiteral("BoxLevel"));
    levelItems_ = boxLevel_->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
    // In the order of TextBox, after Info.
    const char* const numberNames[5] = {"ordi", "joueur", "scorecli", "vecu", "vecu2"};
    for (int i = 0; i < 5; ++i) {
        numbers_[i] = Named<QLineEdit>(*this, QString::fromLatin1(numberNames[i]));
    }
    info_ = Named<QPlainTextEdit>(*this, QStringLiteral("info"));
    ApplyAccessibleTexts(*this, kAccessibleTexts, "tholex::MainWindow");
    accessible_ = new BoardAccessibility(*this, game_, kBoardArea, columns_, *info_);
    progress_ = new ProgressWindow(this);
}

void MainWindow::ConnectControls() {
    // What each control does, by its object name. A control's signal follows
    // from its kind: a button's or box's click, a radio group's item click,
    // a timer's tick. Once the run has ended nothing reaches the table.
    struct Wire {
        const char* name;
        std::function<void()> operation;
    };
    const auto play = [this](int column) { return [this, column] { game_.PersonMove(column); }; };
    const auto run = [this](void (Game::*operation)()) {
        return [this, operation] { (game_.*operation)(); };
    };
    const auto tick = [this](CheckBox id, const QCheckBox* box) {
        return [this, id, box] {
            game_.SetChecked(id, box->isChecked());
            SyncCheckBoxes();
        };
    };
    const Wire wires[] = {
        {"Bt1", play(0)},
        {"Bt2", play(1)},
        {"Bt3", play(2)},
        {"Bt4", play(3)},
        {"Bt5", play(4)},
        {"Bt6", play(5)},
        {"Bt7", play(6)},
        {"Button1", [this] { EndRun(true); }},
        {"BtRAZ", run(&Game::NewGame)},
        {"Button2", run(&Game::MachineMove)},
        {"Button3", run(&Game::TrainerMove)},
        {"ButtonReglage", run(&Game::OpenSettings)},
        {"ButtonSkin", run(&Game::OpenSkins)},
        {"Button4", run(&Game::ShowAbout)},
        {"razscore", run(&Game::ResetScores)},
        {"autoformation", tick(CheckBox::Autoformation, autoformation_)},
        {"autoraz", tick(CheckBox::Autoraz, autoraz_)},
        {"BoxLevel",
         [this] {
             game_.SelectLevelItem(levelItems_->checkedId());
             LevelIndexChanged(game_.SelectedLevelItem());
         }},
        {"Timer1", run(&Game::OnTrainerTick)},
        {"Timer2", run(&Game::OnMachineTick)},
        {"Timer3", run(&Game::OnAutoResetTick)},
    };
    // The moves: afterwards the focus is back on the board's cursor, never
    // on a button (a move disables the column buttons, and the focus would
    // otherwise go on to the next control).
    const QStringList moves = {QStringLiteral("Bt1"),     QStringLiteral("Bt2"),
                               QStringLiteral("Bt3"),     QStringLiteral("Bt4"),
                               QStringLiteral("Bt5"),     QStringLiteral("Bt6"),
                               QStringLiteral("Bt7"),     QStringLiteral("BtRAZ"),
                               QStringLiteral("Button2"), QStringLiteral("Button3")};
    for (const Wire& wire : wires) {
        const bool move = moves.contains(QString::fromLatin1(wire.name));
        const auto guarded = [this, move, operation = wire.operation] {
            // Nor while the table is in the middle of a step that shows its
            // progress. A check box has already turned itself: it shows the
            // table's state again.
            if (ended_ || progress_->Pumping()) {
                SyncCheckBoxes();
                return;
            }
            QWidget* before = focusWidget();
            const bool onBoard =
                before == nullptr || before == this ||
                std::find(columns_.begin(), columns_.end(), before) != columns_.end();
            operation();
            // Whatever the operation started or ended, the boxes tell it.
            SyncCheckBoxes();
            if (!ended_ && (move || onBoard)) FocusBoard();
        };
        QObject* control =
            findChild<QObject*>(QString::fromLatin1(wire.name), Qt::FindDirectChildrenOnly);
        THOLEX_ASSERT(control != nullptr);
        if (auto* timer = qobject_cast<QTimer*>(control)) {
            connect(timer, &QTimer::timeout, this, guarded);
        } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
            connect(group->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly),
                    &QButtonGroup::idClicked, this, guarded);
        } else {
            connect(qobject_cast<QAbstractButton*>(control), &QAbstractButton::clicked, this,
                    guarded);
        }
    }

    // The keys 1 to 7 press the column buttons, only while they are enabled.
    for (int i = 0; i < 7; ++i) {
        auto* key = new QShortcut(this);
        key->setKeys(
            {QKeySequence(Qt::Key_1 + i), QKeySequence(Qt::KeypadModifier | (Qt::Key_1 + i))});
        key->setAutoRepeat(false);
        connect(key, &QShortcut::activated, this, [this, i] {
            if (columns_[i]->isEnabled()) columns_[i]->click();
        });
    }
}

void MainWindow::MirrorGameState() {
    ShowInfo(game_.InfoMessage());
    for (TextBox box :
         {TextBox::Ordi, TextBox::Joueur, TextBox::Scorecli, TextBox::Vecu, TextBox::Vecu2}) {
        ShowText(box, game_.Text(box));
    }
    ColumnsEnabledChanged(game_.ColumnsEnabled());
    CheckBoxChanged(CheckBox::Autoraz, game_.Checked(CheckBox::Autoraz));
    CheckBoxChanged(CheckBox::Autoformation, game_.Checked(CheckBox::Autoformation));
    LevelIndexChanged(game_.SelectedLevelItem());
    for (TimerId timer : {TimerId::TrainerMove, TimerId::MachineMove, TimerId::AutoReset}) {
        TimerChanged(timer, game_.Timer(timer));
    }
}

void MainWindow::SyncCheckBoxes() {
    CheckBoxChanged(CheckBox::Autoraz, game_.Checked(CheckBox::Autoraz));
    CheckBoxChanged(CheckBox::Autoformation, game_.Checked(CheckBox::Autoformation));
}

void MainWindow::SetDialogs(QWidget* settings, QWidget* skins, QWidget* about) {
    dialogs_ = {settings, skins, about};
    for (QWidget* dialog : dialogs_) {
        if (dialog != nullptr) dialog->hide();
    }
}

// --- TableView ---

void MainWindow::ShowInfo(Message message) {
    const std::string text(TextOf(message));
    ShowStatus(text.empty() ? QString()
                            : QCoreApplication::translate(kStatusContext, text.c_str()));
}

void MainWindow::ShowText(TextBox box, const std::string& text) {
    const QString value = QString::fromStdString(text);
    if (box == TextBox::Info) {
        ShowStatus(value);
        return;
    }
    numbers_[static_cast<int>(box) - 1]->setText(value);
}

void MainWindow::ShowStatus(const QString& value) {
    // One line in the panel's face when it fits; a longer message takes two
    // lines in a smaller size, and the tip always holds all of it.
    const QFont oneLine = PanelFont();
    const int room = info_->viewport()->width() - 2;
    info_->setFont(QFontMetrics(oneLine).horizontalAdvance(value) <= room ? oneLine
                                                                          : PanelFont(10));
    ShowStatusQuietly(*info_, value);
    info_->setToolTip(value);
    // A screen reader hears the move as one sentence.
    accessible_->MessageShown();
}

void MainWindow::ColumnsEnabledChanged(bool enabled) {
    for (QPushButton* button : columns_) button->setEnabled(enabled);
}

void MainWindow::CheckBoxChanged(CheckBox box, bool checked) {
    // The table runs the box's handler itself; showing the state must not
    // click the box again.
    QCheckBox* widget = box == CheckBox::Autoraz ? autoraz_ : autoformation_;
    const QSignalBlocker blocker(widget);
    widget->setChecked(checked);
}

void MainWindow::LevelIndexChanged(int index) {
    const QSignalBlocker blocker(levelItems_);
    if (index >= 0 && index < 5) {
        levelItems_->button(index)->setChecked(true);
        return;
    }
    // No item selected: an exclusive group cannot clear its last item.
    levelItems_->setExclusive(false);
    for (QAbstractButton* item : levelItems_->buttons()) item->setChecked(false);
    levelItems_->setExclusive(true);
}

void MainWindow::TimerChanged(TimerId timer, const TimerState& state) {
    QTimer* qtimer = timers_[Index(timer)];
    // An interval of zero or less stops the timer rather than letting it
    // fire at every turn of the event loop.
    const bool run = state.running && state.interval > 0 && !ended_;
    if (state.interval > 0 && qtimer->interval() != state.interval) {
        qtimer->setInterval(state.interval);  // restarts a running timer
    }
    if (!run) {
        qtimer->stop();
    } else if (!qtimer->isActive()) {
        qtimer->start();
    }
}

void MainWindow::EraseBoardArea() {
    painter_.EraseBoardArea();
    update();
}

void MainWindow::DrawGrid(const std::string& gridPicture) {
    painter_.DrawGrid(gridPicture);
    update();
}

void MainWindow::ShowMarkers() {
    // The hint's marker lies where the last move's would: over its column,
    // for as long as the hint stands.
    for (int i = 0; i < 7; ++i) {
        const bool hinted = i == hintColumn_;
        markers_[i]->setPixmap(hinted ? hintPicture_ : markerPicture_);
        markers_[i]->setVisible(hinted || i == lastMarker_);
    }
}

void MainWindow::ShowColumnMarker(int column) {
    lastMarker_ = column;
    ShowMarkers();
}

void MainWindow::ShowHint(int column) {
    hintColumn_ = column;
    ShowMarkers();
    accessible_->HintShown(column);
}

void MainWindow::DrawToken(char token, int row, int column, const std::string& picture) {
    // The marker moves before the picture is tried, so it follows the move
    // even when the token cannot be shown.
    lastMarker_ = column;
    ShowMarkers();
    painter_.DrawToken(token, row, column, picture);
    update();
}

void MainWindow::TokenPlayed(Player who, int row, int column) {
    accessible_->TokenPlayed(who, row, column);
}

void MainWindow::DrawTokens(const PositionRecord& board, const std::string& machinePicture,
                            const std::string& playerPicture) {
    painter_.DrawTokens(board, machinePicture, playerPicture);
    update();
    accessible_->BoardDrawn();
}

void MainWindow::FlashLine(int r1, int c1, int r2, int c2, const std::string& flashPicture) {
    painter_.FlashLine(r1, c1, r2, c2, flashPicture);
    update();
    accessible_->LineFlashed(r1, c1, r2, c2);
}

ProgressObserver* MainWindow::ExperienceProgress(ExperienceWork work) {
    return progress_->For(work);
}

void MainWindow::ShowDialog(Dialog dialog) {
    QWidget* window = dialogs_[static_cast<int>(dialog)];
    if (window == nullptr) return;
    window->show();
    window->raise();
    window->activateWindow();
}

void MainWindow::ReportFileProblems(const std::vector<FileProblem>& problems) {
    if (problems.empty()) return;
    // Both, as for a busy folder: a launch from a terminal sees stderr, one
    // from the desktop the box.
    std::fputs(FileProblemsLines(problems).c_str(), stderr);
    std::fflush(stderr);
    if (endingOnSignal_) return;
    prompts_.ShowMessage(this, FileProblemsMessage(problems));
}

// --- Window events ---

void MainWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, painter_.Surface());
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!watchingExposure_ && windowHandle() != nullptr) {
        windowHandle()->installEventFilter(this);
        watchingExposure_ = true;
    }
    if (!event->spontaneous() && !ended_) game_.DrawBoardOnShow();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The window system asks for the window to be drawn (first shown,
    // uncovered): the board is drawn again, without the flash.
    if (watched == windowHandle() && event->type() == QEvent::Expose && !ended_ &&
        windowHandle()->isExposed()) {
        game_.RepaintBoard();
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    EndRun(false);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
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
        game_.CanTakeBack());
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
        QT_TRANSLATE_NOOP("tholex::MainWindow", "F2"),
        [this] { ButtonClick(QStringLiteral("ButtonSkin")); });
    add(QT_TRANSLATE_NOOP("tholex::MainWindow", "A propos"),
        QT_TRANSLATE_NOOP("tholex::MainWindow", "F3"),
        [this] { ButtonClick(QStringLiteral("Button4")); });
    menu.exec(event->globalPos());
    event->accept();
}

// --- The board's keys ---

void MainWindow::ConnectBoardKeys() {
    // Window-wide keys: they act whatever control has the focus. An edit
    // that can be typed into would keep its own keys (the window has none).
    struct Key {
        QList<QKeySequence> keys;
        std::function<void()> action;
    };
    const Key keys[] = {
        {{QKeySequence(Qt::Key_Left)}, [this] { MoveCursor(-1); }},
        {{QKeySequence(Qt::Key_Right)}, [this] { MoveCursor(1); }},
        {{QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter),
          QKeySequence(Qt::KeypadModifier | Qt::Key_Enter)},
         [this] { NewGameByKey(); }},
        {{QKeySequence(Qt::Key_H)}, [this] { Hint(); }},
        {{QKeySequence(Qt::CTRL | Qt::Key_Z)}, [this] { TakeBack(); }},
        {{QKeySequence(Qt::Key_F1)}, [this] { ShowHelp(); }},
        {{QKeySequence(Qt::Key_F2)}, [this] { ButtonClick(QStringLiteral("ButtonSkin")); }},
        {{QKeySequence(Qt::Key_F3)}, [this] { ButtonClick(QStringLiteral("Button4")); }},
    };
    for (const Key& key : keys) {
        auto* shortcut = new QShortcut(this);
        shortcut->setKeys(key.keys);
        shortcut->setAutoRepeat(false);
        connect(shortcut, &QShortcut::activated, this, [this, action = key.action] {
            auto* edit = qobject_cast<QLineEdit*>(focusWidget());
            if (ended_ || (edit != nullptr && !edit->isReadOnly())) return;
            action();
        });
    }
}

void MainWindow::ButtonClick(const QString& name) {
    auto* button = findChild<QPushButton*>(name, Qt::FindDirectChildrenOnly);
    if (button != nullptr && button->isEnabled()) button->click();
}

void MainWindow::MoveCursor(int step) {
    cursor_ = std::clamp(cursor_ + step, 0, kColumns - 1);
    ShowCursor();
    FocusBoard();
}

void MainWindow::DropAtCursor() {
    if (ended_) return;
    if (columns_[cursor_]->isEnabled()) columns_[cursor_]->click();
    FocusBoard();
}

void MainWindow::NewGameByKey() {
    // Enter presses "&Reset game", whatever button has the focus.
    if (btRaz_->isEnabled()) btRaz_->click();
    FocusBoard();
}

void MainWindow::TakeBack() {
    if (game_.TakeBack()) accessible_->MovesTakenBack();
    FocusBoard();
}

void MainWindow::Hint() {
    game_.ShowHint();
}

void MainWindow::ShowHelp() {
    if (help_ == nullptr) return;
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void MainWindow::FocusBoard() {
    setFocus(Qt::OtherFocusReason);
}

void MainWindow::ShowCursor() {
    for (int i = 0; i < kColumns; ++i) {
        QPushButton* button = columns_[i];
        const bool lit = i == cursor_;
        QPalette palette = button->palette();
        const QColor ground = lit ? kCursorGround : kColumnGround.rgb;
        palette.setColor(QPalette::Active, QPalette::Button, ground);
        palette.setColor(QPalette::Inactive, QPalette::Button, ground);
        button->setPalette(palette);
        QFont font = button->font();
        font.setBold(lit);
        button->setFont(font);
    }
}

void MainWindow::QuitOnSignal(int signal) {
    (void)signal;  // every signal that reaches here ends the run the same way
    if (ended_) return;
    endingOnSignal_ = true;
    EndRun(true);
}

bool MainWindow::InOperation() const {
    return progress_ != nullptr && progress_->Pumping();
}

void MainWindow::EndRun(bool quit) {
    if (ended_) return;
    ended_ = true;
    for (QTimer* timer : timers_) timer->stop();
    pictures_.Stop();
    try {
        if (quit) {
            game_.Quit();
        } else {
            game_.CloseWindow();
        }
    } catch (const IniWriteError& error) {
        // The configuration could not be saved; the program still ends.
        if (endingOnSignal_) {
            std::fprintf(stderr, "tholex: %s\n", error.what());
            std::fflush(stderr);
        } else {
            prompts_.ShowMessage(this, QString::fromStdString(error.what()));
        }
    }
    for (QWidget* dialog : dialogs_) {
        if (dialog != nullptr) dialog->hide();
    }
    if (help_ != nullptr) help_->hide();
    endProgram_();
}

}  // namespace tholex
