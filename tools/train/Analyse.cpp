#include "Analyse.h"

#include <ostream>

#include "PerfectOpponent.h"
#include "Report.h"
#include "search/BoardRules.h"
#include "search/Solver.h"

namespace tholex::train {

namespace {

std::string Describe(const search::Value& v) {
    switch (v.outcome) {
        case search::Outcome::Win:
            return "won in " + std::to_string(v.plies);
        case search::Outcome::Loss:
            return "lost in " + std::to_string(v.plies);
        case search::Outcome::Draw:
            return "drawn";
        case search::Outcome::Heuristic:
            break;
    }
    return "not proved";
}

std::string Columns(unsigned columns) {
    std::string text;
    for (int c = 0; c < kColumns; ++c) {
        if (((columns >> c) & 1u) == 0) continue;
        if (!text.empty()) text += ' ';
        text += static_cast<char>('1' + c);
    }
    return text;
}

// Whether the whole game can be played, checked before anything is proved;
// if not, says why.
bool PlayableGame(const std::string& moves, std::ostream& err) {
    search::Position check;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const int column = moves[i] - '1';
        if (HasLine(check.Enemy())) {
            err << "tholex-train: move " << i + 1 << " comes after the end of the game\n";
            return false;
        }
        if (column < 0 || column >= kColumns || !check.CanPlay(column)) {
            err << "tholex-train: move " << i + 1 << " (" << moves[i]
                << ") is not a column with room\n";
            return false;
        }
        check.Play(column);
    }
    return true;
}

// The best value of a position and its columns: from the book, or proved
// (unproved, with no column, when the budget did not suffice).
struct BestMoves {
    search::Value value;
    unsigned columns = 0;
};

BestMoves FindBest(const search::Position& position, const search::Book& book,
                   search::Solver& solver, std::uint64_t nodeBudget) {
    if (const auto entry = book.Find(position)) return {entry->best, entry->columns};
    const search::ColumnValues proved = solver.SolveBest(position, nodeBudget);
    if (!proved.allProved) return {};
    return {proved.Best(), proved.BestColumns()};
}

// The value of the move played in the column: the best one's, or its own.
search::Value PlayedValue(const search::Position& position, int column, const BestMoves& best,
                          const search::Book& book, search::Solver& solver,
                          std::uint64_t nodeBudget) {
    if ((best.columns >> column) & 1u) return best.value;
    const search::Position after = position.After(column);
    if (HasLine(after.Enemy())) return {search::Outcome::Win, 1, 0};
    if (const auto entry = book.Find(after)) return search::FromAnswer(entry->best);
    return search::FromAnswer(solver.Solve(after, nodeBudget));
}

// What the move gave away against the best, or nothing when it is as good.
std::string Remark(const search::Value& played, const search::Value& best) {
    const bool mistake =
        best.IsProved() && played.IsProved() && search::ValueRank(played) < search::ValueRank(best);
    if (!mistake) return {};
    return played.outcome != best.outcome
               ? (best.outcome == search::Outcome::Win ? "   <- lets the win go"
                                                       : "   <- lets the draw go")
           : best.outcome == search::Outcome::Win ? "   <- a slower win"
                                                  : "   <- a sooner loss";
}

}  // namespace

int AnalyseGame(const std::string& moves, const search::Book& book, std::uint64_t nodeBudget,
                Console& console) {
    if (!PlayableGame(moves, console.err)) return kExitUsage;
    search::Solver solver(std::size_t{1} << 22);
    search::Position position;
    console.out << "move  player  column  value of the move  best value         best columns\n";
    int mistakes = 0;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const int column = moves[i] - '1';
        const BestMoves best = FindBest(position, book, solver, nodeBudget);
        const search::Value played = PlayedValue(position, column, best, book, solver, nodeBudget);
        const std::string remark = Remark(played, best.value);
        if (!remark.empty()) ++mistakes;
        console.out << PadRight(std::to_string(i + 1), 6)
                    << PadRight(i % 2 == 0 ? "first" : "second", 8)
                    << PadRight(std::string(1, moves[i]), 8) << PadRight(Describe(played), 19)
                    << PadRight(Describe(best.value), 19) << Columns(best.columns) << remark
                    << "\n";
        position.Play(column);
        if (HasLine(position.Enemy())) {
            // The last move: the check above refused any after a line.
            console.out << "the " << (i % 2 == 0 ? "first" : "second") << " player wins with move "
                        << i + 1 << "\n";
            break;
        }
        if (position.PlayableCells() == 0) console.out << "the board is full: a draw\n";
    }
    console.out << mistakes << (mistakes == 1 ? " move was" : " moves were")
                << " worse than the best; values are for the player of the move, in plies to "
                   "the winning move\n";
    return kExitOk;
}

int RunAnalyseCommand(const Options& options, Console& console) {
    return AnalyseGame(options.analyseMoves, SharedBook(console.err), kAnalyseNodeBudget, console);
}

}  // namespace tholex::train
