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
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <utility>

#include "dialogs/SettingsPathLabel.h"
#include "game/Game.h"
#include "learning/ExperienceFile.h"
#include "learning/Learning.h"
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

QLabel* MakeLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void Colour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QLabel* MakeHeading(const QString& text, const QColor& colour, QWidget* parent) {
    QLabel* label = MakeLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    font.setPixelSize(kHeadingPixels);
    label->setFont(font);
    Colour(label, colour);
    return label;
}

QSlider* MakeBar(const QString& name, Qt::Orientation orientation, int low, int high, int value,
                 QWidget* parent) {
    auto* bar = new QSlider(orientation, parent);
    bar->setObjectName(name);
    bar->setRange(low, high);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setTickInterval(1);
    bar->setValue(value);
    if (orientation == Qt::Vertical) {
        // The minimum stands at the top, and the arrow keys follow the handle.
        bar->setInvertedAppearance(true);
        bar->setInvertedControls(true);
        bar->setTickPosition(QSlider::TicksRight);
    } else {
        bar->setTickPosition(QSlider::TicksBelow);
    }
    return bar;
}

QLineEdit* MakeEdit(const QString& name, const QString& text, bool enabled, QWidget* parent) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    edit->setEnabled(enabled);
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 8);
    return edit;
}

QCheckBox* MakeCheck(const QString& name, const QString& caption, bool checked, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setChecked(checked);
    return box;
}

QPushButton* MakeButton(const QString& name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

// What differs between the machine's half and the trainer's.
struct SideNames {
    const char* heading;
    QColor colour;
    const char* suffix;        // of the bars and edits: "mac", "cli"
    const char* checkPrefix;   // of the boxes: "m", "c"
    const char* gagnant;       // the "finish lines" box has a name of its own
    const char* buttonSuffix;  // of the file buttons: "m", "c"
    const char* extension;
};

const SideNames kSideNames[2] = {
    {"Machine", kPurple, "mac", "m", "c_m_cgagnant", "m", ".npm"},
    {"coach", kTeal, "cli", "c", "c_c_cgagnant", "c", ".npc"},
};

const SideNames& NamesOf(SettingsDialog::Side side) {
    return kSideNames[static_cast<int>(side)];
}

}  // namespace

SettingsDialog::SettingsDialog(Game& game, UserPrompts& prompts, std::function<void()> showSkins,
                               QWidget* parent)
    : QDialog(parent), game_(game), prompts_(prompts), showSkins_(std::move(showSkins)) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Reglages"));
    setModal(false);
    setFixedSize(648, 538);
    // The window has a fixed size: its text has a fixed size in pixels too,
    // so that every caption fits whatever the desktop's font size and DPI.
    QFont compact = font();
    compact.setPixelSize(kTextPixels);
    setFont(compact);
    BuildControls();
    ConnectRules();
    // The controls take the state the main window has set up.
    LoadControls();
}

SettingsDialog::~SettingsDialog() = default;

// --- Construction ---

void SettingsDialog::BuildControls() {
    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(6, 6, 6, 6);
    root->setSpacing(6);
    root->addWidget(BuildGameColumn());

    auto* right = new QVBoxLayout;
    right->setSpacing(6);
    right->addWidget(BuildSide(Side::Machine), 1);
    right->addWidget(BuildSide(Side::Trainer), 1);

    auto* closing = new QHBoxLayout;
    closing->addStretch(1);
    QPushButton* cancel =
        MakeButton(QStringLiteral("ButtonCancel"), QStringLiteral("&Cancel"), this);
    QPushButton* ok = MakeButton(QStringLiteral("ButtonValidate"), QStringLiteral("&OK"), this);
    ok->setDefault(true);
    for (QPushButton* button : {cancel, ok}) {
        button->setMinimumWidth(88);
        closing->addWidget(button);
    }
    connect(cancel, &QPushButton::clicked, this, &SettingsDialog::Cancel);
    connect(ok, &QPushButton::clicked, this, &SettingsDialog::Accept);
    right->addLayout(closing);
    root->addLayout(right, 1);
}

QWidget* SettingsDialog::BuildGameColumn() {
    auto* column = new QWidget(this);
    column->setFixedWidth(146);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(MakeHeading(QStringLiteral("Game"), kNavy, column));

    auto* group = new QGroupBox(QStringLiteral("player starts..."), column);
    group->setObjectName(QStringLiteral("RadioGroup1"));
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->setSpacing(2);
    whoStarts_ = new QButtonGroup(group);
    const QString items[] = {QStringLiteral("always"), QStringLiteral("never"),
                             QStringLiteral("randomize"), QStringLiteral("after each victory"),
                             QStringLiteral("after each defeat")};
    for (int i = 0; i < 5; ++i) {
        auto* item = new QRadioButton(items[i], group);
        item->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        whoStarts_->addButton(item, i);
        groupLayout->addWidget(item);
    }
    whoStarts_->button(2)->setChecked(true);
    layout->addWidget(group);

    auto* tempLine = new QHBoxLayout;
    tempLine->addWidget(MakeLabel(QStringLiteral("Temporisation"), column));
    tempLine->addStretch(1);
    vTemp_ = MakeEdit(QStringLiteral("v_temp"), QStringLiteral("0"), true, column);
    tempLine->addWidget(vTemp_);
    layout->addLayout(tempLine);

    temporisation_ = MakeBar(QStringLiteral("temporisation"), Qt::Horizontal, kTemporisationMin,
                             kTemporisationMax, 250, column);
    temporisation_->setSingleStep(10);
    temporisation_->setPageStep(100);
    temporisation_->setTickInterval(25);
    layout->addWidget(temporisation_);
    auto* ends = new QHBoxLayout;
    ends->addWidget(MakeLabel(QStringLiteral("quick"), column));
    ends->addStretch(1);
    ends->addWidget(MakeLabel(QStringLiteral("slow"), column));
    layout->addLayout(ends);
    layout->addSpacing(10);

    struct Command {
        const char* name;
        const char* caption;
        void (SettingsDialog::*handler)();
    };
    const Command commands[] = {
        {"ButtonSkins", "skins", &SettingsDialog::OpenSkins},
        {"ButtonchargeConf", "load preset", &SettingsDialog::LoadPreset},
        {"QuickSaveConf", "save preset", &SettingsDialog::SavePreset},
        {"ButtonSaveconf", "save preset as", &SettingsDialog::SavePresetAs},
    };
    for (const Command& command : commands) {
        QPushButton* button = MakeButton(QString::fromLatin1(command.name),
                                         QString::fromLatin1(command.caption), column);
        connect(button, &QPushButton::clicked, this, command.handler);
        layout->addWidget(button);
    }

    labelConf_ = new SettingsPathLabel(QStringLiteral("defaut"), column);
    labelConf_->setObjectName(QStringLiteral("Labelconf"));
    Colour(labelConf_, kNavy);
    layout->addWidget(labelConf_);
    layout->addStretch(1);
    return column;
}

QWidget* SettingsDialog::BuildSide(Side side) {
    const SideNames& names = NamesOf(side);
    SideControls& c = ControlsOf(side);
    const auto named = [&](const char* stem) {
        return QStringLiteral("%1_%2").arg(QLatin1String(stem), QLatin1String(names.suffix));
    };

    // Rows: heading; the first threshold's caption; the bars with the check
    // boxes to their right; the experience file; its commands.
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("panel_%1").arg(QLatin1String(names.suffix)));
    frame->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    grid->addWidget(MakeHeading(QString::fromLatin1(names.heading), names.colour, frame), 0, 0, 1,
                    4);
    grid->addWidget(MakeLabel(QStringLiteral("drop plays that don't match"), frame), 1, 0, 1, 3);

    // The two selection thresholds: each a bar over its read-only edit and
    // the word of its unit.
    auto* thresholds = new QVBoxLayout;
    thresholds->setSpacing(1);
    const auto threshold = [&](QSlider*& bar, const char* barStem, QLineEdit*& edit,
                               const char* editStem, const QString& unit) {
        bar = MakeBar(named(barStem), Qt::Horizontal, 0, 10, 0, frame);
        edit = MakeEdit(named(editStem), QStringLiteral("0"), false, frame);
        thresholds->addWidget(bar);
        auto* line = new QHBoxLayout;
        line->setSpacing(4);
        line->addWidget(edit);
        line->addWidget(MakeLabel(unit, frame));
        line->addStretch(1);
        thresholds->addLayout(line);
    };
    threshold(c.echec, "cur_echec", c.vEchec, "v_echec", QStringLiteral("% victorious"));
    thresholds->addSpacing(4);
    thresholds->addWidget(MakeLabel(QStringLiteral("at least"), frame));
    threshold(c.tent, "cur_tent", c.vTent, "v_tent", QStringLiteral("retries"));
    thresholds->addStretch(1);
    grid->addLayout(thresholds, 2, 0);

    // A vertical bar under its caption, the words of its two ends beside it
    // and its edit under it.
    const auto verticalBar = [&](QLabel* caption, QSlider* bar, QLineEdit* edit, const QString& top,
                                 const QString& bottom, int column) {
        auto* box = new QGridLayout;
        box->setHorizontalSpacing(2);
        box->setVerticalSpacing(1);
        box->addWidget(caption, 0, 0, 1, 2, Qt::AlignLeft);
        bar->setMinimumHeight(84);
        box->addWidget(bar, 1, 0, 2, 1, Qt::AlignHCenter);
        box->addWidget(MakeLabel(top, frame), 1, 1, Qt::AlignTop);
        box->addWidget(MakeLabel(bottom, frame), 2, 1, Qt::AlignBottom);
        box->addWidget(edit, 3, 0, 1, 2, Qt::AlignLeft);
        grid->addLayout(box, 2, column);
    };
    QLabel* force = MakeLabel(QStringLiteral("Force"), frame);
    QFont bold = force->font();
    bold.setBold(true);
    force->setFont(bold);
    Colour(force, kRed);
    c.force = MakeBar(named("cur_force"), Qt::Vertical, 1, 7, 6, frame);
    c.vForce = MakeEdit(named("v_force"), QStringLiteral("2"), true, frame);
    verticalBar(force, c.force, c.vForce, QStringLiteral("MAX"), QStringLiteral("MIN"), 1);
    QLabel* inovation = MakeLabel(QStringLiteral("inovation"), frame);
    Colour(inovation, kNavy);
    c.bridexp = MakeBar(named("cur_bridexp"), Qt::Vertical, 0, 10, 2, frame);
    c.vBridexp = MakeEdit(named("v_bridexp"), QStringLiteral("2"), true, frame);
    verticalBar(inovation, c.bridexp, c.vBridexp, QStringLiteral("MIN"), QStringLiteral("MAX"), 2);

    // The tactics and the learning flag, to the right of the bars.
    const QString p = QString::fromLatin1(names.checkPrefix);
    auto* checks = new QVBoxLayout;
    checks->setSpacing(2);
    c.gagnant = MakeCheck(QString::fromLatin1(names.gagnant),
                          QStringLiteral("finish lines by determinism"), false, frame);
    c.antiLines = MakeCheck(p + QStringLiteral("_antienmiline"),
                            QStringLiteral("stop enemy lines by determinism"), true, frame);
    c.couperdant = MakeCheck(p + QStringLiteral("_couperdant"),
                             QStringLiteral("deny loosing plays by determinism"), false, frame);
    c.ia = MakeCheck(p + QStringLiteral("_ia"), QStringLiteral("Auxiliary intelligence"), false,
                     frame);
    c.apprendre =
        MakeCheck(p + QStringLiteral("_apprendre"), QStringLiteral("learn"), false, frame);
    for (QCheckBox* box : {c.gagnant, c.antiLines, c.couperdant, c.ia, c.apprendre}) {
        checks->addWidget(box);
    }
    checks->addStretch(1);
    grid->addLayout(checks, 1, 3, 2, 1);

    // The experience file and its commands.
    auto* fileLine = new QHBoxLayout;
    fileLine->setSpacing(4);
    fileLine->addWidget(MakeLabel(QStringLiteral("experience :"), frame));
    c.file = new SettingsPathLabel(QStringLiteral("defaut"), frame);
    c.file->setObjectName(side == Side::Machine ? QStringLiteral("fichier_exp_mac")
                                                : QStringLiteral("fichier_exp_cli"));
    Colour(c.file, names.colour);
    fileLine->addWidget(c.file, 1);
    grid->addLayout(fileLine, 3, 0, 1, 4);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    const QString b = QString::fromLatin1(names.buttonSuffix);
    struct Command {
        QString name;
        const char* caption;
        void (SettingsDialog::*handler)(Side);
    };
    const Command commands[] = {
        {QStringLiteral("Buttonnewexp_") + b, "new", &SettingsDialog::NewExperience},
        {QStringLiteral("ButtonSauvexp_") + b, "save", &SettingsDialog::SaveSideExperience},
        {QStringLiteral("ButtonSauvexp_as_") + b, "save as", &SettingsDialog::SaveSideExperienceAs},
        {QStringLiteral("Bchargexp_") + b, "load", &SettingsDialog::LoadSideExperience},
    };
    for (const Command& command : commands) {
        QPushButton* button = MakeButton(command.name, QString::fromLatin1(command.caption), frame);
        button->setMinimumWidth(72);
        connect(button, &QPushButton::clicked, this,
                [this, side, handler = command.handler] { (this->*handler)(side); });
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    grid->addLayout(buttons, 4, 0, 1, 4);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(2, 1);
    return frame;
}

void SettingsDialog::ConnectRules() {
    // The signals used here fire only on real changes, for the program's
    // changes as for the person's: that is the condition every rule needs.
    connect(temporisation_, &QSlider::valueChanged, this, &SettingsDialog::TemporisationMoved);
    connect(vTemp_, &QLineEdit::textChanged, this, &SettingsDialog::TemporisationTyped);
    for (Side side : {Side::Machine, Side::Trainer}) {
        SideControls& c = ControlsOf(side);
        connect(c.echec, &QSlider::valueChanged, this,
                [&c](int position) { c.vEchec->setText(QString::number(position * 10)); });
        connect(c.tent, &QSlider::valueChanged, this,
                [&c](int position) { c.vTent->setText(QString::number(position)); });
        connect(c.force, &QSlider::valueChanged, this,
                [&c](int position) { c.vForce->setText(QString::number(8 - position)); });
        connect(c.bridexp, &QSlider::valueChanged, this,
                [&c](int position) { c.vBridexp->setText(QString::number(position)); });
        connect(c.vBridexp, &QLineEdit::textChanged, this,
                [this, side] { ImprovisationTyped(side); });
        connect(c.couperdant, &QCheckBox::toggled, this, [this, side] { DenyLosingToggled(side); });
    }
}

// --- Change rules ---

void SettingsDialog::TemporisationMoved() {
    // Any move of the bar ends autoplay at once, whoever moved it.
    game_.StopTimer(TimerId::TrainerMove);
    game_.StopTimer(TimerId::MachineMove);
    game_.StopTimer(TimerId::AutoReset);
    game_.SetChecked(CheckBox::Autoformation, false);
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
    return game_.MutableSide(side == Side::Machine ? SideId::Machine : SideId::Trainer);
}

const PlayerParameters& SettingsDialog::ParameterSnapshot(Side side) const {
    return snapshots_[static_cast<int>(side)];
}

void SettingsDialog::LoadControls() {
    const ConfigState& config = game_.Config();
    vTemp_->setText(QString::number(config.Temporisation));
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

    // The deny box before the auxiliary box: its rule may uncheck and disable
    // the auxiliary box, which then takes its own stored state.
    c.apprendre->setChecked(p.apprentissage != 0);
    c.gagnant->setChecked(p.massacre != 0);
    c.antiLines->setChecked(p.anti_enemi_lines != 0);
    c.couperdant->setChecked(p.antiperdant != 0);
    c.ia->setChecked(p.auxiliaire != 0);
    c.file->SetPath(FromPath(ExperienceFileName(PlayerOf(side))));
}

void SettingsDialog::ApplySide(Side side) {
    const SideControls& c = ControlsOf(side);
    PlayerParameters& p = snapshots_[static_cast<int>(side)];
    p.maxratio = c.echec->value();
    p.mincoup = c.tent->value();
    p.improvisation = c.bridexp->value();
    p.filtrechoix = c.force->value();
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
    return prompts_.Confirm(this, QStringLiteral("ecraser la base du même nom ?")) == Answer::Yes;
}

void SettingsDialog::SaveConfigKeepingError() {
    try {
        game_.SaveGlobalConfig();
    } catch (const IniWriteError& error) {
        // One message per command is enough: later failures name the same
        // level file.
        if (!iniError_) iniError_ = QString::fromStdString(error.what());
    }
}

void SettingsDialog::ReportIniError() {
    if (!iniError_) return;
    const QString message = *std::exchange(iniError_, std::nullopt);
    PromptScope scope(*this);
    prompts_.ShowMessage(this, message);
}

bool SettingsDialog::SaveExperienceToChosenFile(Side side) {
    const FileDialog dialog = side == Side::Machine ? FileDialog::SaveMac : FileDialog::SaveCli;
    QString name = RunFileDialog(dialog);
    if (name.isEmpty()) return false;
    name = WithExtension(name, QString::fromLatin1(NamesOf(side).extension));
    rememberedNames_[static_cast<int>(dialog)] = name;
    if (!MayWrite(name)) return false;

    LearningPlayer& player = PlayerOf(side);
    ControlsOf(side).file->SetPath(name);
    SetExperienceFileName(player, ToPath(name));
    SaveExperience(player, ToPath(name));
    fileCommandDone_ = true;
    return true;
}

void SettingsDialog::NewExperience(Side side) {
    // The reset stands even when no file is chosen: the next save of the side
    // writes the new base to its current file.
    ResetExperience(PlayerOf(side));
    SaveExperienceToChosenFile(side);
    if (side == Side::Machine) fileCommandDone_ = true;
}

void SettingsDialog::SaveSideExperience(Side side) {
    ApplySide(side);
    LearningPlayer& player = PlayerOf(side);
    SaveExperience(player, ExperienceFileName(player));
    ReportIniError();
}

void SettingsDialog::SaveSideExperienceAs(Side side) {
    ApplySide(side);
    SaveExperienceToChosenFile(side);
    ReportIniError();
}

void SettingsDialog::LoadSideExperience(Side side) {
    const QString name =
        RunFileDialog(side == Side::Machine ? FileDialog::OpenMac : FileDialog::OpenCli);
    if (name.isEmpty()) return;
    LearningPlayer& player = PlayerOf(side);
    SetExperienceFileName(player, ToPath(name));
    LoadExperience(player);
    ControlsOf(side).file->SetPath(name);
    ShowSide(side);
    fileCommandDone_ = true;
}

void SettingsDialog::LoadPreset() {
    const QString name = RunFileDialog(FileDialog::OpenConf);
    if (name.isEmpty()) return;
    labelConf_->SetPath(name);
    game_.UseConfigFile(ToPath(name));
    // The configuration comes from the level's file, which also names both
    // experience files; the controls show what it read.
    game_.LoadGlobalConfig();
    LoadControls();
    for (const Side side : {Side::Trainer, Side::Machine}) {
        LearningPlayer& player = PlayerOf(side);
        SetExperienceFileName(player, ToPath(ControlsOf(side).file->text()));
        LoadExperience(player);
    }
    fileCommandDone_ = true;
}

void SettingsDialog::SavePreset() {
    ApplySettings();
    SaveConfigKeepingError();
    ReportIniError();
}

void SettingsDialog::SavePresetAs() {
    QString name = RunFileDialog(FileDialog::SaveConf);
    if (name.isEmpty()) return;
    name = WithExtension(name, QStringLiteral(".ini"));
    rememberedNames_[static_cast<int>(FileDialog::SaveConf)] = name;
    if (!MayWrite(name)) return;
    labelConf_->SetPath(name);
    game_.UseConfigFile(ToPath(name));
    fileCommandDone_ = true;
    ApplySettings();
    SaveConfigKeepingError();
    ReportIniError();
}

}  // namespace tholex
