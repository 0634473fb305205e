#include "Options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <set>
#include <vector>

#include "Report.h"
#include "config/Config.h"
#include "platform/Assert.h"

namespace tholex::train {

namespace {

// The whole text as a decimal integer in [low, high]; nothing else accepted
// (no sign but '-', no blanks, no trailing characters).
template <class Int>
std::optional<Int> ParseInteger(std::string_view text, Int low, Int high) {
    Int value{};
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first == last) return std::nullopt;
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc{} || end != last) return std::nullopt;
    if (value < low || value > high) return std::nullopt;
    return value;
}

constexpr std::int64_t kMaxGames = std::int64_t{1} << 40;

}  // namespace

std::optional<OpponentSpec> ParseOpponent(std::string_view text) {
    if (text == "random") return OpponentSpec{OpponentKind::Random, 0};
    if (text == "greedy") return OpponentSpec{OpponentKind::Greedy, 0};
    if (text == "perfect") return OpponentSpec{OpponentKind::Perfect, 0};
    constexpr std::string_view kNegamax = "negamax:";
    if (text.starts_with(kNegamax)) {
        auto depth = ParseInteger<int>(text.substr(kNegamax.size()), 1, kMaxNegamaxDepth);
        if (depth) return OpponentSpec{OpponentKind::Negamax, *depth};
    }
    constexpr std::string_view kLevel = "level:";
    if (text.starts_with(kLevel)) {
        auto level = ParseInteger<int>(text.substr(kLevel.size()), 0, kLevelCount - 1);
        if (level) return OpponentSpec{OpponentKind::Level, 0, *level};
    }
    return std::nullopt;
}

std::string OpponentName(const OpponentSpec& spec) {
    switch (spec.kind) {
        case OpponentKind::Random:
            return "random";
        case OpponentKind::Greedy:
            return "greedy";
        case OpponentKind::Negamax:
            return "negamax:" + std::to_string(spec.depth);
        case OpponentKind::Level:
            return "level:" + std::to_string(spec.level);
        case OpponentKind::Perfect:
            return "perfect";
    }
    return "?";
}

namespace {

// How an option shows in the usage of one mode: its place on the mode's
// command line and among the mode's option lines (1 first; 0 not shown), the
// argument named there and in its option line, and its help, one line or
// more.
struct ModeUsage {
    int commandPlace = 0;
    int linePlace = 0;
    std::string_view argument;
    std::string_view lineArgument;
    std::string help;
};

// Reads an option's value into the options; returns why it is refused, or
// nothing. `shown` is the option and its value as the message quotes them.
using OptionAction = std::string (*)(std::string_view value, const std::string& shown,
                                     Options& options);

// One option of the command line: it is parsed, and its usage written, from
// this row alone.
struct OptionRow {
    std::string_view name;
    Mode starts = Mode::Train;                // the mode the option selects; Train: none
    std::array<ModeUsage, kModeCount> usage;  // by Mode
    OptionAction action = nullptr;            // nullptr: no value (--help)
    // The option takes no value: its action is given an empty one.
    bool flag = false;
    // The mode it belongs to alone, when it is not Train; another mode
    // refuses it.
    Mode onlyWith = Mode::Train;
    // Why the option is refused in a run of --evaluate, after its name; empty
    // when it is not.
    std::string_view refusedWithEvaluate;
};

constexpr std::size_t Index(Mode mode) {
    return static_cast<std::size_t>(mode);
}

// The levels a person can choose: every row of the level table but the last
// ("normal", no item's).
std::string LastLevel() {
    return std::to_string(kLevels.size() - 2);
}

OptionRow HelpRow() {
    OptionRow help;
    help.name = "--help";
    help.starts = Mode::Help;
    help.usage[Index(Mode::Help)] = {1, 0, {}, {}, {}};
    return help;
}

OptionRow GamesRow() {
    OptionRow games;
    games.name = "--games";
    games.usage[Index(Mode::Train)] = {1, 1, "N", "N", "games to play (default 1000)"};
    games.action = [](std::string_view value, const std::string& shown, Options& options) {
        auto n = ParseInteger<std::int64_t>(value, 0, kMaxGames);
        if (!n) return "bad number of games " + shown;
        options.games = *n;
        return std::string{};
    };
    games.refusedWithEvaluate = "trains; --evaluate takes its own count";
    return games;
}

OptionRow EvaluateRow() {
    OptionRow evaluate;
    evaluate.name = "--evaluate";
    evaluate.starts = Mode::Evaluate;
    evaluate.usage[Index(Mode::Evaluate)] = {1, 1, "M", "M", "games to play"};
    evaluate.action = [](std::string_view value, const std::string& shown, Options& options) {
        auto n = ParseInteger<std::int64_t>(value, 1, kMaxGames);
        if (!n) return "bad number of games " + shown;
        options.evaluateGames = *n;
        options.mode = Mode::Evaluate;
        return std::string{};
    };
    return evaluate;
}

OptionRow SeedRow() {
    OptionRow seed;
    seed.name = "--seed";
    seed.usage[Index(Mode::Train)] = {3, 2, "S", "S",
                                      "seed the random source with S instead of the clock"};
    seed.usage[Index(Mode::Evaluate)] = {4, 4, "S", "S",
                                         "seed the random source and the opponent's ties"};
    seed.action = [](std::string_view value, const std::string& shown, Options& options) {
        auto s = ParseInteger<std::uint32_t>(value, 0, std::numeric_limits<std::uint32_t>::max());
        if (!s) return "bad seed " + shown + " (0 to 4294967295)";
        options.seed = *s;
        return std::string{};
    };
    return seed;
}

OptionRow LevelRow() {
    OptionRow level;
    level.name = "--level";
    level.usage[Index(Mode::Train)] = {4, 3, "K", "K", "use level K in place of the stored one"};
    level.usage[Index(Mode::Evaluate)] = {
        3, 3, "K|all", "K|all", "the level to test, or all: one row per level 0 to " + LastLevel()};
    level.action = [](std::string_view value, const std::string& shown, Options& options) {
        if (value == "all") {
            options.allLevels = true;
            return std::string{};
        }
        auto k = ParseInteger<std::int32_t>(value, std::numeric_limits<std::int32_t>::min(),
                                            std::numeric_limits<std::int32_t>::max());
        if (!k) return "bad level " + shown + " (a number, or all with --evaluate)";
        options.level = *k;
        return std::string{};
    };
    return level;
}

OptionRow PlotRow() {
    OptionRow plot;
    plot.name = "--plot";
    plot.usage[Index(Mode::Train)] = {5, 4, "FILE.svg", "FILE.svg",
                                      "write the learning curve as an SVG picture"};
    plot.action = [](std::string_view value, const std::string&, Options& options) {
        if (value.empty()) return std::string("option --plot needs a file name");
        options.plotFile = std::string(value);
        return std::string{};
    };
    plot.refusedWithEvaluate = "belongs to training, not to --evaluate";
    return plot;
}

OptionRow AnalyseRow() {
    OptionRow analyse;
    analyse.name = "--analyse";
    analyse.starts = Mode::Analyse;
    analyse.usage[Index(Mode::Analyse)] = {1, 0, "MOVES", "MOVES", {}};
    analyse.action = [](std::string_view value, const std::string& shown, Options& options) {
        if (value.empty() || value.find_first_not_of("1234567") != std::string_view::npos)
            return "bad game " + shown + " (columns 1 to 7, one digit a move)";
        options.analyseMoves = std::string(value);
        options.mode = Mode::Analyse;
        return std::string{};
    };
    return analyse;
}

OptionRow AgainstRow() {
    OptionRow against;
    against.name = "--against";
    against.usage[Index(Mode::Train)] = {
        2, 5, "OPPONENT", "OPP",
        "the opponent (as below) plays the person's tokens in place\n"
        "of the trainer; the machine learns as against a person"};
    against.usage[Index(Mode::Evaluate)] = {
        2, 2, "OPPONENT", "OPP",
        "random (default), greedy (wins at once, else blocks, else\n"
        "random), negamax:D (alpha-beta search D plies deep, D 1 to " +
            std::to_string(kMaxNegamaxDepth) +
            ")\n"
            "level:K (the machine's settings of level K's preset in\n"
            "skinz/, K 0 to " +
            LastLevel() +
            ", with an empty experience and learning off)\n"
            "or perfect"};
    against.action = [](std::string_view value, const std::string& shown, Options& options) {
        auto spec = ParseOpponent(value);
        if (!spec)
            return "bad opponent " + shown +
                   " (random, greedy, negamax:1 to negamax:" + std::to_string(kMaxNegamaxDepth) +
                   ", level:0 to level:" + LastLevel() + " or perfect)";
        options.against = *spec;
        // In training the opponent takes the trainer's place; an evaluation
        // plays it anyway.
        options.trainAgainst = true;
        return std::string{};
    };
    return against;
}

OptionRow SolveRow() {
    OptionRow solve;
    solve.name = "--solve";
    solve.starts = Mode::Solve;
    solve.flag = true;
    solve.onlyWith = Mode::Solve;
    solve.usage[Index(Mode::Solve)] = {1, 0, {}, {}, {}};
    solve.action = [](std::string_view, const std::string&, Options& options) {
        options.mode = Mode::Solve;
        return std::string{};
    };
    return solve;
}

OptionRow KeepTableRow() {
    OptionRow keep;
    keep.name = "--keep-table";
    keep.flag = true;
    keep.onlyWith = Mode::Solve;
    keep.usage[Index(Mode::Solve)] = {2, 1, {}, {}, "keep the solver's table from line to line"};
    keep.action = [](std::string_view, const std::string&, Options& options) {
        options.keepTable = true;
        return std::string{};
    };
    return keep;
}

OptionRow NoBookRow() {
    OptionRow noBook;
    noBook.name = "--no-book";
    noBook.flag = true;
    noBook.onlyWith = Mode::Solve;
    noBook.usage[Index(Mode::Solve)] = {3, 2, {}, {}, "prove every position, the book left out"};
    noBook.action = [](std::string_view, const std::string&, Options& options) {
        options.noBook = true;
        return std::string{};
    };
    return noBook;
}

std::vector<OptionRow> MakeOptionTable() {
    return {HelpRow(),    GamesRow(),   EvaluateRow(), SeedRow(),      LevelRow(), PlotRow(),
            AnalyseRow(), AgainstRow(), SolveRow(),    KeepTableRow(), NoBookRow()};
}

const std::vector<OptionRow>& OptionTable() {
    static const std::vector<OptionRow> table = MakeOptionTable();
    return table;
}

const OptionRow* FindOption(std::string_view name) {
    for (const OptionRow& row : OptionTable())
        if (row.name == name) return &row;
    return nullptr;
}

const OptionRow& StartingOption(Mode mode) {
    for (const OptionRow& row : OptionTable())
        if (row.starts == mode) return row;
    THOLEX_ASSERT(false);
    return OptionTable().front();
}

// The rows shown in a mode's usage by `place`, in their order.
std::vector<const OptionRow*> InPlaceOrder(Mode mode, int ModeUsage::*place) {
    std::vector<const OptionRow*> rows;
    for (const OptionRow& row : OptionTable())
        if (row.usage[Index(mode)].*place > 0) rows.push_back(&row);
    std::sort(rows.begin(), rows.end(), [mode, place](const OptionRow* a, const OptionRow* b) {
        return a->usage[Index(mode)].*place < b->usage[Index(mode)].*place;
    });
    return rows;
}

// One command line of the synopsis: the option that starts the mode bare,
// the others in brackets.
std::string CommandLine(const std::string& program, Mode mode) {
    std::string line = "  " + program;
    for (const OptionRow* row : InPlaceOrder(mode, &ModeUsage::commandPlace)) {
        std::string word(row->name);
        const std::string_view argument = row->usage[Index(mode)].argument;
        if (!argument.empty()) word += " " + std::string(argument);
        // Training is the mode of no option of its own.
        const bool starts = row->starts == mode && mode != Mode::Train;
        line += starts ? " " + word : " [" + word + "]";
    }
    return line + "\n";
}

// The option lines of a mode: the option and its argument, then its help,
// each further line of it under the first.
std::string OptionLines(Mode mode) {
    constexpr std::size_t kHelpColumn = 17;
    std::string lines;
    for (const OptionRow* row : InPlaceOrder(mode, &ModeUsage::linePlace)) {
        const ModeUsage& usage = row->usage[Index(mode)];
        std::string help = usage.help;
        for (std::size_t at = help.find('\n'); at != std::string::npos;
             at = help.find('\n', at + 1))
            help.insert(at + 1, std::string(2 + kHelpColumn, ' '));
        lines +=
            "  " +
            PadRight(std::string(row->name) + " " + std::string(usage.lineArgument), kHelpColumn) +
            help + "\n";
    }
    return lines;
}

}  // namespace

ParseResult ParseOptions(std::span<const std::string_view> args) {
    Options options;
    std::set<std::string, std::less<>> seen;
    auto fail = [](std::string message) { return ParseResult{std::nullopt, std::move(message)}; };

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (arg == StartingOption(Mode::Help).name || arg == "-h") {
            options.mode = Mode::Help;
            return ParseResult{options, {}};
        }
        if (!arg.starts_with("--")) return fail("unexpected argument '" + std::string(arg) + "'");

        std::string_view name = arg;
        std::optional<std::string_view> value;
        if (auto eq = arg.find('='); eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        const OptionRow* row = FindOption(name);
        if (row == nullptr || row->action == nullptr)
            return fail("unknown option '" + std::string(name) + "'");
        if (!seen.insert(std::string(name)).second)
            return fail("option " + std::string(name) + " given twice");
        if (row->flag) {
            if (value) return fail("option " + std::string(name) + " takes no value");
            value = std::string_view{};
        } else if (!value) {
            if (i + 1 >= args.size()) return fail("option " + std::string(name) + " needs a value");
            value = args[++i];
        }
        const std::string shown = std::string(name) + " '" + std::string(*value) + "'";
        if (std::string refused = row->action(*value, shown, options); !refused.empty())
            return fail(refused);
    }

    for (const OptionRow& row : OptionTable()) {
        if (row.onlyWith != Mode::Train && seen.contains(row.name) && options.mode != row.onlyWith)
            return fail(std::string(row.name) + " needs " +
                        std::string(StartingOption(row.onlyWith).name));
    }
    if (options.mode == Mode::Solve) {
        for (const std::string& name : seen) {
            if (FindOption(name)->onlyWith != Mode::Solve)
                return fail(std::string(StartingOption(Mode::Solve).name) + " takes only " +
                            "--keep-table and --no-book, not " + name);
        }
    } else if (options.mode == Mode::Analyse) {
        if (seen.size() > 1)
            return fail(std::string(StartingOption(Mode::Analyse).name) + " takes no other option");
    } else if (options.mode == Mode::Evaluate) {
        options.trainAgainst = false;
        for (const OptionRow& row : OptionTable())
            if (!row.refusedWithEvaluate.empty() && seen.contains(row.name))
                return fail(std::string(row.name) + " " + std::string(row.refusedWithEvaluate));
    } else if (options.allLevels) {
        return fail("--level all needs --evaluate");
    }
    return ParseResult{options, {}};
}

std::string UsageText(std::string_view program) {
    const std::string p(program);
    const OptionRow& analyse = StartingOption(Mode::Analyse);
    return "Usage:\n" + CommandLine(p, Mode::Train) + CommandLine(p, Mode::Evaluate) +
           CommandLine(p, Mode::Analyse) + CommandLine(p, Mode::Solve) +
           CommandLine(p, Mode::Help) +
           "\n"
           "Runs the game table without a window in the current directory (the play\n"
           "folder, with tholex.ini and skinz/).\n"
           "\n"
           "Training: switches autoplay on and lets the trainer play the machine for N\n"
           "games (default 1000), then saves both experience files and the\n"
           "configuration, as the quit button does. Ctrl-C stops after the current game\n"
           "and still saves.\n" +
           OptionLines(Mode::Train) +
           "\n"
           "Strength: plays M games of the machine, with its preset and experience and\n"
           "with learning off, against a reference opponent; half of them the machine\n"
           "starts. Writes nothing. Also gives the mean and the largest time and number\n"
           "of positions searched per machine move.\n" +
           OptionLines(Mode::Evaluate) +
           "  perfect, as OPP, plays by proof: the opening book where it holds the\n"
           "  position, else the exact solver within a budget, else (the opening without\n"
           "  a book) a search 12 plies deep; it draws among the columns of equal value.\n"
           "\n"
           "Analysis: " +
           std::string(analyse.name) + " " +
           std::string(analyse.usage[Index(Mode::Analyse)].argument) +
           " prints, for a game written as one digit a move,\n"
           "the columns numbered 1 to 7 from the left as the board shows them (for\n"
           "example 4453), the exact value of each move played (won in N, drawn, lost in\n"
           "N plies, for the side that played it) and the best value and columns there.\n"
           "Writes nothing; needs no play folder.\n"
           "\n"
           "Solving: " +
           std::string(StartingOption(Mode::Solve).name) +
           " reads positions from standard input, one a line, as the moves\n"
           "that lead to it (columns 1 to 7; anything after a blank is ignored), and\n"
           "prints for each the moves, the score for the side to move (a win with the\n"
           "t-th token of the game scores (44 - t) / 2, a loss the negation, a draw 0),\n"
           "the positions searched and the microseconds. A bad line is told with its\n"
           "number and the next is read.\n" +
           OptionLines(Mode::Solve) +
           "\n"
           "Exit status: 0 done, 1 a file could not be written (or the run failed), 2 bad\n"
           "command line.\n";
}

}  // namespace tholex::train
