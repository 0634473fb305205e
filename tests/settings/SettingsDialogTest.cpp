// The settings dialog driven as the person drives it: real widgets on the
// offscreen platform, a fresh game in a fresh folder for every test, and the
// file dialogs and message boxes answered by FakePrompts.

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cstdint>
#include <memory>

#include "FakePrompts.h"
#include "GameTestPeer.h"
#include "LayoutChecks.h"
#include "ParameterFields.h"
#include "dialogs/SettingsDialog.h"
#include "game/Game.h"
#include "learning/ExperienceFile.h"
#include "learning/Learning.h"
#include "learning/LearningPlayer.h"
#include "learning/MoveChoice.h"
#include "learning/Presets.h"
#include "learning/SideOptions.h"
#include "platform/IniFile.h"

using tholex::Answer;
using tholex::CheckBox;
using tholex::Game;
using tholex::LearningPlayer;
using tholex::PlayerParameters;
using tholex::SettingsDialog;
using tholex::TimerId;
using Side = tholex::SettingsDialog::Side;

namespace {

const QString kOverwrite = QStringLiteral("ecraser la base du même nom ?");

std::string Std(const QString& text) {
    return QFile::encodeName(text).toStdString();
}

// An experience file of count entries, each with its own column and counters,
// followed by the trailing record.
void WriteExperienceFile(const QString& path, int count) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (int i = 0; i <= count; ++i) {
        tholex::PositionRecord record{};
        record.cells.fill(' ');
        record.column = i % 7;
        record.plays = i + 1;
        record.wins = 1;
        file.write(reinterpret_cast<const char*>(&record), sizeof record);
    }
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A side with a base of count entries.
void GiveExperience(LearningPlayer& side, int count) {
    for (int i = 0; i < count; ++i) {
        tholex::PositionRecord record{};
        record.cells.fill(' ');
        record.cells[35 + i % 7] = 'O';
        record.column = i % 7;
        record.plays = 1;
        record.wins = 1;
        side.experience.Append(record);
    }
}

}  // namespace

class SettingsDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void dialogShape();
    void controlsFitAtTheirWidestValues();
    void sideBarsWriteTheirEdits_data();
    void sideBarsWriteTheirEdits();
    void sideParametersRoundTrip_data();
    void sideParametersRoundTrip();
    void optionTableDescribesTheControls_data();
    void optionTableDescribesTheControls();
    void barsRespondToTheKeyboard();
    void forceEditIsNeverRead();
    void lookAheadShownAndApplied_data();
    void lookAheadShownAndApplied();
    void lookAheadEditRule_data();
    void lookAheadEditRule();
    void lookAheadByKeys_data();
    void lookAheadByKeys();
    void lookAheadByMouseAndTyping();
    void lookAheadChangeEmptiesTheHistories();
    void inovationEditRule_data();
    void inovationEditRule();
    void inovationEditTyped();
    void numberTypedIntoAnEditIsTakenWhenItIsLeft_data();
    void numberTypedIntoAnEditIsTakenWhenItIsLeft();
    void enterInAnEditDoesNotPressOk();
    void autoresetKeepsRunningWhenTheBarMoves();
    void temporisationEditRule_data();
    void temporisationEditRule();
    void storedOptionsOutOfRange_data();
    void storedOptionsOutOfRange();
    void denyRule();
    void storedAuxiliaryWithoutDeny_data();
    void storedAuxiliaryWithoutDeny();
    void okAppliesAndStartsANewGame();
    void cancelPutsTheStoredValuesBack();
    void activationFromAnotherWindowReloads();
    void activationAfterOwnPromptKeepsEdits();
    void okAfterAFileCommand();
    void sideSaveAfterAFileCommand();
    void saveAsExtensionRule_data();
    void saveAsExtensionRule();
    void saveAsOverwrite_data();
    void saveAsOverwrite();
    void newExperience_data();
    void newExperience();
    void loadExperience();
    void loadCancelled();
    void trainerSaveTouchesOnlyTheTrainer();
    void savePreset();
    void savePresetWithTheLookAhead();
    void savePresetAs_data();
    void savePresetAs();
    void loadPreset();
    void eachFileKeepsItsOwnBase_data();
    void eachFileKeepsItsOwnBase();
    void savedPresetLoadsBack();
    void configWriteFailureIsShown();
    void skinsButton();

  private:
    SettingsDialog& Dialog();
    void ShowAndActivate();
    QString LevelFile() const { return dir_ + QStringLiteral("/skinz/debutant/tholex.ini"); }
    QString Path(const char* name) const { return dir_ + QLatin1Char('/') + QLatin1String(name); }
    LearningPlayer& PlayerOf(Side side) {
        return side == Side::Machine ? tholex::GameTestPeer::Side(*game_, tholex::SideId::Machine)
                                     : tholex::GameTestPeer::Side(*game_, tholex::SideId::Trainer);
    }

    template <class T>
    T* Control(const QString& name) {
        T* widget = Dialog().findChild<T*>(name);
        if (!widget) qFatal("no control %s", qPrintable(name));
        return widget;
    }
    QSlider* Bar(const QString& name) { return Control<QSlider>(name); }
    QLineEdit* Edit(const QString& name) { return Control<QLineEdit>(name); }
    QCheckBox* Check(const QString& name) { return Control<QCheckBox>(name); }
    QLabel* Label(const QString& name) { return Control<QLabel>(name); }
    // Clicks a check box or radio button on its indicator, at its left end.
    static void Tick(QAbstractButton* box) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    // Types the text over the edit's text, then presses Enter in it: the
    // value is taken.
    static void TypeAndEnter(QLineEdit* edit, const QString& text) {
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    void Click(const QString& name) {
        QTest::mouseClick(Control<QPushButton>(name), Qt::LeftButton);
    }
    void StartAutoplay() {
        game_->SetChecked(CheckBox::Autoformation, true);
        QVERIFY(game_->Controls().TimerRunning(TimerId::TrainerMove));
    }
    bool AutoplayStopped() const {
        return !game_->Controls().Checked(CheckBox::Autoformation) &&
               !game_->Controls().TimerRunning(TimerId::TrainerMove) &&
               !game_->Controls().TimerRunning(TimerId::MachineMove);
    }

    QString previousDir_;
    std::unique_ptr<QTemporaryDir> tempDir_;
    QString dir_;
    std::unique_ptr<Game> game_;
    tholex::testing::FakePrompts prompts_;
    int skinsShown_ = 0;
    std::unique_ptr<SettingsDialog> dialog_;
};

void SettingsDialogTest::init() {
    previousDir_ = QDir::currentPath();
    tempDir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(tempDir_->isValid());
    QVERIFY(QDir::setCurrent(tempDir_->path()));
    dir_ = QDir::currentPath();
    QVERIFY(QDir().mkpath(QStringLiteral("skinz/debutant")));
    game_ = std::make_unique<Game>();
    game_->Start(1u);
    prompts_ = {};
    skinsShown_ = 0;
}

void SettingsDialogTest::cleanup() {
    dialog_.reset();
    game_.reset();
    QDir::setCurrent(previousDir_);
    tempDir_.reset();
}

// The dialog is created on first use, so that a test can first give the game
// the state the dialog is to read at its creation.
SettingsDialog& SettingsDialogTest::Dialog() {
    if (!dialog_) {
        dialog_ = std::make_unique<SettingsDialog>(*game_, prompts_, [this] { ++skinsShown_; });
    }
    return *dialog_;
}

void SettingsDialogTest::ShowAndActivate() {
    Dialog().show();
    Dialog().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Dialog()));
}

// --- The window ---

void SettingsDialogTest::dialogShape() {
    SettingsDialog& dialog = Dialog();
    QCOMPARE(dialog.objectName(), QStringLiteral("Form2"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Reglages"));
    QCOMPARE(dialog.size(), QSize(648, 538));
    QVERIFY(!dialog.isModal());
    QVERIFY(Control<QPushButton>(QStringLiteral("ButtonValidate"))->isDefault());

    // Escape is the cancel button: the controls go back and the dialog hides.
    ShowAndActivate();
    Bar(QStringLiteral("cur_tent_mac"))->setValue(8);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(Bar(QStringLiteral("cur_tent_mac"))->value(), 9);
    QCOMPARE(game_->Match().State().MachineSide.parameters.mincoup, 9);
}

// Every control inside the dialog and its frames, none covering another,
// every caption and every edit's widest number readable at its font.
void SettingsDialogTest::controlsFitAtTheirWidestValues() {
    game_->SetTemporisation(1000);
    for (Side side : {Side::Machine, Side::Trainer}) {
        PlayerParameters p = tholex::GetParameters(PlayerOf(side));
        p.maxratio = 10;
        p.mincoup = 10;
        p.improvisation = 10;
        p.filtrechoix = 1;
        p.profondeur = tholex::kMaxLookAhead;
        tholex::SetParameters(PlayerOf(side), p);
    }
    ShowAndActivate();
    QCOMPARE(Edit(QStringLiteral("v_temp"))->text(), QStringLiteral("1000"));
    QCOMPARE(Edit(QStringLiteral("v_echec_cli"))->text(), QStringLiteral("100"));
    QCOMPARE(Edit(QStringLiteral("v_prof_mac"))->text(), QString::number(tholex::kMaxLookAhead));
    const QStringList faults = tholex::testing::LayoutFaults(Dialog());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// --- Change rules ---

void SettingsDialogTest::sideBarsWriteTheirEdits_data() {
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("parameterIndex");  // in the order of PlayerParameters
    QTest::addColumn<int>("stored");

    for (const QString& suffix : {QStringLiteral("mac"), QStringLiteral("cli")}) {
        const auto row = [&](const char* label) -> QTestData& {
            return QTest::newRow(qPrintable(suffix + QLatin1Char(' ') + QLatin1String(label)));
        };
        row("victorious 3") << suffix << "cur_echec" << 3 << "30" << 0 << 3;
        row("victorious 10") << suffix << "cur_echec" << 10 << "100" << 0 << 10;
        row("retries 4") << suffix << "cur_tent" << 4 << "4" << 1 << 4;
        row("inovation 7") << suffix << "cur_bridexp" << 7 << "7" << 2 << 7;
        row("force top") << suffix << "cur_force" << 1 << "7" << 3 << 1;
        row("force bottom") << suffix << "cur_force" << 7 << "1" << 3 << 7;
        row("force design") << suffix << "cur_force" << 6 << "2" << 3 << 6;
        row("force past the top") << suffix << "cur_force" << 0 << "7" << 3 << 1;
    }
}

void SettingsDialogTest::sideBarsWriteTheirEdits() {
    QFETCH(QString, suffix);
    QFETCH(QString, bar);
    QFETCH(int, position);
    QFETCH(QString, shown);
    QFETCH(int, parameterIndex);
    QFETCH(int, stored);

    const QString edit = QStringLiteral("v_") + bar.mid(4) + QLatin1Char('_') + suffix;
    Bar(bar + QLatin1Char('_') + suffix)->setValue(position);
    QCOMPARE(Edit(edit)->text(), shown);

    const Side side = suffix == QLatin1String("mac") ? Side::Machine : Side::Trainer;
    Dialog().ApplySide(side);
    const PlayerParameters p = tholex::GetParameters(PlayerOf(side));
    const std::int32_t values[] = {p.maxratio, p.mincoup, p.improvisation, p.filtrechoix};
    QCOMPARE(values[parameterIndex], stored);
    QCOMPARE(Dialog().ParameterSnapshot(side), p);
}

// A side's values in the order of the option table, whose rows name the
// side's controls.
using Values = tholex::testing::OptionValues;
Q_DECLARE_METATYPE(Values)

namespace {

using tholex::testing::FieldsOf;
using tholex::testing::IndexOfKey;
using tholex::testing::SetFields;
using tholex::testing::ValuesByKey;

QString Latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString NameOf(const tholex::OptionWidget& widget, Side side) {
    return Latin1(side == Side::Machine ? widget.machineName : widget.trainerName);
}

const tholex::SpokenText& SpokenOf(const tholex::OptionWidget& widget, Side side) {
    return side == Side::Machine ? widget.machine : widget.trainer;
}

QString Translated(std::string_view text) {
    return QCoreApplication::translate("tholex::SettingsDialog", std::string(text).c_str());
}

}  // namespace

void SettingsDialogTest::sideParametersRoundTrip_data() {
    QTest::addColumn<Values>("machine");
    QTest::addColumn<Values>("trainer");
    // The bars get a value of their own on each side (their ranges allow no
    // more); the flags can only be 0 or 1, so each row sets one flag alone,
    // a different one on each side, and every pair of flags differs in some
    // row.
    const char* flags[] = {"massacre", "apprentissage", "anti_enemi_lines", "antiperdant",
                           "auxiliaire"};
    const auto withFlags = [&flags](Values values, int on) {
        for (const char* flag : flags) values[IndexOfKey(flag)] = on;
        return values;
    };
    constexpr int kFlags = static_cast<int>(std::size(flags));
    for (int k = 0; k < kFlags; ++k) {
        Values machine = ValuesByKey({{"maxratio", 1},
                                      {"mincoup", 2},
                                      {"improvisation", 3},
                                      {"filtrechoix", 4},
                                      {"profondeur", 5}});
        Values trainer = ValuesByKey({{"maxratio", 8},
                                      {"mincoup", 9},
                                      {"improvisation", 10},
                                      {"filtrechoix", 5},
                                      {"profondeur", 11}});
        machine[IndexOfKey(flags[k])] = 1;
        trainer[IndexOfKey(flags[(k + 1) % kFlags])] = 1;
        QTest::newRow(qPrintable(QStringLiteral("machine %1 alone").arg(QLatin1String(flags[k]))))
            << machine << trainer;
    }
    QTest::newRow("all flags on, machine") << withFlags(ValuesByKey({{"maxratio", 6},
                                                                     {"mincoup", 7},
                                                                     {"improvisation", 8},
                                                                     {"filtrechoix", 2},
                                                                     {"profondeur", 3}}),
                                                        1)
                                           << ValuesByKey({{"maxratio", 3},
                                                           {"mincoup", 4},
                                                           {"improvisation", 5},
                                                           {"filtrechoix", 6},
                                                           {"profondeur", 12}});
    QTest::newRow("all flags on, trainer")
        << ValuesByKey({{"maxratio", 10}, {"improvisation", 1}, {"filtrechoix", 7}})
        << withFlags(
               ValuesByKey(
                   {{"mincoup", 10}, {"improvisation", 9}, {"filtrechoix", 1}, {"profondeur", 1}}),
               1);
}

// Each direction on its own, every option of the table by its control's
// name, so that two options exchanged both ways still show (SideOptionsTest
// checks that each row names its own field).
void SettingsDialogTest::sideParametersRoundTrip() {
    QFETCH(Values, machine);
    QFETCH(Values, trainer);

    // Side -> controls.
    SetFields(tholex::GameTestPeer::Side(*game_, tholex::SideId::Machine), machine);
    SetFields(tholex::GameTestPeer::Side(*game_, tholex::SideId::Trainer), trainer);
    Dialog().LoadControls();
    for (const Side side : {Side::Machine, Side::Trainer}) {
        const Values& v = side == Side::Machine ? machine : trainer;
        for (std::size_t i = 0; i < tholex::kSideOptionCount; ++i) {
            const tholex::SideOption& option = tholex::kSideOptions[i];
            if (option.control == tholex::OptionControl::None) continue;
            const QString name = NameOf(option.widget, side);
            if (option.control == tholex::OptionControl::Check) {
                QCOMPARE(Check(name)->isChecked(), v[i] != 0);
            } else {
                QCOMPARE(Bar(name)->value(), v[i]);
            }
        }
    }

    // Controls -> side, from sides that hold other values. In the table's
    // order, the deny box comes before the auxiliary box, which its rule
    // unchecks.
    const Values other = ValuesByKey({{"filtrechoix", 7}});
    SetFields(tholex::GameTestPeer::Side(*game_, tholex::SideId::Machine), other);
    SetFields(tholex::GameTestPeer::Side(*game_, tholex::SideId::Trainer), other);
    Dialog().LoadControls();
    for (const Side side : {Side::Machine, Side::Trainer}) {
        const Values& v = side == Side::Machine ? machine : trainer;
        for (std::size_t i = 0; i < tholex::kSideOptionCount; ++i) {
            const tholex::SideOption& option = tholex::kSideOptions[i];
            if (option.control == tholex::OptionControl::None) continue;
            const QString name = NameOf(option.widget, side);
            if (option.control == tholex::OptionControl::Check) {
                Check(name)->setChecked(v[i] != 0);
            } else {
                Bar(name)->setValue(v[i]);
            }
        }
    }
    Dialog().ApplySide(Side::Machine);
    Dialog().ApplySide(Side::Trainer);
    QCOMPARE(FieldsOf(tholex::GameTestPeer::Side(*game_, tholex::SideId::Machine)), machine);
    QCOMPARE(FieldsOf(tholex::GameTestPeer::Side(*game_, tholex::SideId::Trainer)), trainer);
    QCOMPARE(Dialog().ParameterSnapshot(Side::Machine),
             tholex::GetParameters(tholex::GameTestPeer::Side(*game_, tholex::SideId::Machine)));
    QCOMPARE(Dialog().ParameterSnapshot(Side::Trainer),
             tholex::GetParameters(tholex::GameTestPeer::Side(*game_, tholex::SideId::Trainer)));
}

void SettingsDialogTest::optionTableDescribesTheControls_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<Side>("side");
    for (std::size_t i = 0; i < tholex::kSideOptionCount; ++i) {
        if (tholex::kSideOptions[i].control == tholex::OptionControl::None) continue;
        for (const Side side : {Side::Machine, Side::Trainer}) {
            QTest::newRow(qPrintable(
                Latin1(tholex::kSideOptions[i].key.key) +
                (side == Side::Machine ? QStringLiteral(" machine") : QStringLiteral(" trainer"))))
                << static_cast<int>(i) << side;
        }
    }
}

// What the option table says of a control is what the dialog shows: its
// kind, range, caption, edit and what assistive technology says of it.
void SettingsDialogTest::optionTableDescribesTheControls() {
    QFETCH(int, option);
    QFETCH(Side, side);
    const tholex::SideOption& row = tholex::kSideOptions[static_cast<std::size_t>(option)];
    const QString name = NameOf(row.widget, side);
    auto* control = Dialog().findChild<QWidget*>(name);
    QVERIFY2(control != nullptr, qPrintable(name));
    if (qobject_cast<QSlider*>(control) != nullptr) {
        // A bar is named by the label shown above it in its side's frame.
        QStringList shown;
        for (const QLabel* label : control->parentWidget()->findChildren<QLabel*>()) {
            shown << label->text();
        }
        QVERIFY2(shown.contains(control->accessibleName()), qPrintable(control->accessibleName()));
    } else {
        QCOMPARE(control->accessibleName(), Translated(SpokenOf(row.widget, side).name));
    }
    QCOMPARE(control->accessibleDescription(), Translated(SpokenOf(row.widget, side).description));
    if (row.control == tholex::OptionControl::Check) {
        QCOMPARE(Check(name)->text(), Translated(row.caption));
        QVERIFY(row.edit.machineName.empty());
        return;
    }
    QSlider* bar = Bar(name);
    QCOMPARE(bar->orientation(),
             row.control == tholex::OptionControl::VerticalBar ? Qt::Vertical : Qt::Horizontal);
    QCOMPARE(bar->minimum(), row.low);
    QCOMPARE(bar->maximum(), row.high);
    QCOMPARE(bar->pageStep(), row.pageStep);
    bool captionShown = false;
    for (const QLabel* label : Dialog().findChildren<QLabel*>()) {
        captionShown = captionShown || label->text() == Translated(row.caption);
    }
    QVERIFY2(captionShown, qPrintable(Translated(row.caption)));

    const QString editName = NameOf(row.edit, side);
    QLineEdit* edit = Edit(editName);
    QCOMPARE(edit->accessibleName(), Translated(SpokenOf(row.edit, side).name));
    // The edit is described as its bar, whose value it shows.
    QCOMPARE(edit->accessibleDescription(), Translated(SpokenOf(row.widget, side).description));
    QCOMPARE(edit->isEnabled(), row.typed);
    for (const int value : {row.low, row.high}) {
        bar->setValue(value);
        QCOMPARE(edit->text(), QString::number(row.shownPlus + row.shownTimes * value));
    }
    if (!row.unit.empty()) {
        bool unitShown = false;
        for (const QLabel* label : Dialog().findChildren<QLabel*>()) {
            unitShown = unitShown || label->text() == Translated(row.unit);
        }
        QVERIFY2(unitShown, qPrintable(Translated(row.unit)));
    }
    if (!row.typed) return;
    // A typed value by the row's rule: below the range, above it, within it
    // and no number at all; an edit that takes no typed value leaves its bar.
    for (const QString& typed :
         {QString::number(row.low - 5), QString::number(row.high + 5),
          QString::number((row.low + row.high) / 2), QStringLiteral("abc")}) {
        bar->setValue(row.high);
        TypeAndEnter(edit, typed);
        if (!row.takesTyped) {
            QCOMPARE(bar->value(), row.high);
            continue;
        }
        // Not a number reads as 0.
        const std::int32_t taken = row.TakenValue(typed.toLongLong());
        QCOMPARE(bar->value(), taken);
        QCOMPARE(edit->text(), QString::number(taken));
    }
}

void SettingsDialogTest::barsRespondToTheKeyboard() {
    ShowAndActivate();
    // The force bar has its minimum at the top: the up arrow moves the handle
    // up, towards 1, shown as a stronger 7.
    QSlider* force = Bar(QStringLiteral("cur_force_cli"));
    force->setValue(4);
    force->setFocus();
    QTest::keyClick(force, Qt::Key_Up);
    QCOMPARE(force->value(), 3);
    QCOMPARE(Edit(QStringLiteral("v_force_cli"))->text(), QStringLiteral("5"));

    QSlider* victorious = Bar(QStringLiteral("cur_echec_mac"));
    victorious->setFocus();
    QTest::keyClick(victorious, Qt::Key_Right);
    QCOMPARE(Edit(QStringLiteral("v_echec_mac"))->text(), QStringLiteral("40"));
}

void SettingsDialogTest::forceEditIsNeverRead() {
    ShowAndActivate();
    QLineEdit* edit = Edit(QStringLiteral("v_force_mac"));
    QVERIFY(edit->isEnabled());
    edit->setText(QStringLiteral("3"));
    QCOMPARE(Bar(QStringLiteral("cur_force_mac"))->value(), 7);
    Dialog().ApplySide(Side::Machine);
    QCOMPARE(game_->Match().State().MachineSide.parameters.filtrechoix, 7);
    // The next showing of the side writes the edit again, the bar unmoved.
    Dialog().ShowSide(Side::Machine);
    QCOMPARE(edit->text(), QStringLiteral("1"));
}

// --- Look-ahead ---

void SettingsDialogTest::lookAheadShownAndApplied_data() {
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");  // and applied back
    for (const QString& suffix : {QStringLiteral("mac"), QStringLiteral("cli")}) {
        const auto row = [&](const char* label) -> QTestData& {
            return QTest::newRow(qPrintable(suffix + QLatin1Char(' ') + QLatin1String(label)));
        };
        row("none") << suffix << 0 << 0;
        row("some") << suffix << 5 << 5;
        row("deepest") << suffix << int(tholex::kMaxLookAhead) << int(tholex::kMaxLookAhead);
        // A preset's value beyond the range is shown and applied as its end.
        row("deeper than the deepest") << suffix << 40 << int(tholex::kMaxLookAhead);
        row("below none") << suffix << -3 << 0;
    }
}

void SettingsDialogTest::lookAheadShownAndApplied() {
    QFETCH(QString, suffix);
    QFETCH(int, stored);
    QFETCH(int, shown);

    const Side side = suffix == QLatin1String("mac") ? Side::Machine : Side::Trainer;
    const Side other = side == Side::Machine ? Side::Trainer : Side::Machine;
    PlayerOf(side).parameters.profondeur = stored;
    PlayerOf(other).parameters.profondeur = 7;
    Dialog().LoadControls();
    QCOMPARE(Bar(QStringLiteral("cur_prof_") + suffix)->value(), shown);
    QCOMPARE(Edit(QStringLiteral("v_prof_") + suffix)->text(), QString::number(shown));
    QCOMPARE(Dialog().ParameterSnapshot(side).profondeur, stored);

    // The other options stay as they were: only the look-ahead moved.
    const PlayerParameters before = tholex::GetParameters(PlayerOf(side));
    Dialog().ApplySide(side);
    PlayerParameters expected = before;
    expected.profondeur = shown;
    QCOMPARE(tholex::GetParameters(PlayerOf(side)), expected);
    QCOMPARE(Dialog().ParameterSnapshot(side), expected);
    QCOMPARE(PlayerOf(other).parameters.profondeur, 7);
}

void SettingsDialogTest::lookAheadEditRule_data() {
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("barBefore");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("bar");

    const QString deepest = QString::number(tholex::kMaxLookAhead);
    for (const QString& suffix : {QStringLiteral("mac"), QStringLiteral("cli")}) {
        const auto row = [&](const char* label) -> QTestData& {
            return QTest::newRow(qPrintable(suffix + QLatin1Char(' ') + QLatin1String(label)));
        };
        row("in range") << suffix << 0 << "6"
                        << "6" << 6;
        row("the deepest") << suffix << 0 << deepest << deepest << int(tholex::kMaxLookAhead);
        row("above the range") << suffix << 3 << "15" << deepest << int(tholex::kMaxLookAhead);
        row("below the range") << suffix << 3 << "-4"
                               << "0" << 0;
        row("not a number, bar moves") << suffix << 3 << "abc"
                                       << "0" << 0;
        row("not a number, bar at 0") << suffix << 0 << "abc"
                                      << "abc" << 0;
        row("blanks, sign and a tail") << suffix << 0 << " +4 plies"
                                       << "4" << 4;
        row("huge") << suffix << 0 << "99999999999999999999" << deepest
                    << int(tholex::kMaxLookAhead);
    }
}

void SettingsDialogTest::lookAheadEditRule() {
    QFETCH(QString, suffix);
    QFETCH(int, barBefore);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(int, bar);

    Bar(QStringLiteral("cur_prof_") + suffix)->setValue(barBefore);
    QCOMPARE(Edit(QStringLiteral("v_prof_") + suffix)->text(), QString::number(barBefore));
    TypeAndEnter(Edit(QStringLiteral("v_prof_") + suffix), text);
    QCOMPARE(Edit(QStringLiteral("v_prof_") + suffix)->text(), shown);
    QCOMPARE(Bar(QStringLiteral("cur_prof_") + suffix)->value(), bar);
    // The side itself waits for an apply step.
    const Side side = suffix == QLatin1String("mac") ? Side::Machine : Side::Trainer;
    QCOMPARE(PlayerOf(side).parameters.profondeur, 0);
}

void SettingsDialogTest::lookAheadByKeys_data() {
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("after");
    for (const QString& suffix : {QStringLiteral("mac"), QStringLiteral("cli")}) {
        const auto row = [&](const char* label) -> QTestData& {
            return QTest::newRow(qPrintable(suffix + QLatin1Char(' ') + QLatin1String(label)));
        };
        row("right arrow") << suffix << 4 << int(Qt::Key_Right) << 5;
        row("left arrow") << suffix << 4 << int(Qt::Key_Left) << 3;
        row("left arrow at none") << suffix << 0 << int(Qt::Key_Left) << 0;
        row("page up") << suffix << 4 << int(Qt::Key_PageUp) << 6;
        row("end") << suffix << 4 << int(Qt::Key_End) << int(tholex::kMaxLookAhead);
        row("home") << suffix << 4 << int(Qt::Key_Home) << 0;
        row("right arrow at the deepest") << suffix << int(tholex::kMaxLookAhead)
                                          << int(Qt::Key_Right) << int(tholex::kMaxLookAhead);
    }
}

void SettingsDialogTest::lookAheadByKeys() {
    QFETCH(QString, suffix);
    QFETCH(int, before);
    QFETCH(int, key);
    QFETCH(int, after);

    ShowAndActivate();
    QSlider* bar = Bar(QStringLiteral("cur_prof_") + suffix);
    bar->setValue(before);
    bar->setFocus();
    QTest::keyClick(bar, static_cast<Qt::Key>(key));
    QCOMPARE(bar->value(), after);
    QCOMPARE(Edit(QStringLiteral("v_prof_") + suffix)->text(), QString::number(after));

    Click(QStringLiteral("ButtonValidate"));
    const Side side = suffix == QLatin1String("mac") ? Side::Machine : Side::Trainer;
    QCOMPARE(PlayerOf(side).parameters.profondeur, after);
}

// The person drags the handle to the deepest end, then types a depth into
// the edit; "&OK" gives the side the typed depth and the other side nothing.
void SettingsDialogTest::lookAheadByMouseAndTyping() {
    ShowAndActivate();
    QSlider* bar = Bar(QStringLiteral("cur_prof_cli"));
    QLineEdit* edit = Edit(QStringLiteral("v_prof_cli"));
    QVERIFY(bar->isVisible());
    QVERIFY(edit->isEnabled());
    // The handle stands at the left end at 0.
    const QPoint handle(4, bar->height() / 2);
    QTest::mousePress(bar, Qt::LeftButton, {}, handle);
    QTest::mouseMove(bar, QPoint(bar->width() / 2, bar->height() / 2));
    QVERIFY(bar->value() > 0);
    QVERIFY(bar->value() < tholex::kMaxLookAhead);
    QTest::mouseMove(bar, QPoint(bar->width() + 30, bar->height() / 2));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(bar->width() + 30, bar->height() / 2));
    QCOMPARE(bar->value(), tholex::kMaxLookAhead);
    QCOMPARE(edit->text(), QString::number(tholex::kMaxLookAhead));

    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("3"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(bar->value(), 3);
    QCOMPARE(edit->text(), QStringLiteral("3"));
    // Typed past the deepest, the edit shows what the side will get once
    // the value is taken.
    QTest::keyClicks(edit, QStringLiteral("0"));
    QCOMPARE(edit->text(), QStringLiteral("30"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(edit->text(), QString::number(tholex::kMaxLookAhead));
    QCOMPARE(bar->value(), tholex::kMaxLookAhead);
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("8"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(bar->value(), 8);

    // Cancel puts the stored depth back; the next showing has it again.
    Click(QStringLiteral("ButtonCancel"));
    QCOMPARE(bar->value(), 0);
    QCOMPARE(edit->text(), QStringLiteral("0"));
    ShowAndActivate();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("8"));
    Click(QStringLiteral("ButtonValidate"));
    QCOMPARE(game_->Match().State().TrainerSide.parameters.profondeur, 8);
    QCOMPARE(game_->Match().State().MachineSide.parameters.profondeur, 0);
}

// A side given another depth plays its next moves from an empty history, as
// for its other options: "&OK" starts a new game, and once a file command
// has run the side's own "save" empties that side's histories.
void SettingsDialogTest::lookAheadChangeEmptiesTheHistories() {
    tholex::PositionRecord board{};
    board.cells.fill(' ');
    ShowAndActivate();
    RecordOwnMove(tholex::GameTestPeer::Side(*game_, tholex::SideId::Machine), board, 3);
    RecordOpponentMove(tholex::GameTestPeer::Side(*game_, tholex::SideId::Machine), board, 2);
    Bar(QStringLiteral("cur_prof_mac"))->setValue(4);
    Click(QStringLiteral("ButtonValidate"));
    QCOMPARE(game_->Match().State().MachineSide.parameters.profondeur, 4);
    QCOMPARE(game_->Match().State().MachineSide.own_move_count, 0);
    QCOMPARE(game_->Match().State().MachineSide.opponent_move_count, 0);

    ShowAndActivate();
    prompts_.fileAnswers = {Path("m")};
    Click(QStringLiteral("ButtonSauvexp_as_m"));
    QVERIFY(Dialog().FileCommandDone());
    RecordOwnMove(tholex::GameTestPeer::Side(*game_, tholex::SideId::Machine), board, 3);
    RecordOwnMove(tholex::GameTestPeer::Side(*game_, tholex::SideId::Trainer), board, 1);
    Bar(QStringLiteral("cur_prof_mac"))->setValue(6);
    Click(QStringLiteral("ButtonSauvexp_m"));
    QCOMPARE(game_->Match().State().MachineSide.parameters.profondeur, 6);
    QCOMPARE(game_->Match().State().MachineSide.own_move_count, 0);
    // The other side was not applied: its game goes on.
    QCOMPARE(game_->Match().State().TrainerSide.own_move_count, 1);
}

void SettingsDialogTest::inovationEditRule_data() {
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("barBefore");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("bar");

    for (const QString& suffix : {QStringLiteral("mac"), QStringLiteral("cli")}) {
        const auto row = [&](const char* label) -> QTestData& {
            return QTest::newRow(qPrintable(suffix + QLatin1Char(' ') + QLatin1String(label)));
        };
        row("above the range") << suffix << 2 << "15"
                               << "10" << 10;
        row("below the range") << suffix << 2 << "-5"
                               << "1" << 1;
        row("not a number, bar moves") << suffix << 2 << "abc"
                                       << "0" << 0;
        row("not a number, bar at 0") << suffix << 0 << "abc"
                                      << "abc" << 0;
        row("blanks, sign and a tail") << suffix << 2 << " +6x"
                                       << "6" << 6;
        row("same value as the bar") << suffix << 5 << "5 "
                                     << "5 " << 5;
        row("huge") << suffix << 2 << "99999999999999999999"
                    << "10" << 10;
    }
}

void SettingsDialogTest::inovationEditRule() {
    QFETCH(QString, suffix);
    QFETCH(int, barBefore);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(int, bar);

    Bar(QStringLiteral("cur_bridexp_") + suffix)->setValue(barBefore);
    TypeAndEnter(Edit(QStringLiteral("v_bridexp_") + suffix), text);
    QCOMPARE(Edit(QStringLiteral("v_bridexp_") + suffix)->text(), shown);
    QCOMPARE(Bar(QStringLiteral("cur_bridexp_") + suffix)->value(), bar);
}

void SettingsDialogTest::inovationEditTyped() {
    ShowAndActivate();
    QLineEdit* edit = Edit(QStringLiteral("v_bridexp_mac"));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("15"));
    // Keystrokes only show what is typed.
    QCOMPARE(edit->text(), QStringLiteral("15"));
    QCOMPARE(Bar(QStringLiteral("cur_bridexp_mac"))->value(), 2);
    QTest::keyClick(edit, Qt::Key_Enter);
    QCOMPARE(edit->text(), QStringLiteral("10"));
    QCOMPARE(Bar(QStringLiteral("cur_bridexp_mac"))->value(), 10);
    QCOMPARE(Bar(QStringLiteral("cur_bridexp_cli"))->value(), 2);
}

void SettingsDialogTest::numberTypedIntoAnEditIsTakenWhenItIsLeft_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");

    // Each keystroke of "400" would have been clamped on its own: "4" to 10.
    QTest::newRow("temporisation 400") << "v_temp"
                                       << "temporisation"
                                       << "400" << 400 << "400";
    QTest::newRow("temporisation 2000") << "v_temp"
                                        << "temporisation"
                                        << "2000" << 1000 << "1000";
    QTest::newRow("inovation 7") << "v_bridexp_mac"
                                 << "cur_bridexp_mac"
                                 << "7" << 7 << "7";
    QTest::newRow("coach inovation 12") << "v_bridexp_cli"
                                        << "cur_bridexp_cli"
                                        << "12" << 10 << "10";
}

void SettingsDialogTest::numberTypedIntoAnEditIsTakenWhenItIsLeft() {
    QFETCH(QString, edit);
    QFETCH(QString, bar);
    QFETCH(QString, typed);
    QFETCH(int, value);
    QFETCH(QString, shown);

    ShowAndActivate();
    QLineEdit* field = Edit(edit);
    const int before = Bar(bar)->value();
    QTest::mouseClick(field, Qt::LeftButton);
    QVERIFY(field->hasFocus());
    field->selectAll();
    for (const QChar c : typed) {
        QTest::keyClick(field, c.toLatin1());
        QCOMPARE(Bar(bar)->value(), before);  // only shown while typing
    }
    QCOMPARE(field->text(), typed);
    // Leaving the edit with Tab takes the value, with the same clamps.
    QTest::keyClick(field, Qt::Key_Tab);
    QVERIFY(!field->hasFocus());
    QCOMPARE(Bar(bar)->value(), value);
    QCOMPARE(field->text(), shown);
}

void SettingsDialogTest::enterInAnEditDoesNotPressOk() {
    ShowAndActivate();
    QLineEdit* field = Edit(QStringLiteral("v_temp"));
    QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("400"));
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(Bar(QStringLiteral("temporisation"))->value(), 400);
    QVERIFY2(Dialog().isVisible(), "Enter in the edit did not press \"&OK\"");
    QCOMPARE(game_->Config().Temporisation, 250);  // waits for an apply step
    // Enter outside an edit still presses the default button.
    Bar(QStringLiteral("temporisation"))->setFocus();
    QTest::keyClick(Bar(QStringLiteral("temporisation")), Qt::Key_Return);
    QVERIFY(!Dialog().isVisible());
    QCOMPARE(game_->Config().Temporisation, 400);
}

void SettingsDialogTest::autoresetKeepsRunningWhenTheBarMoves() {
    game_->SetChecked(CheckBox::Autoraz, true);
    // A stored temporisation other than the bar's design value: creating
    // the dialog moves its bar.
    game_->SetTemporisation(400);
    Dialog();
    QCOMPARE(Bar(QStringLiteral("temporisation"))->value(), 400);
    QVERIFY(game_->Controls().Checked(CheckBox::Autoraz));
    QVERIFY2(game_->Controls().TimerRunning(TimerId::AutoReset),
             "a ticked autoreset still replaces games");
    QCOMPARE(game_->Controls().Timer(TimerId::AutoReset).interval, 1200);

    // Autoplay: moving the bar by hand ends it, and autoreset runs on.
    StartAutoplay();
    ShowAndActivate();
    QSlider* bar = Bar(QStringLiteral("temporisation"));
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Right);
    QVERIFY(AutoplayStopped());
    QVERIFY(game_->Controls().TimerRunning(TimerId::AutoReset));
    // "&OK" takes the new temporisation: the reset timer at its new pace.
    Click(QStringLiteral("ButtonValidate"));
    QCOMPARE(game_->Config().Temporisation, 410);
    QCOMPARE(game_->Controls().Timer(TimerId::AutoReset), (tholex::TimerState{true, 1230}));
}

void SettingsDialogTest::temporisationEditRule_data() {
    QTest::addColumn<int>("barBefore");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bar");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("stopsAutoplay");

    QTest::newRow("below, bar moves") << 250 << "5" << 10 << "10" << true;
    QTest::newRow("below, bar already at 10") << 10 << "5" << 10 << "" << false;
    QTest::newRow("above") << 250 << "2000" << 1000 << "1000" << true;
    // The bar does not move, so nothing writes the clamped value back.
    QTest::newRow("above, bar already at 1000") << 1000 << "2000" << 1000 << "" << false;
    QTest::newRow("in range") << 250 << "400" << 400 << "400" << true;
    QTest::newRow("not a number") << 250 << "abc" << 10 << "10" << true;
    QTest::newRow("same value") << 300 << " 300" << 300 << " 300" << false;
}

void SettingsDialogTest::temporisationEditRule() {
    QFETCH(int, barBefore);
    QFETCH(QString, text);
    QFETCH(int, bar);
    QFETCH(QString, shown);
    QFETCH(bool, stopsAutoplay);

    Bar(QStringLiteral("temporisation"))->setValue(barBefore);
    QCOMPARE(Edit(QStringLiteral("v_temp"))->text(), QString::number(barBefore));
    StartAutoplay();
    TypeAndEnter(Edit(QStringLiteral("v_temp")), text);
    QCOMPARE(Bar(QStringLiteral("temporisation"))->value(), bar);
    QCOMPARE(Edit(QStringLiteral("v_temp"))->text(), shown);
    QCOMPARE(AutoplayStopped(), stopsAutoplay);
    // The option itself waits for an apply step.
    QCOMPARE(game_->Config().Temporisation, 250);
}

void SettingsDialogTest::storedOptionsOutOfRange_data() {
    QTest::addColumn<int>("whoStarts");
    QTest::addColumn<int>("temporisation");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("bar");
    QTest::addColumn<bool>("stopsAutoplay");

    QTest::newRow("in range") << 3 << 400 << 3 << 400 << true;
    QTest::newRow("design values") << 2 << 250 << 2 << 250 << false;
    QTest::newRow("above") << 7 << 5 << 4 << 10 << true;
    QTest::newRow("below") << -3 << 5000 << -1 << 1000 << true;
}

void SettingsDialogTest::storedOptionsOutOfRange() {
    QFETCH(int, whoStarts);
    QFETCH(int, temporisation);
    QFETCH(int, item);
    QFETCH(int, bar);
    QFETCH(bool, stopsAutoplay);

    game_->SetWhoStarts(whoStarts);
    game_->SetTemporisation(temporisation);
    StartAutoplay();
    Dialog();  // created now: it reads the stored values
    QCOMPARE(AutoplayStopped(), stopsAutoplay);
    QCOMPARE(Bar(QStringLiteral("temporisation"))->value(), bar);
    QCOMPARE(Edit(QStringLiteral("v_temp"))->text(), QString::number(bar));
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(Control<QRadioButton>(QStringLiteral("RadioGroup1_%1").arg(i))->isChecked(),
                 i == item);
    }

    Dialog().ApplySettings();
    QCOMPARE(game_->Config().WhoStarts, item);
    QCOMPARE(game_->Config().Temporisation, bar);
}

void SettingsDialogTest::denyRule() {
    ShowAndActivate();
    for (const QString& prefix : {QStringLiteral("m"), QStringLiteral("c")}) {
        QCheckBox* deny = Check(prefix + QStringLiteral("_couperdant"));
        QCheckBox* auxiliary = Check(prefix + QStringLiteral("_ia"));
        Tick(deny);
        QVERIFY(deny->isChecked());
        QVERIFY(auxiliary->isEnabled());
        Tick(auxiliary);
        QVERIFY(auxiliary->isChecked());

        Tick(deny);
        QVERIFY(!auxiliary->isChecked());
        QVERIFY(!auxiliary->isEnabled());

        Tick(deny);
        QVERIFY(auxiliary->isEnabled());
        QVERIFY(!auxiliary->isChecked());
    }
}

void SettingsDialogTest::storedAuxiliaryWithoutDeny_data() {
    QTest::addColumn<bool>("denyCheckedBefore");
    QTest::addColumn<bool>("auxiliaryEnabled");
    QTest::newRow("deny box checked before") << true << false;
    QTest::newRow("deny box unchecked before") << false << true;
}

void SettingsDialogTest::storedAuxiliaryWithoutDeny() {
    QFETCH(bool, denyCheckedBefore);
    QFETCH(bool, auxiliaryEnabled);

    LearningPlayer& trainer = tholex::GameTestPeer::Side(*game_, tholex::SideId::Trainer);
    trainer.parameters.antiperdant = denyCheckedBefore ? 1 : 0;
    Dialog();
    QCOMPARE(Check(QStringLiteral("c_couperdant"))->isChecked(), denyCheckedBefore);

    trainer.parameters.antiperdant = 0;
    trainer.parameters.auxiliaire = 1;
    Dialog().LoadControls();
    QVERIFY(!Check(QStringLiteral("c_couperdant"))->isChecked());
    QVERIFY(Check(QStringLiteral("c_ia"))->isChecked());
    QCOMPARE(Check(QStringLiteral("c_ia"))->isEnabled(), auxiliaryEnabled);

    trainer.parameters.auxiliaire = 0;
    Dialog().ApplySide(Side::Trainer);
    QCOMPARE(trainer.parameters.auxiliaire, 1);
    QCOMPARE(trainer.parameters.antiperdant, 0);
}

// --- Apply, cancel and activation ---

void SettingsDialogTest::okAppliesAndStartsANewGame() {
    ShowAndActivate();
    Tick(Control<QRadioButton>(QStringLiteral("RadioGroup1_0")));
    Bar(QStringLiteral("temporisation"))->setValue(600);
    Bar(QStringLiteral("cur_echec_mac"))->setValue(5);
    Bar(QStringLiteral("cur_force_cli"))->setValue(2);
    Tick(Check(QStringLiteral("c_m_cgagnant")));  // was checked
    Tick(Check(QStringLiteral("c_apprendre")));   // was checked
    tholex::GameTestPeer::State(*game_).Board.cells[38] = '#';

    Click(QStringLiteral("ButtonValidate"));
    QVERIFY(!Dialog().isVisible());
    QCOMPARE(game_->Config().WhoStarts, 0);
    QCOMPARE(game_->Config().Temporisation, 600);
    QCOMPARE(game_->Match().State().MachineSide.parameters.maxratio, 5);
    QCOMPARE(game_->Match().State().MachineSide.parameters.massacre, 0);
    QCOMPARE(game_->Match().State().TrainerSide.parameters.filtrechoix, 2);
    QCOMPARE(game_->Match().State().TrainerSide.parameters.apprentissage, 0);
    QCOMPARE(game_->Match().State().TrainerSide.parameters.massacre, 1);
    // A new game: the machine never starts ("always"), so the board is empty.
    QCOMPARE(game_->Match().State().Board.cells[38], ' ');
    // No file command has run: the configuration is not written.
    QVERIFY(!QFileInfo::exists(Path("tholex.ini")));
    QVERIFY(!QFileInfo::exists(LevelFile()));
    QVERIFY(!Dialog().FileCommandDone());
}

void SettingsDialogTest::cancelPutsTheStoredValuesBack() {
    ShowAndActivate();
    Bar(QStringLiteral("cur_force_mac"))->setValue(3);
    Bar(QStringLiteral("cur_tent_cli"))->setValue(2);
    Bar(QStringLiteral("temporisation"))->setValue(800);
    StartAutoplay();

    Click(QStringLiteral("ButtonCancel"));
    QVERIFY(!Dialog().isVisible());
    QCOMPARE(Bar(QStringLiteral("cur_force_mac"))->value(), 7);
    QCOMPARE(Edit(QStringLiteral("v_force_mac"))->text(), QStringLiteral("1"));
    QCOMPARE(Bar(QStringLiteral("cur_tent_cli"))->value(), 9);
    QCOMPARE(Bar(QStringLiteral("temporisation"))->value(), 250);
    // The temporisation bar moved back, which stops autoplay again.
    QVERIFY(AutoplayStopped());
    QCOMPARE(game_->Match().State().MachineSide.parameters.filtrechoix, 7);
    QCOMPARE(game_->Config().Temporisation, 250);
}

void SettingsDialogTest::activationFromAnotherWindowReloads() {
    QWidget mainWindow;
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow));
    ShowAndActivate();
    Bar(QStringLiteral("cur_force_mac"))->setValue(3);
    Edit(QStringLiteral("v_bridexp_cli"))->setText(QStringLiteral("8"));

    mainWindow.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow));
    // The side changed meanwhile (a level change, for instance).
    tholex::GameTestPeer::Side(*game_, tholex::SideId::Trainer).parameters.mincoup = 4;
    QCOMPARE(Bar(QStringLiteral("cur_force_mac"))->value(), 3);

    Dialog().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Dialog()));
    QCOMPARE(Bar(QStringLiteral("cur_force_mac"))->value(), 7);
    QCOMPARE(Bar(QStringLiteral("cur_bridexp_cli"))->value(), 2);
    QCOMPARE(Edit(QStringLiteral("v_bridexp_cli"))->text(), QStringLiteral("2"));
    QCOMPARE(Bar(QStringLiteral("cur_tent_cli"))->value(), 4);
}

void SettingsDialogTest::activationAfterOwnPromptKeepsEdits() {
    QWidget mainWindow;
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow));
    ShowAndActivate();
    Bar(QStringLiteral("cur_force_mac"))->setValue(3);

    // The file dialog takes the focus while it is open (a desktop dialog need
    // not be a window of ours), and the window system gives it back to the
    // dialog only after the prompt has returned.
    prompts_.whileOpen = [](QWidget*) { QApplication::setActiveWindow(nullptr); };
    prompts_.fileAnswers = {QString()};
    Click(QStringLiteral("Bchargexp_m"));
    QVERIFY(!Dialog().isActiveWindow());
    QApplication::setActiveWindow(&Dialog());
    QCOMPARE(Bar(QStringLiteral("cur_force_mac"))->value(), 3);

    // An activation delivered while the prompt is still open is ignored too.
    prompts_.whileOpen = [](QWidget* parent) {
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(parent, &activate);
    };
    prompts_.fileAnswers = {QString()};
    Click(QStringLiteral("ButtonchargeConf"));
    QCOMPARE(Bar(QStringLiteral("cur_force_mac"))->value(), 3);

    // The next return from another window reloads again.
    prompts_.whileOpen = nullptr;
    QApplication::setActiveWindow(&mainWindow);
    QApplication::setActiveWindow(&Dialog());
    QCOMPARE(Bar(QStringLiteral("cur_force_mac"))->value(), 7);
    QCOMPARE(prompts_.unexpected, 0);
}

void SettingsDialogTest::okAfterAFileCommand() {
    ShowAndActivate();
    // A command that sets the flag without writing the configuration.
    WriteExperienceFile(Path("a.npm"), 2);
    prompts_.fileAnswers = {Path("a.npm")};
    Click(QStringLiteral("Bchargexp_m"));
    QVERIFY(Dialog().FileCommandDone());
    QVERIFY(!QFileInfo::exists(LevelFile()));

    // Behind the dialog's back the sides now name other files.
    SetExperienceFileName(tholex::GameTestPeer::Side(*game_, tholex::SideId::Machine),
                          "elsewhere.npm");
    SetExperienceFileName(tholex::GameTestPeer::Side(*game_, tholex::SideId::Trainer),
                          "elsewhere.npc");
    Bar(QStringLiteral("cur_tent_cli"))->setValue(3);
    Control<QRadioButton>(QStringLiteral("RadioGroup1_4"))->setChecked(true);

    Click(QStringLiteral("ButtonValidate"));
    QCOMPARE(ExperienceFileName(game_->Match().State().MachineSide), Std(Path("a.npm")));
    QCOMPARE(ExperienceFileName(game_->Match().State().TrainerSide), std::string("new.npc"));
    // The configuration went to the level's file, the trainer's new values
    // included, and the global file names it.
    tholex::IniFile level(Std(LevelFile()));
    QCOMPARE(level.ReadInteger("global", "cas_gagnant", -1), 4);
    QCOMPARE(level.ReadInteger("#", "mincoup", -1), 3);
    QCOMPARE(level.ReadString("O", "avatar", ""), Std(Path("a.npm")));
    QCOMPARE(tholex::IniFile(Std(Path("tholex.ini"))).ReadString("global", "fichier_config", ""),
             Std(LevelFile()));
    QCOMPARE(game_->Config().ConfigFile, Std(LevelFile()));
    QVERIFY(prompts_.messages.isEmpty());
}

void SettingsDialogTest::sideSaveAfterAFileCommand() {
    // "save" applies the side; with the flag set that also clears the side's
    // histories and writes the configuration.
    ShowAndActivate();
    prompts_.fileAnswers = {Path("t")};
    Click(QStringLiteral("ButtonSauvexp_as_c"));
    QVERIFY(Dialog().FileCommandDone());
    tholex::PositionRecord board{};
    board.cells.fill(' ');
    RecordOwnMove(tholex::GameTestPeer::Side(*game_, tholex::SideId::Trainer), board, 3);
    QFile::remove(LevelFile());

    Bar(QStringLiteral("cur_echec_cli"))->setValue(6);
    Click(QStringLiteral("ButtonSauvexp_c"));
    QCOMPARE(game_->Match().State().TrainerSide.own_move_count, 0);
    QCOMPARE(tholex::IniFile(Std(LevelFile())).ReadInteger("#", "maxratio", -1), 6);
}

// --- Experience file commands ---

void SettingsDialogTest::saveAsExtensionRule_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("filter");

    QTest::newRow("machine, bare name") << "ButtonSauvexp_as_m"
                                        << "run1"
                                        << "run1.npm"
                                        << "npm|*.npm";
    QTest::newRow("machine, with extension") << "ButtonSauvexp_as_m"
                                             << "run1.npm"
                                             << "run1.npm"
                                             << "npm|*.npm";
    QTest::newRow("machine, other case") << "ButtonSauvexp_as_m"
                                         << "run1.NPM"
                                         << "run1.NPM.npm"
                                         << "npm|*.npm";
    QTest::newRow("machine, other side's extension") << "ButtonSauvexp_as_m"
                                                     << "run1.npc"
                                                     << "run1.npc.npm"
                                                     << "npm|*.npm";
    QTest::newRow("trainer, bare name") << "ButtonSauvexp_as_c"
                                        << "run1"
                                        << "run1.npc"
                                        << " npc|*.npc";
    QTest::newRow("trainer, with extension") << "ButtonSauvexp_as_c"
                                             << "run1.npc"
                                             << "run1.npc"
                                             << " npc|*.npc";
}

void SettingsDialogTest::saveAsExtensionRule() {
    QFETCH(QString, button);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QFETCH(QString, filter);

    const Side side = button.endsWith(QLatin1Char('m')) ? Side::Machine : Side::Trainer;
    const QString label = side == Side::Machine ? QStringLiteral("fichier_exp_mac")
                                                : QStringLiteral("fichier_exp_cli");
    GiveExperience(PlayerOf(side), 4);
    ShowAndActivate();
    Bar(side == Side::Machine ? QStringLiteral("cur_tent_mac") : QStringLiteral("cur_tent_cli"))
        ->setValue(2);

    const QString savedPath = dir_ + QLatin1Char('/') + saved;
    prompts_.fileAnswers = {dir_ + QLatin1Char('/') + typed, QString()};
    Click(button);
    QCOMPARE(QFileInfo(savedPath).size(), 5 * 56);
    QCOMPARE(ExperienceFileName(PlayerOf(side)), Std(savedPath));
    QCOMPARE(Label(label)->text(), savedPath);
    QCOMPARE(PlayerOf(side).parameters.mincoup, 2);  // the side was applied first
    QVERIFY(Dialog().FileCommandDone());
    QVERIFY(prompts_.confirmTexts.isEmpty());

    // The dialog opened in the start folder and remembers the extended name.
    QCOMPARE(prompts_.fileCalls.size(), size_t{1});
    const tholex::FileDialogSpec& first = prompts_.fileCalls[0].spec;
    QVERIFY(prompts_.fileCalls[0].save);
    QCOMPARE(first.filter, filter);
    QCOMPARE(first.defaultExtension, QString());
    QCOMPARE(first.folder, dir_);
    QCOMPARE(first.fileName, QString());
    Click(button);  // cancelled
    QCOMPARE(prompts_.fileCalls[1].spec.fileName, savedPath);
    QCOMPARE(Label(label)->text(), savedPath);
}

void SettingsDialogTest::saveAsOverwrite_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("written");
    QTest::newRow("yes") << int(Answer::Yes) << true;
    QTest::newRow("no") << int(Answer::No) << false;
    QTest::newRow("cancel") << int(Answer::Cancel) << false;
}

void SettingsDialogTest::saveAsOverwrite() {
    QFETCH(int, answer);
    QFETCH(bool, written);

    WriteExperienceFile(Path("old.npm"), 3);
    const QByteArray before = Contents(Path("old.npm"));
    GiveExperience(tholex::GameTestPeer::Side(*game_, tholex::SideId::Machine), 1);
    ShowAndActivate();

    prompts_.fileAnswers = {Path("old"), QString()};
    prompts_.confirmAnswers = {static_cast<Answer>(answer)};
    Click(QStringLiteral("ButtonSauvexp_as_m"));
    QCOMPARE(prompts_.confirmTexts, QStringList{kOverwrite});
    QCOMPARE(Contents(Path("old.npm")) == before, !written);
    // A confirmed overwrite keeps the replaced file beside the new one.
    QCOMPARE(Contents(Path("old.npm.bak")), written ? before : QByteArray());
    QCOMPARE(ExperienceFileName(game_->Match().State().MachineSide),
             written ? Std(Path("old.npm")) : std::string("new.npm"));
    QCOMPARE(Label(QStringLiteral("fichier_exp_mac"))->text(),
             written ? Path("old.npm") : QStringLiteral("new.npm"));
    QCOMPARE(Dialog().FileCommandDone(), written);
    // The dialog remembers the extended name whatever the answer.
    Click(QStringLiteral("ButtonSauvexp_as_m"));
    QCOMPARE(prompts_.fileCalls[1].spec.fileName, Path("old.npm"));
}

void SettingsDialogTest::newExperience_data() {
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<bool>("flagAfter");
    QTest::newRow("machine, saved") << "m" << false << true;
    QTest::newRow("machine, cancelled") << "m" << true << false;
    QTest::newRow("trainer, saved") << "c" << false << true;
    QTest::newRow("trainer, cancelled") << "c" << true << false;
}

void SettingsDialogTest::newExperience() {
    QFETCH(QString, suffix);
    QFETCH(bool, cancelled);
    QFETCH(bool, flagAfter);

    const Side side = suffix == QLatin1String("m") ? Side::Machine : Side::Trainer;
    const QString label = side == Side::Machine ? QStringLiteral("fichier_exp_mac")
                                                : QStringLiteral("fichier_exp_cli");
    const std::string oldName = ExperienceFileName(PlayerOf(side));
    GiveExperience(PlayerOf(side), 6);
    const tholex::PositionRecord firstEntry = PlayerOf(side).experience.Entries().front();
    ShowAndActivate();

    prompts_.fileAnswers = {cancelled ? QString() : Path("fresh")};
    Click(QStringLiteral("Buttonnewexp_") + suffix);
    // The base is reset only once a name is chosen; then only the first
    // entry is left.
    QCOMPARE(ExperienceCount(PlayerOf(side)), cancelled ? 6 : 1);
    QCOMPARE(PlayerOf(side).experience.Entries().front().column, firstEntry.column);
    QCOMPARE(Dialog().FileCommandDone(), flagAfter);
    const QString ext = side == Side::Machine ? QStringLiteral(".npm") : QStringLiteral(".npc");
    if (cancelled) {
        QCOMPARE(ExperienceFileName(PlayerOf(side)), oldName);
        QCOMPARE(Label(label)->text(), QString::fromStdString(oldName));
        QVERIFY(!QFileInfo::exists(Path("fresh") + ext));
    } else {
        QCOMPARE(QFileInfo(Path("fresh") + ext).size(), 2 * 56);
        QCOMPARE(Label(label)->text(), Path("fresh") + ext);
    }
}

void SettingsDialogTest::loadExperience() {
    WriteExperienceFile(Path("big.npc"), 5);
    tholex::GameTestPeer::Side(*game_, tholex::SideId::Trainer).parameters.filtrechoix = 4;
    ShowAndActivate();
    Bar(QStringLiteral("cur_force_cli"))->setValue(1);
    Bar(QStringLiteral("cur_force_mac"))->setValue(2);

    prompts_.fileAnswers = {Path("big.npc")};
    Click(QStringLiteral("Bchargexp_c"));
    QCOMPARE(prompts_.fileCalls.at(0).spec.filter, QStringLiteral("npc|*.npc"));
    QVERIFY(!prompts_.fileCalls.at(0).save);
    QCOMPARE(ExperienceCount(game_->Match().State().TrainerSide), 5);
    QCOMPARE(ExperienceFileName(game_->Match().State().TrainerSide), Std(Path("big.npc")));
    QCOMPARE(Label(QStringLiteral("fichier_exp_cli"))->text(), Path("big.npc"));
    // The trainer's controls show its snapshot again; the machine's keep
    // their edits.
    QCOMPARE(Bar(QStringLiteral("cur_force_cli"))->value(), 4);
    QCOMPARE(Edit(QStringLiteral("v_force_cli"))->text(), QStringLiteral("4"));
    QCOMPARE(Bar(QStringLiteral("cur_force_mac"))->value(), 2);
    QVERIFY(Dialog().FileCommandDone());

    // A missing file: the base goes back to the file it came from, and the
    // side starts a new base under the chosen name.
    GiveExperience(tholex::GameTestPeer::Side(*game_, tholex::SideId::Trainer), 1);
    prompts_.fileAnswers = {Path("missing.npc")};
    Click(QStringLiteral("Bchargexp_c"));
    QCOMPARE(prompts_.fileCalls.at(1).spec.fileName, Path("big.npc"));
    QCOMPARE(ExperienceCount(game_->Match().State().TrainerSide), 0);
    QCOMPARE(QFileInfo(Path("big.npc")).size(), 7 * 56);
    QCOMPARE(Label(QStringLiteral("fichier_exp_cli"))->text(), Path("missing.npc"));
}

void SettingsDialogTest::loadCancelled() {
    GiveExperience(tholex::GameTestPeer::Side(*game_, tholex::SideId::Machine), 3);
    ShowAndActivate();
    Bar(QStringLiteral("cur_force_mac"))->setValue(2);
    prompts_.fileAnswers = {QString()};
    Click(QStringLiteral("Bchargexp_m"));
    QCOMPARE(prompts_.fileCalls.at(0).spec.filter, QStringLiteral("npm|*.npm"));
    QCOMPARE(ExperienceCount(game_->Match().State().MachineSide), 3);
    QCOMPARE(Bar(QStringLiteral("cur_force_mac"))->value(), 2);
    QCOMPARE(Label(QStringLiteral("fichier_exp_mac"))->text(), QStringLiteral("new.npm"));
    QVERIFY(!Dialog().FileCommandDone());
}

void SettingsDialogTest::trainerSaveTouchesOnlyTheTrainer() {
    WriteExperienceFile(Path("new.npm"), 2);
    const QByteArray machineFile = Contents(Path("new.npm"));
    GiveExperience(tholex::GameTestPeer::Side(*game_, tholex::SideId::Trainer), 3);
    ShowAndActivate();
    Bar(QStringLiteral("cur_echec_cli"))->setValue(7);
    Bar(QStringLiteral("cur_echec_mac"))->setValue(8);

    Click(QStringLiteral("ButtonSauvexp_c"));
    QCOMPARE(game_->Match().State().TrainerSide.parameters.maxratio, 7);
    QCOMPARE(game_->Match().State().MachineSide.parameters.maxratio, 3);
    QCOMPARE(QFileInfo(Path("new.npc")).size(), 4 * 56);
    QCOMPARE(Contents(Path("new.npm")), machineFile);
    QVERIFY(!Dialog().FileCommandDone());
    QVERIFY(prompts_.fileCalls.empty());
}

// --- Preset commands ---

void SettingsDialogTest::savePreset() {
    ShowAndActivate();
    Bar(QStringLiteral("cur_bridexp_mac"))->setValue(9);
    Bar(QStringLiteral("temporisation"))->setValue(120);
    Click(QStringLiteral("QuickSaveConf"));
    tholex::IniFile level(Std(LevelFile()));
    QCOMPARE(level.ReadInteger("O", "improvisation", -1), 9);
    QCOMPARE(level.ReadInteger("global", "temps", -1), 120);
    QCOMPARE(game_->Config().Temporisation, 120);
    QVERIFY(!Dialog().FileCommandDone());
    QVERIFY(prompts_.fileCalls.empty());
}

// "save preset" writes a side's look-ahead once it is set, and leaves a
// level file without the key as it was while neither side looks ahead.
void SettingsDialogTest::savePresetWithTheLookAhead() {
    ShowAndActivate();
    Click(QStringLiteral("QuickSaveConf"));
    const QByteArray without = Contents(LevelFile());
    QVERIFY(!without.isEmpty());
    QVERIFY(!without.contains("profondeur"));
    Click(QStringLiteral("QuickSaveConf"));
    QCOMPARE(Contents(LevelFile()), without);

    QLineEdit* edit = Edit(QStringLiteral("v_prof_mac"));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("7"));
    Click(QStringLiteral("QuickSaveConf"));
    tholex::IniFile level(Std(LevelFile()));
    QCOMPARE(level.ReadInteger("O", "profondeur", -1), 7);
    QCOMPARE(level.ReadString("#", "profondeur", "absent"), std::string("absent"));
    QCOMPARE(game_->Match().State().MachineSide.parameters.profondeur, 7);

    // Back to none: the key the file now holds says so.
    Bar(QStringLiteral("cur_prof_mac"))->setValue(0);
    Click(QStringLiteral("QuickSaveConf"));
    QCOMPARE(tholex::IniFile(Std(LevelFile())).ReadInteger("O", "profondeur", -1), 0);
    QCOMPARE(game_->Match().State().MachineSide.parameters.profondeur, 0);
}

void SettingsDialogTest::savePresetAs_data() {
    QTest::addColumn<bool>("exists");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("written");
    QTest::newRow("new name") << false << -1 << true;
    QTest::newRow("existing, yes") << true << int(Answer::Yes) << true;
    QTest::newRow("existing, no") << true << int(Answer::No) << false;
}

void SettingsDialogTest::savePresetAs() {
    QFETCH(bool, exists);
    QFETCH(int, answer);
    QFETCH(bool, written);

    if (exists) {
        QFile mine(Path("mine.ini"));
        QVERIFY(mine.open(QIODevice::WriteOnly));
        mine.write("[global]\ntemps=777\n");
    }
    const QByteArray mineBefore = Contents(Path("mine.ini"));
    ShowAndActivate();
    Bar(QStringLiteral("cur_force_mac"))->setValue(3);
    Control<QRadioButton>(QStringLiteral("RadioGroup1_1"))->setChecked(true);

    prompts_.fileAnswers = {Path("mine"), QString()};
    if (answer >= 0) prompts_.confirmAnswers = {static_cast<Answer>(answer)};
    Click(QStringLiteral("ButtonSaveconf"));
    QCOMPARE(prompts_.fileCalls.at(0).spec.filter, QStringLiteral("ini|*.ini"));
    QCOMPARE(prompts_.fileCalls.at(0).spec.defaultExtension, QString());
    QCOMPARE(prompts_.confirmTexts, exists ? QStringList{kOverwrite} : QStringList{});
    QCOMPARE(Dialog().FileCommandDone(), written);
    // The configuration goes to the chosen file and to the level's file;
    // the label shows the chosen name until the next load.
    QCOMPARE(Contents(Path("mine.ini")) == mineBefore, !written);
    QCOMPARE(QFileInfo::exists(LevelFile()), written);
    if (written) {
        for (const QString& file : {LevelFile(), Path("mine.ini")}) {
            tholex::IniFile ini(Std(file));
            QCOMPARE(ini.ReadInteger("O", "filtrechoix", -1), 3);
            QCOMPARE(ini.ReadInteger("global", "cas_gagnant", -1), 1);
            QCOMPARE(ini.ReadString("global", "grille", ""), game_->Config().GridPicture);
            QCOMPARE(ini.ReadString("#", "avatar", ""), std::string("new.npc"));
        }
        QCOMPARE(game_->Match().State().MachineSide.parameters.filtrechoix, 3);
        QCOMPARE(Label(QStringLiteral("Labelconf"))->text(), Path("mine.ini"));
        QCOMPARE(game_->Config().ConfigFile, Std(LevelFile()));
        Dialog().LoadControls();
        QCOMPARE(Label(QStringLiteral("Labelconf"))->text(), LevelFile());
    } else {
        QCOMPARE(game_->Match().State().MachineSide.parameters.filtrechoix, 7);
        QCOMPARE(Label(QStringLiteral("Labelconf"))->text(), LevelFile());
    }
    Click(QStringLiteral("ButtonSaveconf"));
    QCOMPARE(prompts_.fileCalls.at(1).spec.fileName, Path("mine.ini"));
    QCOMPARE(prompts_.unexpected, 0);
}

void SettingsDialogTest::loadPreset() {
    // A level file that names experience files of its own.
    WriteExperienceFile(Path("champ.npm"), 3);
    WriteExperienceFile(Path("coach.npc"), 2);
    {
        LearningPlayer machine{};
        LearningPlayer trainer{};
        InitPlayer(machine, 'O', '#', Std(Path("champ.npm")));
        InitPlayer(trainer, '#', 'O', Std(Path("coach.npc")));
        SetParameters(machine, PlayerParameters{.maxratio = 5,
                                                .mincoup = 4,
                                                .improvisation = 6,
                                                .filtrechoix = 2,
                                                .massacre = 0,
                                                .apprentissage = 1,
                                                .anti_enemi_lines = 1,
                                                .antiperdant = 1,
                                                .auxiliaire = 0});
        SetParameters(trainer, PlayerParameters{.maxratio = 1,
                                                .mincoup = 2,
                                                .improvisation = 3,
                                                .filtrechoix = 5,
                                                .massacre = 1,
                                                .apprentissage = 0,
                                                .anti_enemi_lines = 0,
                                                .antiperdant = 0,
                                                .auxiliaire = 1});
        WritePreset(machine, Std(Path("mine.ini")));
        WritePreset(trainer, Std(Path("mine.ini")));
        tholex::IniFile mine(Std(Path("mine.ini")));
        mine.WriteInteger("global", "cas_gagnant", 4);
        mine.WriteInteger("global", "temps", 400);
        mine.WriteString("global", "flash", "/pics/f.bmp");
    }
    const QByteArray mineBefore = Contents(Path("mine.ini"));
    ShowAndActivate();
    QCOMPARE(Label(QStringLiteral("fichier_exp_mac"))->text(), QStringLiteral("new.npm"));

    prompts_.fileAnswers = {Path("mine.ini")};
    Click(QStringLiteral("ButtonchargeConf"));
    const tholex::FileDialogSpec& spec = prompts_.fileCalls.at(0).spec;
    QCOMPARE(spec.filter, QStringLiteral("ini|*.ini"));
    QCOMPARE(spec.defaultExtension, QStringLiteral("ini"));

    QCOMPARE(game_->Config().WhoStarts, 4);
    QCOMPARE(game_->Config().Temporisation, 400);
    QVERIFY(Control<QRadioButton>(QStringLiteral("RadioGroup1_4"))->isChecked());
    QCOMPARE(Bar(QStringLiteral("temporisation"))->value(), 400);
    QCOMPARE(Bar(QStringLiteral("cur_echec_mac"))->value(), 5);
    QCOMPARE(Bar(QStringLiteral("cur_force_mac"))->value(), 2);
    QCOMPARE(Edit(QStringLiteral("v_force_mac"))->text(), QStringLiteral("6"));
    QVERIFY(Check(QStringLiteral("m_couperdant"))->isChecked());
    QCOMPARE(Bar(QStringLiteral("cur_bridexp_cli"))->value(), 3);
    QVERIFY(Check(QStringLiteral("c_ia"))->isChecked());
    QCOMPARE(Label(QStringLiteral("fichier_exp_mac"))->text(), Path("champ.npm"));
    QCOMPARE(Label(QStringLiteral("fichier_exp_cli"))->text(), Path("coach.npc"));
    QCOMPARE(ExperienceCount(game_->Match().State().MachineSide), 3);
    QCOMPARE(ExperienceCount(game_->Match().State().TrainerSide), 2);
    QCOMPARE(game_->Config().FlashPicture, std::string("/pics/f.bmp"));
    QCOMPARE(Label(QStringLiteral("Labelconf"))->text(), Path("mine.ini"));
    QVERIFY(Dialog().FileCommandDone());
    // Loading writes nothing: no global file, the chosen file as it was.
    QVERIFY(!QFileInfo::exists(Path("tholex.ini")));
    QCOMPARE(Contents(Path("mine.ini")), mineBefore);
}

void SettingsDialogTest::eachFileKeepsItsOwnBase_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("load") << "load";
    QTest::newRow("cancelled new") << "new";
    QTest::newRow("load preset") << "preset";
    QTest::newRow("level change") << "level";
}

// Whatever the command, each experience file ends holding exactly the base
// loaded from it plus what was learnt into that base.
void SettingsDialogTest::eachFileKeepsItsOwnBase() {
    QFETCH(QString, command);
    WriteExperienceFile(Path("new.npm"), 4);
    WriteExperienceFile(Path("other.npm"), 3);
    QVERIFY(QDir().mkpath(QStringLiteral("skinz/facile")));
    for (const QString& preset :
         {Path("mine.ini"), dir_ + QStringLiteral("/skinz/facile/tholex.ini")}) {
        tholex::IniFile(Std(preset)).WriteString("O", "avatar", Std(Path("other.npm")));
    }
    tholex::GameTestPeer::LoadSideExperience(*game_, tholex::SideId::Machine);
    const auto fromNew = game_->Match().State().MachineSide.experience.Entries();
    QCOMPARE(fromNew.size(), size_t{4});
    GiveExperience(PlayerOf(Side::Machine), 2);  // learnt into the base of new.npm
    const auto newBase = game_->Match().State().MachineSide.experience.Entries();
    ShowAndActivate();

    if (command == QLatin1String("load")) {
        prompts_.fileAnswers = {Path("other.npm")};
        Click(QStringLiteral("Bchargexp_m"));
    } else if (command == QLatin1String("new")) {
        prompts_.fileAnswers = {QString()};
        Click(QStringLiteral("Buttonnewexp_m"));
    } else if (command == QLatin1String("preset")) {
        prompts_.fileAnswers = {Path("mine.ini")};
        Click(QStringLiteral("ButtonchargeConf"));
    } else {
        game_->SelectLevelItem(1);
    }
    const bool switched = command != QLatin1String("new");
    QCOMPARE(ExperienceCount(game_->Match().State().MachineSide), switched ? 3 : 6);
    tholex::PositionRecord learnt{};
    learnt.cells.fill('#');
    learnt.column = 6;
    learnt.plays = learnt.wins = 1;
    PlayerOf(Side::Machine).experience.Append(learnt);  // learnt into the side's base now
    game_->Quit();

    auto fileEntries = [](const QString& path) {
        LearningPlayer side{};
        side.avatar = Std(path);
        tholex::LoadExperience(side);
        return side.experience.Entries();
    };
    auto same = [](const std::vector<tholex::PositionRecord>& a,
                   const std::vector<tholex::PositionRecord>& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i].cells != b[i].cells || a[i].column != b[i].column) return false;
        }
        return true;
    };
    auto withLearnt = [&](std::vector<tholex::PositionRecord> base) {
        base.push_back(learnt);
        return base;
    };
    if (switched) {
        QVERIFY(same(fileEntries(Path("new.npm")), newBase));
        QCOMPARE(fileEntries(Path("other.npm")).size(), size_t{4});
        QVERIFY(fileEntries(Path("other.npm")).back().cells == learnt.cells);
    } else {
        QVERIFY(same(fileEntries(Path("new.npm")), withLearnt(newBase)));
        QCOMPARE(QFileInfo(Path("other.npm")).size(), 4 * 56);
    }
}

void SettingsDialogTest::savedPresetLoadsBack() {
    ShowAndActivate();
    Bar(QStringLiteral("cur_force_mac"))->setValue(3);
    Bar(QStringLiteral("cur_bridexp_cli"))->setValue(8);
    Bar(QStringLiteral("temporisation"))->setValue(420);
    Control<QRadioButton>(QStringLiteral("RadioGroup1_3"))->setChecked(true);
    prompts_.fileAnswers = {Path("mine")};
    Click(QStringLiteral("ButtonSaveconf"));
    QVERIFY(QFileInfo::exists(Path("mine.ini")));

    // Other values, applied and saved to the level's file.
    Bar(QStringLiteral("cur_force_mac"))->setValue(6);
    Bar(QStringLiteral("cur_bridexp_cli"))->setValue(1);
    Bar(QStringLiteral("temporisation"))->setValue(150);
    Control<QRadioButton>(QStringLiteral("RadioGroup1_0"))->setChecked(true);
    Click(QStringLiteral("QuickSaveConf"));
    QCOMPARE(game_->Config().Temporisation, 150);

    prompts_.fileAnswers = {Path("mine.ini")};
    Click(QStringLiteral("ButtonchargeConf"));
    QCOMPARE(game_->Config().Temporisation, 420);
    QCOMPARE(game_->Config().WhoStarts, 3);
    QCOMPARE(game_->Match().State().MachineSide.parameters.filtrechoix, 3);
    QCOMPARE(game_->Match().State().TrainerSide.parameters.improvisation, 8);
    QCOMPARE(Bar(QStringLiteral("cur_force_mac"))->value(), 3);
    QCOMPARE(Bar(QStringLiteral("cur_bridexp_cli"))->value(), 8);
    QCOMPARE(Bar(QStringLiteral("temporisation"))->value(), 420);
    QVERIFY(Control<QRadioButton>(QStringLiteral("RadioGroup1_3"))->isChecked());
    QCOMPARE(Label(QStringLiteral("Labelconf"))->text(), Path("mine.ini"));
    QCOMPARE(prompts_.unexpected, 0);
}

void SettingsDialogTest::configWriteFailureIsShown() {
    // Without the level's folder the configuration cannot be written.
    QVERIFY(QDir(Path("skinz")).removeRecursively());
    GiveExperience(tholex::GameTestPeer::Side(*game_, tholex::SideId::Machine), 2);
    ShowAndActivate();
    prompts_.fileAnswers = {Path("m1")};
    Click(QStringLiteral("ButtonSauvexp_as_m"));
    QVERIFY(Dialog().FileCommandDone());

    // "save" still writes the experience file.
    Bar(QStringLiteral("cur_tent_mac"))->setValue(1);
    Click(QStringLiteral("ButtonSauvexp_m"));
    QCOMPARE(prompts_.messages.size(), 1);
    QVERIFY(prompts_.messages[0].contains(QStringLiteral("tholex.ini")));
    QCOMPARE(game_->Match().State().MachineSide.parameters.mincoup, 1);
    QCOMPARE(QFileInfo(Path("m1.npm")).size(), 3 * 56);

    // "&OK" applies both sides and starts the new game; one message.
    Bar(QStringLiteral("cur_tent_mac"))->setValue(2);
    Bar(QStringLiteral("cur_tent_cli"))->setValue(3);
    Click(QStringLiteral("ButtonValidate"));
    QCOMPARE(prompts_.messages.size(), 2);
    QCOMPARE(game_->Match().State().MachineSide.parameters.mincoup, 2);
    QCOMPARE(game_->Match().State().TrainerSide.parameters.mincoup, 3);
    QVERIFY(!Dialog().isVisible());

    ShowAndActivate();
    Click(QStringLiteral("QuickSaveConf"));
    QCOMPARE(prompts_.messages.size(), 3);
}

void SettingsDialogTest::skinsButton() {
    ShowAndActivate();
    Click(QStringLiteral("ButtonSkins"));
    QCOMPARE(skinsShown_, 1);
    QVERIFY(Dialog().isVisible());
}

QTEST_MAIN(SettingsDialogTest)
#include "SettingsDialogTest.moc"
