#include "Solve.h"

#include <chrono>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "PerfectOpponent.h"
#include "platform/Assert.h"
#include "search/BoardRules.h"
#include "search/Solver.h"

namespace tholex::train {

namespace {

// 8 bytes an entry: 64 MiB, as much as a hard opening needs to stay fast,
// and cleared between positions in a few milliseconds, outside the time told.
constexpr std::size_t kSolveTableEntries = std::size_t{1} << 23;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// The position after the line's moves, or the reason it cannot be solved.
std::optional<search::Position> ReadPosition(std::string_view moves, std::string& why) {
    search::Position position;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const int column = moves[i] - '1';
        if (HasLine(position.Enemy())) {
            why = "move " + std::to_string(i + 1) + " comes after the end of the game";
            return std::nullopt;
        }
        if (column < 0 || column >= kColumns) {
            why = "'" + std::string(1, moves[i]) + "' (character " + std::to_string(i + 1) +
                  ") is not a column 1 to 7";
            return std::nullopt;
        }
        if (!position.CanPlay(column)) {
            why = "move " + std::to_string(i + 1) + " (" + std::string(1, moves[i]) +
                  ") is not a column with room";
            return std::nullopt;
        }
        position.Play(column);
    }
    if (HasLine(position.Enemy()) || position.PlayableCells() == 0) {
        why = "the game is already over";
        return std::nullopt;
    }
    return position;
}

}  // namespace

int SideToMoveScore(const search::Value& value, int tokens) {
    THOLEX_ASSERT(value.IsProved());
    if (value.outcome == search::Outcome::Draw) return 0;
    const int score = (kCells + 2 - (tokens + value.plies)) / 2;
    return value.outcome == search::Outcome::Win ? score : -score;
}

int SolveLines(std::istream& in, const SolveSettings& settings, Console& console) {
    using Clock = std::chrono::steady_clock;
    search::Solver solver(kSolveTableEntries);
    bool clean = true;  // the table holds nothing yet
    bool allSolved = true;
    std::string line;
    for (std::size_t number = 1; std::getline(in, line); ++number) {
        std::string_view moves = line;
        std::size_t end = 0;
        while (end < moves.size() && !IsBlank(moves[end])) ++end;
        moves = moves.substr(0, end);
        std::string why;
        const std::optional<search::Position> position = ReadPosition(moves, why);
        if (!position) {
            console.err << "tholex-train: line " << number << ": " << why << "\n";
            allSolved = false;
            continue;
        }
        if (!settings.keepTable && !clean) solver.ClearTable();
        const auto start = Clock::now();
        std::optional<search::BookEntry> entry;
        if (settings.book != nullptr) entry = settings.book->Find(*position);
        const search::Value value =
            entry ? entry->best : solver.Solve(*position, search::kNoBudget);
        const auto micros =
            std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
        const std::uint64_t nodes = entry ? 0 : solver.Nodes();
        if (!entry) clean = false;
        console.out << moves << ' ' << SideToMoveScore(value, position->Tokens()) << ' ' << nodes
                    << ' ' << micros << '\n';
    }
    console.out.flush();
    return allSolved && console.out.good() ? kExitOk : kExitWriteFailed;
}

int RunSolveCommand(bool keepTable, bool noBook, std::istream& in, Console& console) {
    SolveSettings settings;
    settings.keepTable = keepTable;
    if (!noBook) settings.book = &SharedBook(console.err);
    return SolveLines(in, settings, console);
}

}  // namespace tholex::train
