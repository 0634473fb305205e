// Records what the windows are and do, to compare two builds of them:
//   window_record OUT
// writes into the folder OUT
//   - tree-<window>.txt: each window's object tree (class, object name,
//     geometry, every readable property, colours, accessible role, name and
//     description) and its focus chain;
//   - <step>.png: the windows' pictures at the steps of the session;
//   - trace.txt: a scripted session of clicks and keys from a seeded random
//     source, with every call the table makes on its view and the main
//     window's state after each step;
//   - files.txt: the files the run left in its play folder, with checksums.
// Run it under the same display before and after a change and compare the
// folders (diff -r, cmp on the pictures): a change of the code only leaves
// them identical.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QStyle>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

#include "GameTestPeer.h"
#include "GameWindows.h"
#include "app/ProgressWindow.h"

namespace tholex::testing {
namespace {

QString Hash(const QByteArray& bytes) {
    return QString::fromLatin1(
        QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16));
}

QString ImageHash(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
    return Hash(QByteArray(reinterpret_cast<const char*>(rgb.constBits()),
                           static_cast<qsizetype>(rgb.sizeInBytes())));
}

QString Rect(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString Value(const QVariant& value) {
    if (value.metaType().id() == QMetaType::QFont) return value.value<QFont>().toString();
    if (value.metaType().id() == QMetaType::QRect) return Rect(value.toRect());
    if (value.metaType().id() == QMetaType::QSize) {
        const QSize s = value.toSize();
        return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
    }
    if (value.metaType().id() == QMetaType::QPoint) {
        const QPoint p = value.toPoint();
        return QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
    }
    if (value.metaType().id() == QMetaType::QPixmap) {
        const QPixmap pixmap = value.value<QPixmap>();
        return pixmap.isNull() ? QStringLiteral("null") : ImageHash(pixmap.toImage());
    }
    if (value.metaType().id() == QMetaType::QIcon) {
        return value.value<QIcon>().isNull() ? QStringLiteral("null") : QStringLiteral("icon");
    }
    if (value.canConvert<QString>()) {
        QString text = value.toString();
        text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        if (text.size() > 200)
            return QStringLiteral("(%1 chars) %2").arg(text.size()).arg(Hash(text.toUtf8()));
        return text;
    }
    return QStringLiteral("<%1>").arg(QString::fromLatin1(value.typeName()));
}

void DumpObject(QTextStream& out, const QObject* object, int depth) {
    const QString indent(depth * 2, QLatin1Char(' '));
    out << indent << object->metaObject()->className() << " \"" << object->objectName() << "\"";
    if (const auto* widget = qobject_cast<const QWidget*>(object)) {
        out << " [" << Rect(widget->geometry()) << "]";
    }
    out << "\n";
    const QMetaObject* meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isReadable()) continue;
        const QString name = QString::fromLatin1(property.name());
        // Where the window system put a top-level window is not ours.
        if (name == QLatin1String("objectName")) continue;
        out << indent << "  ." << name << " = " << Value(property.read(object)) << "\n";
    }
    if (const auto* widget = qobject_cast<const QWidget*>(object)) {
        const QPalette palette = widget->palette();
        out << indent << "  palette:";
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Button,
                                         QPalette::ButtonText, QPalette::Base, QPalette::Text}) {
            out << " " << palette.color(QPalette::Active, role).name() << "/"
                << palette.color(QPalette::Inactive, role).name();
        }
        out << "\n";
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget));
        if (accessible != nullptr) {
            out << indent << "  accessible: role " << static_cast<int>(accessible->role())
                << " name \"" << accessible->text(QAccessible::Name) << "\" description \""
                << accessible->text(QAccessible::Description) << "\"\n";
        }
        if (const auto* style = widget->style()) {
            out << indent << "  style: " << style->metaObject()->className() << "\n";
        }
    }
    if (const auto* group = qobject_cast<const QButtonGroup*>(object)) {
        for (QAbstractButton* button : group->buttons()) {
            out << indent << "  item " << group->id(button) << ": " << button->objectName() << "\n";
        }
    }
    if (const auto* shortcut = qobject_cast<const QShortcut*>(object)) {
        for (const QKeySequence& key : shortcut->keys()) {
            out << indent << "  key " << key.toString(QKeySequence::PortableText) << "\n";
        }
    }
    for (const QObject* child : object->children()) DumpObject(out, child, depth + 1);
}

// The play folder is a fresh temporary folder each run: written as <play>.
QString playFolder;

void WriteText(const QString& path, QString text) {
    if (!playFolder.isEmpty()) text.replace(playFolder, QStringLiteral("<play>"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    file.write(text.toUtf8());
}

void DumpTree(const QString& out, const QString& name, QWidget* window) {
    QString text;
    QTextStream stream(&text);
    DumpObject(stream, window, 0);
    stream << "focus chain:";
    QWidget* w = window;
    int guard = 0;
    do {
        stream << " " << w->objectName() << "(" << static_cast<int>(w->focusPolicy()) << ")";
        w = w->nextInFocusChain();
    } while (w != window && w != nullptr && ++guard < 1000);
    stream << "\n";
    stream.flush();
    WriteText(out + QStringLiteral("/tree-") + name + QStringLiteral(".txt"), text);
}

// Forwards every call of the table to the window, and writes it down.
class TracingView final : public TableView {
  public:
    TracingView(TableView& window, QStringList& lines) : window_(window), lines_(lines) {}

    void ShowText(TextBox box, const std::string& text) override {
        Log(QStringLiteral("ShowText %1 \"%2\"").arg(int(box)).arg(QString::fromStdString(text)));
        window_.ShowText(box, text);
    }
    void ShowInfo(Message message) override {
        Log(QStringLiteral("ShowInfo %1").arg(int(message)));
        window_.ShowInfo(message);
    }
    void ColumnsEnabledChanged(bool enabled) override {
        Log(QStringLiteral("ColumnsEnabled %1").arg(enabled));
        window_.ColumnsEnabledChanged(enabled);
    }
    void CheckBoxChanged(CheckBox box, bool checked) override {
        Log(QStringLiteral("CheckBox %1 %2").arg(int(box)).arg(checked));
        window_.CheckBoxChanged(box, checked);
    }
    void LevelIndexChanged(int index) override {
        Log(QStringLiteral("LevelIndex %1").arg(index));
        window_.LevelIndexChanged(index);
    }
    void TimerChanged(TimerId timer, const TimerState& state) override {
        Log(QStringLiteral("Timer %1 %2 %3")
                .arg(int(timer))
                .arg(state.running)
                .arg(state.interval));
        window_.TimerChanged(timer, state);
    }
    void EraseBoardArea() override {
        Log(QStringLiteral("EraseBoardArea"));
        window_.EraseBoardArea();
    }
    void DrawGrid(const std::string& picture) override {
        Log(QStringLiteral("DrawGrid %1").arg(QString::fromStdString(picture)));
        window_.DrawGrid(picture);
    }
    void DrawToken(char token, int row, int column, const std::string& picture) override {
        Log(QStringLiteral("DrawToken %1 %2 %3 %4")
                .arg(QLatin1Char(token))
                .arg(row)
                .arg(column)
                .arg(QString::fromStdString(picture)));
        window_.DrawToken(token, row, column, picture);
    }
    void DrawTokens(const PositionRecord& board, const std::string& machinePicture,
                    const std::string& playerPicture) override {
        QString cells;
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                cells += QLatin1Char(board.cells[CellIndex(row, column)]);
            }
            cells += QLatin1Char('/');
        }
        Log(QStringLiteral("DrawTokens %1 %2 %3")
                .arg(cells, QString::fromStdString(machinePicture),
                     QString::fromStdString(playerPicture)));
        window_.DrawTokens(board, machinePicture, playerPicture);
    }
    void FlashLine(int r1, int c1, int r2, int c2, const std::string& picture) override {
        Log(QStringLiteral("FlashLine %1 %2 %3 %4 %5")
                .arg(r1)
                .arg(c1)
                .arg(r2)
                .arg(c2)
                .arg(QString::fromStdString(picture)));
        window_.FlashLine(r1, c1, r2, c2, picture);
    }
    void ShowColumnMarker(int column) override {
        Log(QStringLiteral("ShowColumnMarker %1").arg(column));
        window_.ShowColumnMarker(column);
    }
    void ShowHint(int column) override {
        Log(QStringLiteral("ShowHint %1").arg(column));
        window_.ShowHint(column);
    }
    void ShowDialog(Dialog dialog) override {
        Log(QStringLiteral("ShowDialog %1").arg(int(dialog)));
        window_.ShowDialog(dialog);
    }
    void ReportFileProblems(const std::vector<FileProblem>& problems) override {
        QString text;
        for (const FileProblem& p : problems) {
            text += QStringLiteral(" [%1: %2 %3]")
                        .arg(QString::fromStdString(p.path), QString::fromStdString(p.reason))
                        .arg(p.warning);
        }
        Log(QStringLiteral("ReportFileProblems") + text);
        window_.ReportFileProblems(problems);
    }
    ProgressObserver* ExperienceProgress(ExperienceWork work) override {
        Log(QStringLiteral("ExperienceProgress %1").arg(int(work)));
        return window_.ExperienceProgress(work);
    }

  private:
    void Log(const QString& line) { lines_ << QStringLiteral("  view: ") + line; }
    TableView& window_;
    QStringList& lines_;
};

class Recorder {
  public:
    explicit Recorder(QString out) : out_(std::move(out)) {}

    int Run() {
        playFolder = QDir(windows_.folder.QFile("")).absolutePath();
        // The person opens every game: the start-up then draws nothing from
        // the clock's seed that shows.
        for (const QString& level : QDir(playFolder + QStringLiteral("/skinz"))
                                        .entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            windows_.folder.SetPresetValue(level.toStdString(), "cas_gagnant", "0");
        }
        windows_.Create();
        windows_.Show();
        Picture(QStringLiteral("main-start"), windows_.window.get());
        DumpTree(out_, QStringLiteral("Form1-start"), windows_.window.get());
        DumpTree(out_, QStringLiteral("Form2-start"), windows_.others.settings);
        DumpTree(out_, QStringLiteral("Form3-start"), windows_.others.skins);
        DumpTree(out_, QStringLiteral("About-start"), windows_.others.about);
        DumpTree(out_, QStringLiteral("Help-start"),
                 windows_.window->findChild<QWidget*>(QStringLiteral("HelpWindow")));

        // From here every random draw follows the seed.
        GameTestPeer::Random(windows_.game).SetState(20261225u);
        tracer_ = std::make_unique<TracingView>(*windows_.window, lines_);
        windows_.game.SetView(tracer_.get());

        Click(QStringLiteral("BtRAZ"));
        Key(Qt::Key_Right);
        Key(Qt::Key_Right);
        Key(Qt::Key_Space);
        Key(Qt::Key_Left);
        Key(Qt::Key_1);
        Click(QStringLiteral("Bt4"));
        Key(Qt::Key_H);
        Picture(QStringLiteral("main-hint"), windows_.window.get());
        Key(Qt::Key_Z, Qt::ControlModifier);
        Click(QStringLiteral("Button3"));
        Click(QStringLiteral("Button2"));
        Key(Qt::Key_Tab);
        Key(Qt::Key_Tab);
        Key(Qt::Key_Space);
        Click(QStringLiteral("autoraz"));
        Click(QStringLiteral("autoraz"));
        Picture(QStringLiteral("main-moves"), windows_.window.get());
        for (int column : {3, 3, 4, 4, 2, 2, 5, 5, 1, 1, 6, 6, 3, 4, 0}) {
            Click(QStringLiteral("Bt%1").arg(column + 1));
        }
        Picture(QStringLiteral("main-end"), windows_.window.get());
        Key(Qt::Key_Return);
        ContextMenu();
        Click(QStringLiteral("BoxLevelItem2"));
        Picture(QStringLiteral("main-level2"), windows_.window.get());
        Click(QStringLiteral("BoxLevelItem0"));
        Key(Qt::Key_F2);
        Picture(QStringLiteral("skins"), windows_.others.skins);
        DumpTree(out_, QStringLiteral("Form3-shown"), windows_.others.skins);
        Hide(windows_.others.skins);
        Key(Qt::Key_F3);
        Picture(QStringLiteral("about"), windows_.others.about);
        DumpTree(out_, QStringLiteral("About-shown"), windows_.others.about);
        Hide(windows_.others.about);
        Key(Qt::Key_F1);
        if (QWidget* help = windows_.window->findChild<QWidget*>(QStringLiteral("HelpWindow"))) {
            Picture(QStringLiteral("help"), help);
            Hide(help);
        }
        Settings();
        Click(QStringLiteral("razscore"));
        Key(Qt::Key_1);
        Picture(QStringLiteral("main-last"), windows_.window.get());
        DumpTree(out_, QStringLiteral("Form1-last"), windows_.window.get());
        DumpTree(out_, QStringLiteral("Progress"), windows_.window->findChild<ProgressWindow*>());
        Click(QStringLiteral("Button1"));
        Step(QStringLiteral("end requests %1").arg(windows_.endRequests));

        lines_ << QStringLiteral("prompts:");
        for (const QString& m : windows_.prompts.messages) lines_ << QStringLiteral("  ") + m;
        for (const QString& q : windows_.prompts.questions) lines_ << QStringLiteral("  ? ") + q;
        WriteText(out_ + QStringLiteral("/trace.txt"), lines_.join(QLatin1Char('\n')) + "\n");
        ListFiles();
        windows_.game.SetView(nullptr);
        return 0;
    }

  private:
    QWidget* Main() const { return windows_.window.get(); }

    void Settings() {
        Click(QStringLiteral("ButtonReglage"));
        QWidget* settings = windows_.others.settings;
        (void)QTest::qWaitForWindowExposed(settings);
        QCoreApplication::processEvents();
        Picture(QStringLiteral("settings"), settings);
        DumpTree(out_, QStringLiteral("Form2-shown"), settings);
        for (const char* name : {"cur_echec_mac", "cur_tent_cli", "cur_force_mac",
                                 "cur_bridexp_cli", "cur_prof_mac", "temporisation"}) {
            auto* slider = settings->findChild<QSlider*>(QString::fromLatin1(name));
            if (slider == nullptr) continue;
            slider->setFocus();
            KeyOn(settings, Qt::Key_PageUp, {}, QString::fromLatin1(name));
            KeyOn(settings, Qt::Key_Right, {}, QString::fromLatin1(name));
        }
        for (const char* name : {"m_couperdant", "c_ia", "RadioGroup1_2"}) {
            ClickOn(settings, QString::fromLatin1(name));
        }
        if (auto* edit = settings->findChild<QLineEdit*>(QStringLiteral("v_bridexp_mac"))) {
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("7"));
            KeyOn(settings, Qt::Key_Return, {}, QStringLiteral("v_bridexp_mac"));
        }
        Picture(QStringLiteral("settings-changed"), settings);
        DumpTree(out_, QStringLiteral("Form2-changed"), settings);
        ClickOn(settings, QStringLiteral("ButtonValidate"));
        Click(QStringLiteral("ButtonReglage"));
        DumpTree(out_, QStringLiteral("Form2-reopened"), settings);
        KeyOn(settings, Qt::Key_Escape, {}, QStringLiteral("(settings)"));
    }

    void ContextMenu() {
        QTimer::singleShot(100, [this] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                Picture(QStringLiteral("menu"), menu);
                DumpTree(out_, QStringLiteral("BoardMenu"), menu);
                menu->close();
            }
        });
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(100, 100),
                                Main()->mapToGlobal(QPoint(100, 100)));
        QApplication::sendEvent(Main(), &event);
        Step(QStringLiteral("context menu"));
    }

    void Click(const QString& name) { ClickOn(Main(), name); }

    void Hide(QWidget* window) {
        window->hide();
        Step(QStringLiteral("hide %1").arg(window->objectName()));
    }

    void ClickOn(QWidget* window, const QString& name) {
        auto* widget = window->findChild<QWidget*>(name);
        if (widget == nullptr) {
            Step(QStringLiteral("click %1: missing").arg(name));
            return;
        }
        lines_ << QStringLiteral("click %1").arg(name);
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, widget->height() / 2));
        QCoreApplication::processEvents();
        State();
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        KeyOn(Main(), key, modifiers, QKeySequence(key | modifiers).toString());
    }

    void KeyOn(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& what) {
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr || target->window() != window) target = window;
        lines_ << QStringLiteral("key %1 on %2 (%3)")
                      .arg(QKeySequence(key | modifiers).toString(), target->objectName(), what);
        QTest::keyClick(target, key, modifiers);
        QCoreApplication::processEvents();
        State();
    }

    void Step(const QString& what) {
        lines_ << what;
        State();
    }

    // The main window as a person sees it, and the random source's state.
    void State() {
        // The window system's answers (an exposure after a window closed)
        // land before the state is read, not in the next step.
        QTest::qWait(60);
        const MainWindow& w = *windows_.window;
        QString line = QStringLiteral("  state:");
        for (const QObject* child : w.children()) {
            const auto* widget = qobject_cast<const QWidget*>(child);
            if (const auto* timer = qobject_cast<const QTimer*>(child)) {
                line += QStringLiteral(" %1=%2/%3")
                            .arg(timer->objectName())
                            .arg(timer->isActive())
                            .arg(timer->interval());
            }
            if (widget == nullptr || widget->isWindow()) continue;
            QString value;
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
                value = button->isCheckable() ? QString::number(button->isChecked()) : QString();
                value += QStringLiteral("%1%2")
                             .arg(button->font().bold() ? "b" : "")
                             .arg(button->palette().color(QPalette::Button).name());
            } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
                value = edit->text();
            } else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget)) {
                value = memo->toPlainText() + QStringLiteral("|") + memo->font().toString();
            } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
                for (const auto* item : group->findChildren<QAbstractButton*>()) {
                    value += item->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
                }
            } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
                value = label->pixmap().isNull() ? QString() : ImageHash(label->pixmap().toImage());
            }
            line += QStringLiteral(" %1=%2%3%4")
                        .arg(widget->objectName(), widget->isVisible() ? "" : "h",
                             widget->isEnabled() ? "" : "d", value);
        }
        QWidget* focus = QApplication::focusWidget();
        line += QStringLiteral(" focus=%1 cursor=%2 board=%3 random=%4 windows=")
                    .arg(focus != nullptr ? focus->objectName() : QStringLiteral("-"))
                    .arg(w.CursorColumn())
                    .arg(ImageHash(w.BoardSurface()))
                    .arg(windows_.game.Match().Random().State());
        QStringList shown;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible()) shown << top->objectName();
        }
        shown.sort();
        line += shown.join(QLatin1Char(','));
        lines_ << line;
    }

    void Picture(const QString& name, QWidget* window) {
        if (window == nullptr) return;
        if (!window->isVisible()) {
            window->show();
            (void)QTest::qWaitForWindowExposed(window);
        }
        QCoreApplication::processEvents();
        window->grab().toImage().save(out_ + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    void ListFiles() {
        const QDir root(playFolder);
        QStringList paths;
        QDirIterator it(root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) paths << root.relativeFilePath(it.next());
        paths.sort();
        QStringList lines;
        for (const QString& path : paths) {
            QFile file(root.filePath(path));
            if (!file.open(QIODevice::ReadOnly)) continue;
            const QByteArray bytes = file.readAll();
            if (!path.endsWith(QLatin1String(".ini"))) {
                lines << QStringLiteral("%1 %2 %3").arg(path).arg(bytes.size()).arg(Hash(bytes));
                continue;
            }
            // The settings as they were written, the play folder's name aside.
            lines << path;
            QString copy = path;
            copy.replace(QLatin1Char('/'), QLatin1Char('_'));
            WriteText(out_ + QStringLiteral("/file-") + copy, QString::fromLatin1(bytes));
        }
        WriteText(out_ + QStringLiteral("/files.txt"), lines.join(QLatin1Char('\n')) + "\n");
    }

    QString out_;
    GameWindows windows_;
    QStringList lines_;
    std::unique_ptr<TracingView> tracer_;
};

}  // namespace
}  // namespace tholex::testing

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_record OUT\n");
        return 2;
    }
    const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(out);
    tholex::testing::Recorder recorder(out);
    return recorder.Run();
}
