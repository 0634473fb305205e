#include "app/MainWindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

#include "config/Config.h"
#include "platform/Bitmap.h"
#include "platform/IniFile.h"
#include "platform/UserPrompts.h"

namespace tholex {

namespace {

// The client area of the window: an outer size of 642 x 500 with the frame
// and caption of the desktop the window was laid out for.
constexpr QSize kClientSize(634, 466);

const QColor kNavy(0, 0, 128);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);
const QColor kWhite(255, 255, 255);
// The desktop's ground, behind the status line.
const QColor kDesktop(0, 128, 128);
// The ground of the column buttons: dark enough for their white and red
// captions to read.
const QColor kColumnButtonGround(62, 78, 104);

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

}  // namespace

MainWindow::MainWindow(Game& game, UserPrompts& prompts, EndProgram endProgram, QWidget* parent)
    : QWidget(parent),
      game_(game),
      prompts_(prompts),
      endProgram_(endProgram ? std::move(endProgram) : [] { QCoreApplication::exit(0); }),
      painter_(kClientSize, QApplication::palette().color(QPalette::Window)) {
    BuildControls();
    ConnectControls();
    painter_.SetReportCallback([this](const QString& path) { ReportPicture(path); });
    MirrorGameState();
    game_.SetView(this);
    game_.Start();
}

MainWindow::~MainWindow() {
    // The game outlives the window; it must not speak to a destroyed view.
    game_.SetView(nullptr);
}

// --- Layout ---

void MainWindow::BuildControls() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tholex x4"));
    setFixedSize(kClientSize);
    move(196, 219);
    // The window's own font: white, 11 pixels; controls with colours of their
    // own set them below.
    setFont(PixelFont(11));
    SetColour(this, QPalette::WindowText, kWhite);

    auto* compact = new CompactStyle(QApplication::style()->name());
    compact->setParent(this);
    auto place = [](QWidget* widget, const char* name, int left, int top, int width, int height) {
        widget->setObjectName(QString::fromLatin1(name));
        widget->setGeometry(left, top, width, height);
    };
    auto panel = [compact](QWidget* widget) {
        widget->setStyle(compact);
        widget->setFont(PanelFont());
    };
    // Command buttons keep the desktop's button text colour: white on a
    // button ground would not read.
    auto commandButton = [&](const char* name, const QString& caption, int left, int top, int width,
                             int height) {
        auto* button = new QPushButton(caption, this);
        place(button, name, left, top, width, height);
        panel(button);
        SetColour(button, QPalette::ButtonText,
                  QApplication::palette().color(QPalette::ButtonText));
        return button;
    };

    static constexpr int kColumnLefts[7] = {8, 80, 152, 224, 296, 368, 440};
    for (int i = 0; i < 7; ++i) {
        auto* button = new QPushButton(QString::number(i + 1), this);
        place(button, QStringLiteral("Bt%1").arg(i + 1).toLatin1().constData(), kColumnLefts[i],
              432, 64, 25);
        QFont font = PixelFont(13);
        font.setBold(true);
        button->setFont(font);
        SetColour(button, QPalette::ButtonText, i == 0 ? kRed : kWhite);
        SetColour(button, QPalette::Button, kColumnButtonGround);
        columns_[i] = button;
    }

    button1_ = commandButton("Button1", QStringLiteral("&Quit"), 552, 448, 75, 17);
    btRaz_ = commandButton("BtRAZ", QStringLiteral("&Reset game"), 552, 428, 75, 18);
    btRaz_->setDefault(true);
    commandButton("Button2", QStringLiteral("&machine plays"), 552, 388, 75, 18);
    commandButton("Button3", QStringLiteral("su&ggestion"), 552, 368, 75, 18);
    commandButton("ButtonReglage", QStringLiteral("&Setup"), 552, 408, 75, 18);
    commandButton("ButtonSkin", QStringLiteral("Skins"), 552, 348, 75, 18);
    commandButton("Button4", QStringLiteral("A propos"), 552, 5, 75, 17);
    commandButton("razscore", QStringLiteral("Reset sc&ores "), 549, 136, 75, 18);

    autoformation_ = new QCheckBox(QStringLiteral("autoplay"), this);
    place(autoformation_, "autoformation", 554, 38, 61, 23);
    panel(autoformation_);
    autoformation_->setToolTip(autoformation_->text());
    SetColour(autoformation_, QPalette::WindowText, kRed);
    autoraz_ = new QCheckBox(QStringLiteral("autoreset game"), this);
    place(autoraz_, "autoraz", 554, 25, 65, 17);
    panel(autoraz_);
    // The box is narrower than its caption; the whole caption is in the tip.
    autoraz_->setToolTip(autoraz_->text());
    SetColour(autoraz_, QPalette::WindowText, kNavy);

    boxLevel_ = new QGroupBox(QStringLiteral("Level"), this);
    place(boxLevel_, "BoxLevel", 552, 256, 73, 89);
    boxLevel_->setFont(PanelFont());
    SetColour(boxLevel_, QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
    levelItems_ = new QButtonGroup(this);
    for (int i = 0; i < kLevelCount; ++i) {
        const std::string_view caption = LevelOf(i).caption;
        auto* item = new QRadioButton(
            QString::fromLatin1(caption.data(), static_cast<qsizetype>(caption.size())), boxLevel_);
        item->setObjectName(QStringLiteral("BoxLevelItem%1").arg(i));
        item->setGeometry(5, 15 + 14 * i, 66, 14);
        panel(item);
        levelItems_->addButton(item, i);
    }

    // The number boxes: name, place, ground, text colour.
    struct NumberBox {
        const char* name;
        QRect place;
        QColor ground;
        QColor text;
    };
    const NumberBox numberBoxes[5] = {
        {"ordi", QRect(583, 64, 39, 21), kYellow, kBlue},
        {"joueur", QRect(583, 88, 39, 21), kRed, kWhite},
        {"scorecli", QRect(583, 112, 39, 21), kBlue, kWhite},
        {"vecu", QRect(552, 196, 73, 21), kYellow, kNavy},
        {"vecu2", QRect(552, 232, 73, 21), kBlue, kYellow},
    };
    for (int i = 0; i < 5; ++i) {
        auto* edit = new QLineEdit(this);
        place(edit, numberBoxes[i].name, numberBoxes[i].place.x(), numberBoxes[i].place.y(),
              numberBoxes[i].place.width(), numberBoxes[i].place.height());
        // They show the table's numbers; typing into them would change nothing.
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        SetColour(edit, QPalette::Base, numberBoxes[i].ground);
        SetColour(edit, QPalette::Text, numberBoxes[i].text);
        numbers_[i] = edit;
    }

    info_ = new QPlainTextEdit(QStringLiteral("info"), this);
    place(info_, "info", 552, 155, 73, 22);
    info_->setReadOnly(true);
    info_->setFocusPolicy(Qt::NoFocus);
    info_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    info_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    info_->document()->setDocumentMargin(1);
    info_->setFont(PanelFont());
    SetColour(info_, QPalette::Base, kDesktop);
    SetColour(info_, QPalette::Text, kWhite);

    struct Caption {
        const char* name;
        const char* text;
        QPoint place;
        bool serif;
    };
    const Caption captions[5] = {
        {"Label1", "Machine", QPoint(533, 69), true},
        {"Label2", "Player", QPoint(533, 90), true},
        {"Label3", "trainer", QPoint(533, 112), true},
        {"Label4", "machine level", QPoint(552, 180), false},
        {"Label5", "trainer level", QPoint(552, 218), false},
    };
    for (const Caption& caption : captions) {
        auto* label = new QLabel(QString::fromLatin1(caption.text), this);
        label->setObjectName(QString::fromLatin1(caption.name));
        label->setFont(caption.serif ? PixelFont(11, QStringLiteral("DejaVu Serif"))
                                     : PixelFont(11));
        SetColour(label, QPalette::WindowText, kNavy);
        label->adjustSize();
        label->move(caption.place);
    }

    // The column markers: the marker picture with its white ground keyed
    // transparent, drawn from the top-left corner of each control.
    QImage marker = ColumnMarkerPicture().convertToFormat(QImage::Format_ARGB32);
    const QRgb ground = marker.pixel(0, marker.height() - 1);
    for (int y = 0; y < marker.height(); ++y) {
        for (int x = 0; x < marker.width(); ++x) {
            if (marker.pixel(x, y) == ground) marker.setPixel(x, y, 0);
        }
    }
    const QPixmap markerPixmap = QPixmap::fromImage(marker);
    static constexpr int kMarkerLefts[7] = {31, 101, 174, 246, 319, 392, 462};
    for (int i = 0; i < 7; ++i) {
        auto* image = new QLabel(this);
        place(image, QStringLiteral("Image%1").arg(i + 1).toLatin1().constData(), kMarkerLefts[i],
              7, 37, 23);
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        image->setPixmap(markerPixmap);
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
        image->hide();
        markers_[i] = image;
    }

    static constexpr const char* kTimerNames[3] = {"Timer1", "Timer2", "Timer3"};
    for (int i = 0; i < 3; ++i) {
        auto* timer = new QTimer(this);
        timer->setObjectName(QString::fromLatin1(kTimerNames[i]));
        timers_[i] = timer;
    }
}

void MainWindow::ConnectControls() {
    for (int i = 0; i < 7; ++i) {
        connect(columns_[i], &QPushButton::clicked, this, [this, i] {
            if (!ended_) game_.PersonMove(i);
        });
        // The keys 1 to 7 press the column buttons, only while they are enabled.
        auto* key = new QShortcut(this);
        key->setKeys(
            {QKeySequence(Qt::Key_1 + i), QKeySequence(Qt::KeypadModifier | (Qt::Key_1 + i))});
        key->setAutoRepeat(false);
        connect(key, &QShortcut::activated, this, [this, i] {
            if (columns_[i]->isEnabled()) columns_[i]->click();
        });
    }

    auto onClick = [this](const char* name, void (Game::*handler)()) {
        auto* button = findChild<QPushButton*>(QString::fromLatin1(name));
        connect(button, &QPushButton::clicked, this, [this, handler] {
            if (!ended_) (game_.*handler)();
        });
    };
    onClick("BtRAZ", &Game::NewGame);
    onClick("Button2", &Game::MachineMove);
    onClick("Button3", &Game::TrainerMove);
    onClick("ButtonReglage", &Game::OpenSettings);
    onClick("ButtonSkin", &Game::OpenSkins);
    onClick("Button4", &Game::ShowAbout);
    onClick("razscore", &Game::ResetScores);
    connect(button1_, &QPushButton::clicked, this, [this] { EndRun(true); });

    auto onCheck = [this](QCheckBox* box, CheckBox id) {
        connect(box, &QCheckBox::clicked, this, [this, id](bool checked) {
            if (ended_) return;
            game_.SetChecked(id, checked);
            SyncCheckBoxes();
        });
    };
    onCheck(autoraz_, CheckBox::Autoraz);
    onCheck(autoformation_, CheckBox::Autoformation);

    connect(levelItems_, &QButtonGroup::idClicked, this, [this](int index) {
        if (ended_) return;
        game_.SelectLevelItem(index);
        LevelIndexChanged(game_.SelectedLevelItem());
    });

    void (Game::*ticks[3])() = {&Game::OnTrainerTick, &Game::OnMachineTick, &Game::OnAutoResetTick};
    for (int i = 0; i < 3; ++i) {
        connect(timers_[i], &QTimer::timeout, this, [this, tick = ticks[i]] {
            if (!ended_) (game_.*tick)();
        });
    }
}

void MainWindow::MirrorGameState() {
    for (TextBox box : {TextBox::Info, TextBox::Ordi, TextBox::Joueur, TextBox::Scorecli,
                        TextBox::Vecu, TextBox::Vecu2}) {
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

void MainWindow::ShowText(TextBox box, const std::string& text) {
    const QString value = QString::fromStdString(text);
    if (box == TextBox::Info) {
        // One line in the panel's face when it fits; a longer message takes
        // two lines in a smaller size, and the tip always holds all of it.
        const QFont oneLine = PanelFont();
        const int room = info_->viewport()->width() - 2;
        info_->setFont(QFontMetrics(oneLine).horizontalAdvance(value) <= room ? oneLine
                                                                              : PanelFont(10));
        info_->setPlainText(value);
        info_->setToolTip(value);
        return;
    }
    numbers_[static_cast<int>(box) - 1]->setText(value);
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

void MainWindow::DrawToken(char token, int row, int column, const std::string& picture) {
    // The marker moves before the picture is tried, so it follows the move
    // even when the token cannot be shown.
    for (int i = 0; i < 7; ++i) markers_[i]->setVisible(i == column);
    painter_.DrawToken(token, row, column, picture);
    update();
}

void MainWindow::DrawTokens(const PositionRecord& board, const std::string& machinePicture,
                            const std::string& playerPicture) {
    painter_.DrawTokens(board, machinePicture, playerPicture);
    update();
}

void MainWindow::FlashLine(int r1, int c1, int r2, int c2, const std::string& flashPicture) {
    painter_.FlashLine(r1, c1, r2, c2, flashPicture);
    update();
}

void MainWindow::ShowDialog(Dialog dialog) {
    QWidget* window = dialogs_[static_cast<int>(dialog)];
    if (window == nullptr) return;
    window->show();
    window->raise();
    window->activateWindow();
}

// --- Failing pictures ---

void MainWindow::ReportPicture(const QString& path) {
    // The message box is shown from the event loop, once the drawing call
    // has returned: the table is never re-entered from inside a draw, and a
    // failure met before the window is shown is reported over it.
    pendingReports_.append(path);
    if (reportScheduled_) return;
    reportScheduled_ = true;
    QTimer::singleShot(0, this, &MainWindow::ShowPendingReports);
}

void MainWindow::ShowPendingReports() {
    // Reports that arrive while a box is open join this loop, so the boxes
    // follow one another instead of piling up.
    while (!pendingReports_.isEmpty() && !ended_) {
        pendingReports_.removeFirst();
        prompts_.ShowMessage(this, QString::fromLatin1(kPictureFailureMessage));
    }
    pendingReports_.clear();
    reportScheduled_ = false;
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
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter presses the focused button, or else the default button.
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        QPushButton* target = focused != nullptr ? focused : btRaz_;
        if (target->isEnabled()) target->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MainWindow::EndRun(bool quit) {
    if (ended_) return;
    ended_ = true;
    for (QTimer* timer : timers_) timer->stop();
    pendingReports_.clear();
    try {
        if (quit) {
            game_.Quit();
        } else {
            game_.CloseWindow();
        }
    } catch (const IniWriteError& error) {
        // The configuration could not be saved; the program still ends.
        prompts_.ShowMessage(this, QString::fromStdString(error.what()));
    }
    for (QWidget* dialog : dialogs_) {
        if (dialog != nullptr) dialog->hide();
    }
    endProgram_();
}

}  // namespace tholex
