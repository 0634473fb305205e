#include "Options.h"

#include <charconv>
#include <limits>
#include <set>
#include <vector>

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

ParseResult ParseOptions(std::span<const std::string_view> args) {
    Options options;
    std::set<std::string, std::less<>> seen;
    auto fail = [](std::string message) { return ParseResult{std::nullopt, std::move(message)}; };

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h") {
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
        static const std::set<std::string_view> kKnown = {
            "--games", "--seed", "--level", "--plot", "--evaluate", "--against", "--analyse"};
        if (!kKnown.contains(name)) return fail("unknown option '" + std::string(name) + "'");
        if (!seen.insert(std::string(name)).second)
            return fail("option " + std::string(name) + " given twice");
        if (!value) {
            if (i + 1 >= args.size()) return fail("option " + std::string(name) + " needs a value");
            value = args[++i];
        }
        const std::string shown = std::string(name) + " '" + std::string(*value) + "'";

        if (name == "--games") {
            auto n = ParseInteger<std::int64_t>(*value, 0, kMaxGames);
            if (!n) return fail("bad number of games " + shown);
            options.games = *n;
        } else if (name == "--evaluate") {
            auto n = ParseInteger<std::int64_t>(*value, 1, kMaxGames);
            if (!n) return fail("bad number of games " + shown);
            options.evaluateGames = *n;
            options.mode = Mode::Evaluate;
        } else if (name == "--seed") {
            auto s =
                ParseInteger<std::uint32_t>(*value, 0, std::numeric_limits<std::uint32_t>::max());
            if (!s) return fail("bad seed " + shown + " (0 to 4294967295)");
            options.seed = *s;
        } else if (name == "--level") {
            if (*value == "all") {
                options.allLevels = true;
            } else {
                auto k =
                    ParseInteger<std::int32_t>(*value, std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max());
                if (!k) return fail("bad level " + shown + " (a number, or all with --evaluate)");
                options.level = *k;
            }
        } else if (name == "--plot") {
            if (value->empty()) return fail("option --plot needs a file name");
            options.plotFile = std::string(*value);
        } else if (name == "--analyse") {
            if (value->empty() || value->find_first_not_of("1234567") != std::string_view::npos)
                return fail("bad game " + shown + " (columns 1 to 7, one digit a move)");
            options.analyseMoves = std::string(*value);
            options.mode = Mode::Analyse;
        } else if (name == "--against") {
            auto spec = ParseOpponent(*value);
            if (!spec)
                return fail("bad opponent " + shown + " (random, greedy, negamax:1 to negamax:" +
                            std::to_string(kMaxNegamaxDepth) + ", level:0 to level:" +
                            std::to_string(kLevelCount - 1) + " or perfect)");
            options.against = *spec;
        }
    }

    if (options.mode == Mode::Analyse) {
        if (seen.size() > 1) return fail("--analyse takes no other option");
    } else if (options.mode == Mode::Evaluate) {
        if (seen.contains("--games")) return fail("--games trains; --evaluate takes its own count");
        if (seen.contains("--plot")) return fail("--plot belongs to training, not to --evaluate");
    } else {
        options.trainAgainst = seen.contains("--against");
        if (options.allLevels) return fail("--level all needs --evaluate");
    }
    return ParseResult{options, {}};
}

std::string UsageText(std::string_view program) {
    std::string p(program);
    return "Usage:\n"
           "  " +
           p +
           " [--games N] [--against OPPONENT] [--seed S] [--level K] [--plot FILE.svg]\n"
           "  " +
           p +
           " --evaluate M [--against OPPONENT] [--level K|all] [--seed S]\n"
           "  " +
           p +
           " --analyse MOVES\n"
           "  " +
           p +
           " --help\n"
           "\n"
           "Runs the game table without a window in the current directory (the play\n"
           "folder, with tholex.ini and skinz/).\n"
           "\n"
           "Training: switches autoplay on and lets the trainer play the machine for N\n"
           "games (default 1000), then saves both experience files and the\n"
           "configuration, as the quit button does. Ctrl-C stops after the current game\n"
           "and still saves.\n"
           "  --games N        games to play (default 1000)\n"
           "  --seed S         seed the random source with S instead of the clock\n"
           "  --level K        use level K in place of the stored one\n"
           "  --plot FILE.svg  write the learning curve as an SVG picture\n"
           "  --against OPP    the opponent (as below) plays the person's tokens in place\n"
           "                   of the trainer; the machine learns as against a person\n"
           "\n"
           "Strength: plays M games of the machine, with its preset and experience and\n"
           "with learning off, against a reference opponent; half of them the machine\n"
           "starts. Writes nothing. Also gives the mean and the largest time and number\n"
           "of positions searched per machine move.\n"
           "  --evaluate M     games to play\n"
           "  --against OPP    random (default), greedy (wins at once, else blocks, else\n"
           "                   random), negamax:D (alpha-beta search D plies deep, D 1 to " +
           std::to_string(kMaxNegamaxDepth) +
           ")\n"
           "                   level:K (the machine's settings of level K's preset in\n"
           "                   skinz/, K 0 to " +
           std::to_string(kLevelCount - 1) +
           ", with an empty experience and learning off)\n"
           "                   or perfect\n"
           "  --level K|all    the level to test, or all: one row per level 0 to 4\n"
           "  --seed S         seed the random source and the opponent's ties\n"
           "  perfect, as OPP, plays by proof: the opening book where it holds the\n"
           "  position, else the exact solver within a budget, else (the opening without\n"
           "  a book) a search 12 plies deep; it draws among the columns of equal value.\n"
           "\n"
           "Analysis: --analyse MOVES prints, for a game written as one digit a move,\n"
           "the columns numbered 1 to 7 from the left as the board shows them (for\n"
           "example 4453), the exact value of each move played (won in N, drawn, lost in\n"
           "N plies, for the side that played it) and the best value and columns there.\n"
           "Writes nothing; needs no play folder.\n"
           "\n"
           "Exit status: 0 done, 1 a file could not be written (or the run failed), 2 bad\n"
           "command line.\n";
}

}  // namespace tholex::train
