#include "Analyse.h"

#include <ostream>
#include <vector>

#include "PerfectOpponent.h"
#include "Report.h"
#include "learning/GameValuation.h"
#include "search/BoardRules.h"
#include "search/Position.h"

namespace tholex::train {

namespace {

std::string Columns(unsigned columns) {
    std::string text;
    for (const int number : ColumnNumbers(columns)) {
        if (!text.empty()) text += ' ';
        text += std::to_string(number);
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

// What the move gave away against the best, or nothing when it is as good.
std::string Remark(Slip slip) {
    switch (slip) {
        case Slip::WinLetGo:
            return "   <- lets the win go";
        case Slip::DrawLetGo:
            return "   <- lets the draw go";
        case Slip::SlowerWin:
            return "   <- a slower win";
        case Slip::SoonerLoss:
            return "   <- a sooner loss";
        case Slip::None:
            break;
    }
    return {};
}

}  // namespace

int AnalyseGame(const std::string& moves, const search::Book& book, std::uint64_t nodeBudget,
                Console& console) {
    if (!PlayableGame(moves, console.err)) return kExitUsage;
    std::vector<int> columns;
    for (const char move : moves) columns.push_back(move - '1');
    GameValuation valuation(columns, &book, nodeBudget);
    while (valuation.Step()) {
    }
    search::Position position;
    console.out << "move  player  column  value of the move  best value         best columns\n";
    int mistakes = 0;
    for (const ValuedMove& move : valuation.Moves()) {
        const auto i = static_cast<std::size_t>(move.ply);
        const std::string remark = Remark(move.slip);
        if (!remark.empty()) ++mistakes;
        console.out << PadRight(std::to_string(i + 1), 6)
                    << PadRight(i % 2 == 0 ? "first" : "second", 8)
                    << PadRight(std::string(1, moves[i]), 8) << PadRight(ValueText(move.played), 19)
                    << PadRight(ValueText(move.best.value), 19) << Columns(move.best.columns)
                    << remark << "\n";
        position.Play(move.column);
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
    return AnalyseGame(options.analyseMoves, SharedBook(console.err), kValuationNodeBudget,
                       console);
}

}  // namespace tholex::train
