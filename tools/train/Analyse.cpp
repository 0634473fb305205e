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

}  // namespace

int AnalyseGame(const std::string& moves, const search::Book& book, std::uint64_t nodeBudget,
                Console& console) {
    // The whole game is checked before anything is proved.
    search::Position check;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const int column = moves[i] - '1';
        if (HasLine(check.Enemy())) {
            console.err << "tholex-train: move " << i + 1 << " comes after the end of the game\n";
            return kExitUsage;
        }
        if (column < 0 || column >= kColumns || !check.CanPlay(column)) {
            console.err << "tholex-train: move " << i + 1 << " (" << moves[i]
                        << ") is not a column with room\n";
            return kExitUsage;
        }
        check.Play(column);
    }
    search::Solver solver(std::size_t{1} << 22);
    search::Position position;
    console.out << "move  player  column  value of the move  best value         best columns\n";
    int mistakes = 0;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const int column = moves[i] - '1';
        // The best value and columns here: from the book, or proved.
        search::Value best;
        unsigned bestColumns = 0;
        if (const auto entry = book.Find(position)) {
            best = entry->best;
            bestColumns = entry->columns;
        } else {
            const search::ColumnValues proved = solver.SolveBest(position, nodeBudget);
            if (proved.allProved) {
                best = proved.Best();
                bestColumns = proved.BestColumns();
            }
        }
        // The value of the move played: the best one's, or its own.
        search::Value played;
        const search::Position after = position.After(column);
        if ((bestColumns >> column) & 1u) {
            played = best;
        } else if (HasLine(after.Enemy())) {
            played = {search::Outcome::Win, 1, 0};
        } else if (const auto entry = book.Find(after)) {
            played = search::FromAnswer(entry->best);
        } else {
            played = search::FromAnswer(solver.Solve(after, nodeBudget));
        }
        const bool mistake = best.IsProved() && played.IsProved() &&
                             search::ValueRank(played) < search::ValueRank(best);
        std::string remark;
        if (mistake) {
            ++mistakes;
            remark = played.outcome != best.outcome
                         ? (best.outcome == search::Outcome::Win ? "   <- lets the win go"
                                                                 : "   <- lets the draw go")
                     : best.outcome == search::Outcome::Win ? "   <- a slower win"
                                                            : "   <- a sooner loss";
        }
        console.out << PadRight(std::to_string(i + 1), 6)
                    << PadRight(i % 2 == 0 ? "first" : "second", 8)
                    << PadRight(std::string(1, moves[i]), 8) << PadRight(Describe(played), 19)
                    << PadRight(Describe(best), 19) << Columns(bestColumns) << remark << "\n";
        position = after;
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
