#include "Commands.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Analyse.h"
#include "Report.h"
#include "Solve.h"
#include "TerminalProgress.h"
#include "Training.h"
#include "game/TableView.h"
#include "platform/AtomicFile.h"
#include "platform/FolderLock.h"
#include "platform/IniFile.h"

namespace tholex::train {

namespace {

// Used when --seed is not given to evaluate: the opponent's ties then still
// repeat from run to run, while the machine's draws follow the clock.
constexpr std::uint32_t kDefaultOpponentSeed = 0x7401e5u;

std::string Fixed(double value, int decimals) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

double Share(std::int64_t part, std::int64_t whole) {
    return whole > 0 ? static_cast<double>(part) / static_cast<double>(whole) : 0.0;
}

double GamesPerSecond(std::int64_t games, double seconds) {
    return seconds > 0 ? static_cast<double>(games) / seconds : 0.0;
}

// One line of progress, redrawn in place: a bar, the games, the speed, the
// running shares and both experience counts. It fits in `columns` so that
// the terminal never wraps it (a wrapped line cannot be redrawn in place):
// the bar takes what the figures leave, and the figures are cut last.
std::string ProgressLine(const Tally& tally, std::int64_t target, double seconds, const Game& game,
                         int columns) {
    const std::int64_t played = tally.Played();
    const double done = Share(played, target);
    const std::string figures =
        PadLeft(Percent(done), 7) + " " + GroupedCount(played) + "/" + GroupedCount(target) + " " +
        GroupedCount(std::llround(GamesPerSecond(played, seconds))) + " g/s  O " +
        Percent(Share(tally.machineWins, played)) + " # " +
        Percent(Share(tally.personSideWins, played)) + " draw " +
        Percent(Share(tally.draws, played)) + "  exp O " +
        GroupedCount(ExperienceCount(game.Match().Side(SideId::Machine))) + " # " +
        GroupedCount(ExperienceCount(game.Match().Side(SideId::Trainer)));
    const int room = std::max(columns, 20) - 1;  // the last column would wrap on some terminals
    const int barWidth = std::clamp(room - static_cast<int>(figures.size()) - 2, 0, 40);
    std::string line;
    if (barWidth >= 8) {
        const int filled = static_cast<int>(done * barWidth);
        line = "[" + std::string(static_cast<std::size_t>(filled), '#') +
               std::string(static_cast<std::size_t>(barWidth - filled), '.') + "]";
    }
    line += figures;
    if (static_cast<int>(line.size()) > room) line.resize(static_cast<std::size_t>(room));
    return "\r" + line + "\x1b[K";  // clear what a longer previous line left
}

void PrintTrainingSummary(std::ostream& out, const Options& options, std::uint32_t seed,
                          bool seedFromClock, const Game& game, const TrainingResult& result,
                          double startSeconds, double quitSeconds, bool saved) {
    const Tally& t = result.tally;
    const std::int64_t played = t.Played();
    out << "tholex-train: " << GroupedCount(played) << " games in " << Fixed(result.seconds, 2)
        << " s, " << GroupedCount(std::llround(GamesPerSecond(played, result.seconds)))
        << " games/s (level " << game.Config().LevelIndex << " "
        << LevelFolderName(game.Config().LevelIndex) << ", seed " << seed
        << (seedFromClock ? " from the clock" : "")
        << (options.trainAgainst ? ", against " + OpponentName(options.against) : std::string())
        << ")\n";
    if (result.interrupted)
        out << "  stopped by a signal after " << GroupedCount(played) << " of "
            << GroupedCount(options.games) << " games"
            << (saved ? "; everything was saved" : "; not everything could be saved") << "\n";
    auto row = [&](const char* what, std::int64_t n) {
        out << "  " << PadRight(what, 16) << PadLeft(GroupedCount(n), 12) << "  "
            << PadLeft(Percent(Share(n, played)), 6) << "\n";
    };
    row("machine O wins", t.machineWins);
    const std::string opponentRow =
        options.trainAgainst ? OpponentName(options.against) + " # wins" : "trainer # wins";
    row(opponentRow.c_str(), t.personSideWins);
    row("draws", t.draws);
    if (t.stuck > 0)
        out << "  " << GroupedCount(t.stuck)
            << " stuck games were ended by the driver and counted as draws\n";
    out << "  experience      machine "
        << GroupedCount(ExperienceCount(game.Match().Side(SideId::Machine))) << " entries ("
        << ExperienceFileName(game.Match().Side(SideId::Machine)) << "), trainer "
        << GroupedCount(ExperienceCount(game.Match().Side(SideId::Trainer))) << " entries ("
        << ExperienceFileName(game.Match().Side(SideId::Trainer)) << ")\n";
    out << "  start-up " << Fixed(startSeconds, 2) << " s, saving " << Fixed(quitSeconds, 2)
        << " s\n";
}

// The table's view in a run without a window: the files the table could not
// load or save, and its warnings, said on stderr as they are told.
class ConsoleView final : public NullTableView {
  public:
    // progress: where the experience files' progress is drawn; none: nowhere.
    ConsoleView(std::ostream& err, TableView* progress) : err_(err), progress_(progress) {}

    ProgressObserver* ExperienceProgress(ExperienceWork work) override {
        return progress_ != nullptr ? progress_->ExperienceProgress(work) : nullptr;
    }

    void ReportFileProblems(const std::vector<FileProblem>& problems) override {
        for (const FileProblem& problem : problems) {
            err_ << "tholex-train: " << (problem.warning ? "warning: " : "") << problem.path << ": "
                 << problem.reason << "\n";
            if (!problem.warning) failed_ = true;
        }
        err_ << std::flush;
    }

    // Whether a file could not be loaded or saved so far.
    bool Failed() const { return failed_; }

  private:
    std::ostream& err_;
    TableView* progress_;
    bool failed_ = false;
};

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One program per play folder: a second one would save over the first's
// files. A folder that takes no lock file is trained in all the same; its
// saves say whether they could be made. False when another program holds
// the folder, which is said on err.
bool TakePlayFolder(FolderLockAttempt& lock, std::ostream& err) {
    lock = TryLockFolder(CurrentDirectory());
    if (lock.outcome == FolderLockAttempt::Outcome::Busy) {
        err << "tholex-train: the play folder is in use by another program";
        if (lock.holder) err << " (pid " << *lock.holder << ")";
        err << "; not started\n";
        return false;
    }
    if (lock.outcome == FolderLockAttempt::Outcome::Failed) {
        err << "tholex-train: warning: the play folder cannot be locked (" << lock.Why()
            << "); another program may write it meanwhile\n";
    }
    return true;
}

// The progress line of a run on a terminal, drawn at most every 100 ms and
// once more for the last game.
GameObserver TerminalProgressLine(Console& console, int games) {
    const auto playStart = std::chrono::steady_clock::now();
    auto lastDraw = playStart - std::chrono::seconds(1);
    return [&console, games, playStart, lastDraw](const Tally& tally, const Game& g) mutable {
        const auto now = std::chrono::steady_clock::now();
        if (now - lastDraw < std::chrono::milliseconds(100) && tally.Played() != games) return;
        lastDraw = now;
        console.out << ProgressLine(tally, games,
                                    std::chrono::duration<double>(now - playStart).count(), g,
                                    console.columns)
                    << std::flush;
    };
}

// The quit steps, as the quit button takes them: both experience files, then
// the configuration. The exit code of what they could save.
int QuitAndSave(Game& game, const ConsoleView& view, std::ostream& err) {
    int exitCode = kExitOk;
    try {
        game.Quit();
    } catch (const IniWriteError& error) {
        err << "tholex-train: the configuration was not saved: " << error.what() << "\n";
        exitCode = kExitWriteFailed;
    }
    if (view.Failed()) exitCode = kExitWriteFailed;
    return exitCode;
}

// The learning curve, when the command line asks for it; false when it
// could not be written.
bool WritePlot(const Options& options, const TrainingResult& result, const Game& game,
               std::uint32_t seed, Console& console) {
    if (options.plotFile.empty()) return true;
    const std::string title = "tholex-train: " + GroupedCount(result.tally.Played()) +
                              " games, level " + std::to_string(game.Config().LevelIndex) +
                              ", seed " + std::to_string(seed);
    FileFailure failure;
    if (WriteFileAtomically(options.plotFile, LearningCurveSvg(result.curve, title), failure)) {
        console.out << "  learning curve written to " << options.plotFile << "\n";
        return true;
    }
    console.err << "tholex-train: cannot write the learning curve to " << options.plotFile << ": "
                << failure.Reason() << "\n";
    return false;
}

}  // namespace

int RunTrainCommand(const Options& options, Console& console) {
    const bool seedFromClock = !options.seed;
    // The clock's seed is taken here rather than inside the table, so that
    // the summary can name it and the run can be repeated.
    const std::uint32_t seed =
        options.seed ? *options.seed : static_cast<std::uint32_t>(std::time(nullptr));
    FolderLockAttempt lock;
    if (!TakePlayFolder(lock, console.err)) return kExitWriteFailed;

    // On a terminal, the loading and saving of big experience files show
    // their progress.
    TerminalProgressView onTerminal(console.out, console.columns);
    ConsoleView view(console.err, console.terminal ? &onTerminal : nullptr);
    auto game = std::make_unique<Game>(&view);
    game->ForceLevel(options.level);
    const auto startUp = std::chrono::steady_clock::now();
    game->Start(seed);
    if (view.Failed()) {
        // What this run learnt could not be saved under that name: the run
        // would only lose its games.
        console.err << "tholex-train: not trained: an experience file could not be loaded\n";
        return kExitWriteFailed;
    }
    // Autoplay: the three timers run, so each side records the other's moves.
    // Against a reference the table plays as against a person instead: the
    // machine records the opponent's moves, the trainer plays none.
    if (!options.trainAgainst) game->SetChecked(CheckBox::Autoformation, true);
    const double startSeconds = SecondsSince(startUp);
    ReferenceOpponent opponent(options.against, seed);

    const GameObserver observer =
        console.terminal ? TerminalProgressLine(console, options.games) : GameObserver{};
    const TrainingResult result =
        options.trainAgainst
            ? RunTrainingAgainst(*game, opponent, options.games, CurveBlockSize(options.games),
                                 console.stop, observer)
            : RunTraining(*game, options.games, CurveBlockSize(options.games), console.stop,
                          observer);
    if (console.terminal && result.tally.Played() > 0) console.out << "\n";

    const auto quit = std::chrono::steady_clock::now();
    int exitCode = QuitAndSave(*game, view, console.err);
    const double quitSeconds = SecondsSince(quit);
    PrintTrainingSummary(console.out, options, seed, seedFromClock, *game, result, startSeconds,
                         quitSeconds, exitCode == kExitOk);
    if (!WritePlot(options, result, *game, seed, console)) exitCode = kExitWriteFailed;
    console.out << std::flush;
    return exitCode;
}

namespace {

// What an evaluation measures and how, then the head of its table.
void PrintEvaluationHeader(std::ostream& out, const Options& options) {
    out << "tholex-train: the machine, learning off, against " << OpponentName(options.against)
        << ", " << GroupedCount(options.evaluateGames)
        << " games a level, the machine starting every other game (seed "
        << (options.seed ? std::to_string(*options.seed) : std::string("from the clock")) << ")\n"
        << "score = (wins + draws / 2) / games; 95% interval: Wilson score interval on the "
           "score\n"
        << "per machine move: the mean, the median and the largest time (ms) and positions\n"
           "searched, and the share of the moves taken from the opening book and from a proof\n\n";
    out << "level  folder      experience    games     wins    draws   losses   score  "
           "95% interval   games/s   ms/move median ms    max ms  positions/move  max positions"
           "    book  proved\n"
        << std::flush;
}

// The row of one level's evaluation, and what ended it early.
void PrintEvaluationRow(std::ostream& out, const EvaluationResult& r) {
    const Tally& t = r.tally;
    const std::int64_t played = t.Played();
    out << PadLeft(std::to_string(r.levelIndex), 5) << "  "
        << PadRight(LevelFolderName(r.levelIndex), 10)
        << PadLeft(GroupedCount(r.machineExperience), 12) << PadLeft(GroupedCount(played), 9)
        << PadLeft(GroupedCount(t.machineWins), 9) << PadLeft(GroupedCount(t.draws), 9)
        << PadLeft(GroupedCount(t.personSideWins), 9) << ScoreCells(t.machineWins, t.draws, played)
        << PadLeft(GroupedCount(std::llround(GamesPerSecond(played, r.seconds))), 10)
        << PadLeft(Fixed(1e3 * r.moves.MeanSeconds(), 3), 10)
        << PadLeft(Fixed(1e3 * r.moves.MedianSeconds(), 3), 10)
        << PadLeft(Fixed(1e3 * r.moves.maxSeconds, 3), 10)
        << PadLeft(GroupedCount(std::llround(r.moves.MeanNodes())), 16)
        << PadLeft(GroupedCount(static_cast<std::int64_t>(r.moves.maxNodes)), 15)
        << PadLeft(Percent(Share(r.moves.bookMoves, r.moves.moves)), 8)
        << PadLeft(Percent(Share(r.moves.provedMoves, r.moves.moves)), 8) << "\n"
        << std::flush;
    if (t.stuck > 0)
        out << "       " << GroupedCount(t.stuck)
            << " stuck games were ended and counted as draws\n";
    if (r.interrupted) out << "stopped by a signal after " << GroupedCount(played) << " games\n";
}

}  // namespace

int RunEvaluateCommand(const Options& options, Console& console) {
    std::vector<std::optional<std::int32_t>> levels;
    if (options.allLevels) {
        for (std::int32_t k = 0; k < kLevelCount; ++k) levels.emplace_back(k);
    } else {
        levels.push_back(options.level);
    }
    const std::uint32_t opponentSeed = options.seed ? *options.seed : kDefaultOpponentSeed;
    PrintEvaluationHeader(console.out, options);

    TerminalProgressView onTerminal(console.out, console.columns);
    // What the table cannot read (a missing or damaged book, an experience
    // file it cannot load) is said on stderr, as in training: the figures
    // then are those of a machine without it.
    ConsoleView view(console.err, console.terminal ? &onTerminal : nullptr);
    for (const auto& level : levels) {
        EvaluationSetup setup;
        setup.view = &view;
        setup.level = level;
        setup.games = options.evaluateGames;
        setup.opponent = options.against;
        setup.seed = options.seed;
        setup.opponentSeed = opponentSeed;
        const EvaluationResult r = EvaluateLevel(setup, console.stop);
        PrintEvaluationRow(console.out, r);
        if (r.interrupted) break;
    }
    return kExitOk;
}

int RunCommandLine(std::string_view program, std::span<const std::string_view> args,
                   Console& console) {
    const ParseResult parsed = ParseOptions(args);
    if (!parsed.options) {
        console.err << program << ": " << parsed.error << "\n\n" << UsageText(program);
        return kExitUsage;
    }
    switch (parsed.options->mode) {
        case Mode::Help:
            console.out << UsageText(program);
            return kExitOk;
        case Mode::Evaluate:
            return RunEvaluateCommand(*parsed.options, console);
        case Mode::Train:
            return RunTrainCommand(*parsed.options, console);
        case Mode::Analyse:
            return RunAnalyseCommand(*parsed.options, console);
        case Mode::Solve:
            return RunSolveCommand(parsed.options->keepTable, parsed.options->noBook, std::cin,
                                   console);
    }
    return kExitUsage;
}

}  // namespace tholex::train
