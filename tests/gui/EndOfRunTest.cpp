// How a run ends and what it says: the box of the files an operation could
// not save, the signals that end the run as "&Quit" does (the real program
// in a child process), and the one program a play folder takes at a time.

#include <QCheckBox>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "GameWindows.h"
#include "GuiFixture.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "app/SignalQuit.h"
#include "app/Windows.h"
#include "game/Game.h"
#include "platform/FolderLock.h"
#include "platform/IniFile.h"
#include "platform/LinkOpener.h"

using namespace tholex;
using namespace tholex::testing;

namespace {

struct Table : GameWindows {
    void Click(const char* name) {
        auto* control = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
        QVERIFY(control != nullptr);
        QTest::mouseClick(control, Qt::LeftButton);
    }
};

// Whatever the process writes on stderr while it lives.
class CapturedStderr {
  public:
    CapturedStderr() {
        std::fflush(stderr);
        file_ = std::tmpfile();
        saved_ = ::dup(2);
        ::dup2(::fileno(file_), 2);
    }
    ~CapturedStderr() { Restore(); }
    CapturedStderr(const CapturedStderr&) = delete;
    CapturedStderr& operator=(const CapturedStderr&) = delete;

    QString Text() {
        Restore();
        std::rewind(file_);
        std::string text;
        char buffer[4096];
        std::size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, file_)) > 0) text.append(buffer, got);
        return QString::fromStdString(text);
    }

  private:
    void Restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        saved_ = -1;
    }
    std::FILE* file_ = nullptr;
    int saved_ = -1;
};

// The game program, or the driver that answers its boxes on stdout, run as
// a child process in the play folder on the offscreen platform.
class Child {
  public:
    Child(const QString& program, const std::filesystem::path& folder,
          const QStringList& arguments = {}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process_.setProcessEnvironment(environment);
        process_.setWorkingDirectory(QString::fromStdString(folder.string()));
        process_.start(program, arguments);
    }
    ~Child() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool Started() { return process_.waitForStarted(10000); }
    qint64 Pid() const { return process_.processId(); }

    // Whether the program has installed its own handler for the signal,
    // which it does before it reads any file.
    bool Catches(int signal) const {
        std::ifstream status("/proc/" + std::to_string(Pid()) + "/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("SigCgt:", 0) != 0) continue;
            const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
            return ((mask >> (signal - 1)) & 1U) != 0;
        }
        return false;
    }
    bool WaitUntilCatching(int signal) {
        QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired()) {
            if (process_.state() != QProcess::Running) return false;
            if (Catches(signal)) return true;
            QTest::qWait(20);
        }
        return false;
    }
    // Waits until stderr holds the text.
    bool WaitForError(const QString& text, int milliseconds = 60000) {
        QDeadlineTimer deadline(milliseconds);
        while (!deadline.hasExpired()) {
            err_ += QString::fromUtf8(process_.readAllStandardError());
            if (err_.contains(text)) return true;
            if (process_.state() != QProcess::Running) return false;
            process_.waitForReadyRead(100);
        }
        return false;
    }
    // Waits for a whole line on stdout.
    bool WaitForLine(const QString& line, int milliseconds = 60000) {
        QDeadlineTimer deadline(milliseconds);
        while (!deadline.hasExpired()) {
            out_ += QString::fromUtf8(process_.readAllStandardOutput());
            if (out_.split(QLatin1Char('\n')).contains(line)) return true;
            if (process_.state() != QProcess::Running) return false;
            process_.waitForReadyRead(100);
        }
        return false;
    }
    void Signal(int signal) const { ::kill(static_cast<pid_t>(Pid()), signal); }
    // Waits for the end; false on a crash, a kill or a hang.
    bool Finish(int milliseconds = 60000) {
        if (!process_.waitForFinished(milliseconds)) return false;
        out_ += QString::fromUtf8(process_.readAllStandardOutput());
        err_ += QString::fromUtf8(process_.readAllStandardError());
        return process_.exitStatus() == QProcess::NormalExit;
    }
    int ExitCode() const { return process_.exitCode(); }
    const QString& Out() const { return out_; }
    const QString& Err() const { return err_; }
    // The lines on stdout that tell a box.
    QStringList Messages() const {
        QStringList messages;
        for (const QString& line : out_.split(QLatin1Char('\n'))) {
            if (line.startsWith(QStringLiteral("message: "))) messages << line;
        }
        return messages;
    }
    // Our own lines on stderr (the libraries add notes of their own).
    QStringList OwnErrors() const {
        QStringList lines;
        for (const QString& line : err_.split(QLatin1Char('\n'))) {
            if (line.startsWith(QStringLiteral("tholex: "))) lines << line;
        }
        return lines;
    }

  private:
    QProcess process_;
    QString out_;
    QString err_;
};

const QString kProgram = QStringLiteral(THOLEX_PROGRAM);
const QString kDriver = QStringLiteral(THOLEX_DRIVER);

std::uintmax_t SizeOf(const std::string& path) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    return ec ? 0 : size;
}

void SetSideValue(PlayFolder& folder, const std::string& section, const std::string& key,
                  const std::string& value) {
    IniFile(folder.File("skinz/debutant/tholex.ini")).WriteString(section, key, value);
}

}  // namespace

class EndOfRunTest : public QObject {
    Q_OBJECT

  private slots:
    void fileProblemsAreShownInOneBox_data();
    void fileProblemsAreShownInOneBox();
    void endingOnASignalReportsOnStderrOnly();
    void failedExperienceSaveIsShownAtTheEndOfTheOperation_data();
    void failedExperienceSaveIsShownAtTheEndOfTheOperation();
    void claimOfAFolderThatAnotherProgramHoldsIsRefused();
    void lockFileOfAnotherUserIsToldWithItsOwner();
    void signalEndsTheRunAsQuitDoes_data();
    void signalEndsTheRunAsQuitDoes();
    void failedSaveOnASignalIsToldOnStderr();
    void signalDuringAStartUpBoxEndsTheRun_data();
    void signalDuringAStartUpBoxEndsTheRun();
    void signalBeforeTheWindowShowsEndsTheRunOnceStartedUp();
    void signalAnswersEachBoxAndWaitsForTheStartUp();
    void secondProgramOnTheFolderDoesNotStart();
    void lockOfAKilledProgramIsTakenOver();
};

void EndOfRunTest::fileProblemsAreShownInOneBox_data() {
    QTest::addColumn<std::vector<FileProblem>>("problems");
    QTest::newRow("nothing failed") << std::vector<FileProblem>{};
    QTest::newRow("one file") << std::vector<FileProblem>{{"/play/new.npm", "read-only"}};
    QTest::newRow("two files") << std::vector<FileProblem>{
        {"/play/champion.npm", "too big"}, {"/play/new.npc", "the folder does not exist"}};
}

void EndOfRunTest::fileProblemsAreShownInOneBox() {
    QFETCH(std::vector<FileProblem>, problems);
    Table table;
    table.Start();
    table.prompts.messages.clear();
    table.window->ReportFileProblems(problems);
    if (problems.empty()) {
        QVERIFY(table.prompts.messages.isEmpty());
        return;
    }
    QCOMPARE(table.prompts.messages.size(), 1);
    const QString& box = table.prompts.messages.front();
    // Each file on a line of its own, with its reason, in the order told.
    qsizetype previous = -1;
    for (const FileProblem& problem : problems) {
        const QString line = QStringLiteral("%1: %2").arg(QString::fromStdString(problem.path),
                                                          QString::fromStdString(problem.reason));
        const qsizetype at = box.indexOf(line);
        QVERIFY2(at > previous, qPrintable(box));
        previous = at;
    }
}

void EndOfRunTest::endingOnASignalReportsOnStderrOnly() {
    Table table;
    // A folder where the level's preset should be: the configuration cannot
    // be written at the end of the run.
    const std::string preset = table.folder.File("skinz/debutant/tholex.ini");
    std::filesystem::remove(preset);
    std::filesystem::create_directory(preset);
    table.Start();
    table.prompts.messages.clear();
    CapturedStderr captured;
    table.window->QuitOnSignal(SIGTERM);
    // What the table tells as the run ends goes the same way.
    table.window->ReportFileProblems({{"/play/new.npm", "read-only"}});
    const QString err = captured.Text();
    QCOMPARE(table.endRequests, 1);
    QVERIFY2(table.prompts.messages.isEmpty(), qPrintable(table.prompts.messages.join('\n')));
    QVERIFY2(err.contains(QStringLiteral("skinz/debutant/tholex.ini")), qPrintable(err));
    QVERIFY2(err.contains(QStringLiteral("/play/new.npm: read-only")), qPrintable(err));
    // The run has ended: a second signal, or the window's close, saves
    // nothing again.
    table.window->QuitOnSignal(SIGHUP);
    table.window->close();
    QCOMPARE(table.endRequests, 1);
}

void EndOfRunTest::failedExperienceSaveIsShownAtTheEndOfTheOperation_data() {
    QTest::addColumn<QString>("operation");
    QTest::newRow("autoplay stop") << QStringLiteral("autoformation");
    QTest::newRow("setup during autoplay") << QStringLiteral("ButtonReglage");
    QTest::newRow("quit") << QStringLiteral("Button1");
}

void EndOfRunTest::failedExperienceSaveIsShownAtTheEndOfTheOperation() {
    QFETCH(QString, operation);
    Table table;
    // A file in a folder that does not exist: no save can make it, not even
    // as root.
    SetSideValue(table.folder, "O", "avatar", "nofolder/x.npm");
    table.Start();
    table.Click("autoformation");
    QVERIFY(table.game.Controls().Checked(CheckBox::Autoformation));
    table.prompts.messages.clear();
    table.Click(operation.toLatin1().constData());
    QCOMPARE(table.prompts.messages.size(), 1);
    QVERIFY2(table.prompts.messages.front().contains(QStringLiteral("nofolder/x.npm")),
             qPrintable(table.prompts.messages.front()));
    QVERIFY(!table.prompts.messages.front().contains(QStringLiteral("new.npc")));
}

void EndOfRunTest::claimOfAFolderThatAnotherProgramHoldsIsRefused() {
    PlayFolder folder;
    FakePrompts prompts;
    const std::string path = folder.path().string();
    {
        // Another open of the lock file conflicts as another process would.
        FolderLockAttempt other = TryLockFolder(path);
        QVERIFY(other.outcome == FolderLockAttempt::Outcome::Acquired);
        CapturedStderr captured;
        QVERIFY(!ClaimPlayFolder(path, prompts).has_value());
        const QString pid = QString::number(::getpid());
        QCOMPARE(prompts.messages.size(), 1);
        QVERIFY2(prompts.messages.front().contains(pid), qPrintable(prompts.messages.front()));
        QVERIFY2(prompts.messages.front().contains(QString::fromStdString(path)),
                 qPrintable(prompts.messages.front()));
        const QString err = captured.Text();
        QVERIFY2(err.contains(pid), qPrintable(err));
    }
    // Once it has let go, the folder is ours, without a word.
    prompts.messages.clear();
    std::optional<FolderLock> lock = ClaimPlayFolder(path, prompts);
    QVERIFY(lock.has_value() && lock->Held());
    QVERIFY(prompts.messages.isEmpty());

    // A folder that takes no lock file is played without one.
    CapturedStderr captured;
    std::optional<FolderLock> none = ClaimPlayFolder(path + "/missing", prompts);
    QVERIFY(none.has_value() && !none->Held());
    QVERIFY(prompts.messages.isEmpty());
    QVERIFY(captured.Text().contains(QStringLiteral("missing")));
}

void EndOfRunTest::lockFileOfAnotherUserIsToldWithItsOwner() {
    if (::geteuid() != 0) QSKIP("only root can give the lock file to another user");
    const passwd* nobody = ::getpwnam("nobody");
    QVERIFY(nobody != nullptr);
    PlayFolder folder;
    FakePrompts prompts;
    const std::string lock = folder.File("tholex.lock");
    std::ofstream(lock) << "777\n";
    QCOMPARE(::chown(lock.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    CapturedStderr captured;
    std::optional<FolderLock> none = ClaimPlayFolder(folder.path().string(), prompts);
    // Played without a lock, said on one line with the reason and the owner.
    QVERIFY(none.has_value() && !none->Held());
    QVERIFY(prompts.messages.isEmpty());
    const QString err = captured.Text();
    QCOMPARE(err.count(QLatin1Char('\n')), 1);
    QVERIFY2(err.contains(QStringLiteral("owned by another user")), qPrintable(err));
    QVERIFY2(err.contains(QStringLiteral("nobody")), qPrintable(err));
    QVERIFY2(err.contains(QStringLiteral("another program may write it")), qPrintable(err));
    std::ifstream in(lock);
    std::string kept;
    std::getline(in, kept);
    QCOMPARE(kept, std::string("777"));
}

void EndOfRunTest::signalEndsTheRunAsQuitDoes_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int{SIGTERM};
    QTest::newRow("SIGHUP") << int{SIGHUP};
    QTest::newRow("SIGINT") << int{SIGINT};
}

void EndOfRunTest::signalEndsTheRunAsQuitDoes() {
    QFETCH(int, signal);
    PlayFolder folder;
    // Fast autoplay, so that games end within moments.
    folder.SetPresetValue("debutant", "temps", "5");
    const std::string machine = folder.File("new.npm");
    const std::string trainer = folder.File("new.npc");

    // The program itself: the signal saves what "&Quit" saves.
    {
        Child program(kProgram, folder.path());
        QVERIFY(program.Started());
        QVERIFY(program.WaitUntilCatching(signal));
        program.Signal(signal);
        QVERIFY2(program.Finish(), qPrintable(program.Err()));
        QCOMPARE(program.ExitCode(), 0);
        QVERIFY2(program.OwnErrors().isEmpty(), qPrintable(program.Err()));
    }
    for (const std::string& file : {machine, trainer, folder.File("tholex.ini")}) {
        QVERIFY2(std::filesystem::exists(file), file.c_str());
    }
    const std::uintmax_t machineBefore = SizeOf(machine);
    const std::uintmax_t trainerBefore = SizeOf(trainer);

    // In autoplay: what both sides learnt is in their files, and no box was
    // shown.
    Child driver(kDriver, folder.path(), {QStringLiteral("--autoplay")});
    QVERIFY(driver.Started());
    QVERIFY2(driver.WaitForLine(QStringLiteral("learnt")), qPrintable(driver.Out()));
    driver.Signal(signal);
    QVERIFY2(driver.Finish(), qPrintable(driver.Err()));
    QCOMPARE(driver.ExitCode(), 0);
    QVERIFY2(driver.Messages().isEmpty(), qPrintable(driver.Out()));
    QVERIFY2(driver.OwnErrors().isEmpty(), qPrintable(driver.Err()));
    QVERIFY(SizeOf(machine) > machineBefore);
    QVERIFY(SizeOf(trainer) > trainerBefore);
}

void EndOfRunTest::failedSaveOnASignalIsToldOnStderr() {
    PlayFolder folder;
    folder.SetPresetValue("debutant", "temps", "5");
    SetSideValue(folder, "O", "avatar", "nofolder/x.npm");
    Child driver(kDriver, folder.path(), {QStringLiteral("--autoplay")});
    QVERIFY(driver.Started());
    QVERIFY2(driver.WaitForLine(QStringLiteral("learnt")), qPrintable(driver.Out()));
    driver.Signal(SIGTERM);
    QVERIFY2(driver.Finish(), qPrintable(driver.Err()));
    QCOMPARE(driver.ExitCode(), 0);
    QVERIFY2(driver.Messages().isEmpty(), qPrintable(driver.Out()));
    const QStringList errors = driver.OwnErrors();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.front().contains(QStringLiteral("nofolder/x.npm")), qPrintable(driver.Err()));
    // The trainer's file was saved all the same.
    QVERIFY(SizeOf(folder.File("new.npc")) > 0);
}

// The bound on the end of a run that a signal asked for: past it the program
// hangs. It only saves two small files and the configuration.
constexpr int kEndWithinMs = 2000;

void EndOfRunTest::signalDuringAStartUpBoxEndsTheRun_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int{SIGTERM};
    QTest::newRow("SIGHUP") << int{SIGHUP};
}

void EndOfRunTest::signalDuringAStartUpBoxEndsTheRun() {
    QFETCH(int, signal);
    PlayFolder folder;
    // A pipe where the machine's experience file should be: start-up tells
    // it in a box, shown before the window is.
    const std::string machine = folder.File("new.npm");
    QCOMPARE(::mkfifo(machine.c_str(), 0600), 0);
    Child program(kProgram, folder.path());
    QVERIFY(program.Started());
    // The same lines go to stderr right before the box opens.
    QVERIFY2(program.WaitForError(QStringLiteral("not loaded (not a regular file)")),
             qPrintable(program.Err()));
    QTest::qWait(300);
    program.Signal(signal);
    QVERIFY2(program.Finish(kEndWithinMs), qPrintable(program.Err()));
    QCOMPARE(program.ExitCode(), 0);
    // What "&Quit" saves, but never over the side whose load was refused.
    QVERIFY(std::filesystem::is_fifo(machine));
    QCOMPARE(SizeOf(folder.File("new.npc")), std::uintmax_t{kRecordSize});
    QVERIFY(std::filesystem::exists(folder.File("tholex.ini")));
}

void EndOfRunTest::signalBeforeTheWindowShowsEndsTheRunOnceStartedUp() {
    PlayFolder folder;
    Child program(kProgram, folder.path());
    QVERIFY(program.Started());
    // The handler is the first thing the program installs; the window comes
    // long after.
    QVERIFY(program.WaitUntilCatching(SIGTERM));
    program.Signal(SIGTERM);
    QVERIFY2(program.Finish(10000), qPrintable(program.Err()));
    QCOMPARE(program.ExitCode(), 0);
    QVERIFY2(program.OwnErrors().isEmpty(), qPrintable(program.Err()));
    for (const char* file : {"new.npm", "new.npc", "tholex.ini"}) {
        QVERIFY2(std::filesystem::exists(folder.File(file)), file);
    }
}

void EndOfRunTest::signalAnswersEachBoxAndWaitsForTheStartUp() {
    SignalQuit endSignals;
    endSignals.Listen();
    QList<int> delivered;
    endSignals.SetHandler([&delivered](int signal) { delivered << signal; });
    DesktopPrompts prompts;
    // During the start-up: a question is answered Cancel, a box with OK is
    // dismissed, and nothing ends the run yet.
    QTimer::singleShot(200, [] { ::raise(SIGTERM); });
    QCOMPARE(prompts.Confirm(nullptr, QStringLiteral("ecraser ?")), Answer::Cancel);
    // Boxes opened while the signal waits are answered as well.
    prompts.ShowMessage(nullptr, QStringLiteral("a box with OK"));
    QCOMPARE(prompts.Confirm(nullptr, QStringLiteral("again ?")), Answer::Cancel);
    QVERIFY(delivered.isEmpty());
    endSignals.StartUpDone();
    QTRY_COMPARE(delivered, QList<int>{SIGTERM});
    // A later signal is not acted on again, but still closes the box of
    // the moment: the run that ends never waits for an answer.
    QTimer::singleShot(200, [] { ::raise(SIGHUP); });
    QCOMPARE(prompts.Confirm(nullptr, QStringLiteral("third ?")), Answer::Cancel);
    QTest::qWait(100);
    QTimer::singleShot(200, [] { ::raise(SIGINT); });
    prompts.ShowMessage(nullptr, QStringLiteral("fourth"));
    QTest::qWait(100);
    QCOMPARE(delivered, QList<int>{SIGTERM});
}

void EndOfRunTest::secondProgramOnTheFolderDoesNotStart() {
    PlayFolder folder;
    Child first(kProgram, folder.path());
    QVERIFY(first.Started());
    QVERIFY(first.WaitUntilCatching(SIGTERM));
    const QString pid = QString::number(first.Pid());

    Child second(kDriver, folder.path());
    QVERIFY(second.Started());
    QVERIFY2(second.Finish(), qPrintable(second.Err()));
    QCOMPARE(second.ExitCode(), kFolderBusyExitStatus);
    // One box, and the same on stderr, each naming the running program.
    const QStringList messages = second.Messages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.front().contains(pid), qPrintable(messages.front()));
    QVERIFY2(second.Err().contains(pid), qPrintable(second.Err()));
    QVERIFY(!second.Out().contains(QStringLiteral("started")));
    // It wrote nothing: the first one has not saved yet either.
    for (const char* file : {"new.npm", "new.npc", "tholex.ini"}) {
        QVERIFY2(!std::filesystem::exists(folder.File(file)), file);
    }

    first.Signal(SIGTERM);
    QVERIFY2(first.Finish(), qPrintable(first.Err()));
    QCOMPARE(first.ExitCode(), 0);
}

void EndOfRunTest::lockOfAKilledProgramIsTakenOver() {
    PlayFolder folder;
    {
        Child killed(kProgram, folder.path());
        QVERIFY(killed.Started());
        QVERIFY(killed.WaitUntilCatching(SIGTERM));
        killed.Signal(SIGKILL);
        QVERIFY(!killed.Finish());
    }
    Child next(kDriver, folder.path());
    QVERIFY(next.Started());
    QVERIFY2(next.WaitForLine(QStringLiteral("started")), qPrintable(next.Err()));
    next.Signal(SIGTERM);
    QVERIFY2(next.Finish(), qPrintable(next.Err()));
    QCOMPARE(next.ExitCode(), 0);
    QVERIFY2(next.Messages().isEmpty(), qPrintable(next.Out()));
}

QTEST_MAIN(EndOfRunTest)
#include "EndOfRunTest.moc"
