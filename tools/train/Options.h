#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tholex::train {

// What one run of the tool does.
enum class Mode : std::uint8_t {
    Train,     // autoplay of N games, then the quit steps
    Evaluate,  // M games against a reference opponent, learning off, nothing written
    Help,      // usage on stdout
    Analyse,   // the exact value of each move of a game
    Solve,     // the score of each position read from standard input
};
inline constexpr std::size_t kModeCount = 5;

enum class OpponentKind : std::uint8_t { Random, Greedy, Negamax, Level, Perfect };

// A reference opponent: its kind and, for the negamax, its depth in plies.
struct OpponentSpec {
    OpponentKind kind = OpponentKind::Random;
    int depth = 0;  // 1..kMaxNegamaxDepth for Negamax, 0 otherwise
    int level = 0;  // 0..kLevelCount - 1 for Level, 0 otherwise
    bool operator==(const OpponentSpec&) const = default;
};

inline constexpr int kMaxNegamaxDepth = 12;
// The command line of one run. Each field holds the default until an option
// sets it.
struct Options {
    Mode mode = Mode::Train;
    std::int64_t games = 1000;          // --games: games to train
    std::int64_t evaluateGames = 0;     // --evaluate: games to evaluate
    std::optional<std::uint32_t> seed;  // --seed: seeds the game's random source (and the opponent)
    std::optional<std::int32_t> level;  // --level K: the level in place of the stored one
    bool allLevels = false;             // --level all: the ladder over levels 0..4
    std::string plotFile;               // --plot: SVG learning curve, empty for none
    OpponentSpec against;               // --against
    bool trainAgainst = false;          // training with --against: the opponent plays '#'
    std::string analyseMoves;           // --analyse: a game as column digits 1 to 7
    bool keepTable = false;             // --keep-table: --solve keeps its table between lines
    bool noBook = false;                // --no-book: --solve proves without the book
};

// Either options or the reason the command line was refused.
struct ParseResult {
    std::optional<Options> options;
    std::string error;  // set exactly when options is empty
};

// Parses the arguments after the program name. Accepts "--name value" and
// "--name=value". Refuses unknown options, missing or malformed values,
// values out of range, repeated options and options that do not belong to
// the chosen mode (training options with --evaluate and the reverse).
// --against belongs to both: with training, the opponent takes the trainer's
// place.
ParseResult ParseOptions(std::span<const std::string_view> args);

// "random", "greedy", "negamax:D" with D in 1..kMaxNegamaxDepth, "level:K" with K in
// 0..kLevelCount - 1, or "perfect".
std::optional<OpponentSpec> ParseOpponent(std::string_view text);

// The name ParseOpponent reads back: "random", "greedy", "negamax:4", "level:2".
std::string OpponentName(const OpponentSpec& spec);

// The usage text, with the program's name in it.
std::string UsageText(std::string_view program);

}  // namespace tholex::train
