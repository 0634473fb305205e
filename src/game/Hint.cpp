#include "game/Hint.h"

#include <cstring>

#include "learning/GameValuation.h"
#include "search/BoardRules.h"
#include "search/Position.h"

namespace tholex {

void Hint::Clear(TableView& view) {
    choice_.reset();
    if (column_ < 0) return;
    column_ = -1;
    proved_ = false;
    view.ShowHint(-1);
}

unsigned Hint::ProvedColumns(const PositionRecord& board, const search::Book* book) {
    const search::Position position = search::Position::FromBoard(board, kPersonToken);
    if (HasLine(position.Enemy()) || position.PlayableCells() == 0) return 0;
    // A table of 8 MiB: a hint is one position, not a game.
    if (!solver_) solver_ = std::make_shared<search::Solver>(std::size_t{1} << 20);
    return ValuePosition(position, book, *solver_, kHintNodeBudget).columns;
}

std::optional<int> Hint::Make(const PositionRecord& board, const LearningPlayer& trainer,
                              const RandomSource& random, LookAhead& lookAhead,
                              const search::Book* book, TableView& view) {
    // A copy: the draws the hint makes are the very draws the trainer's move
    // will make, and the real source stays where it was. A trainer that
    // looks ahead searches with its own engine, as its move would; that move
    // then takes this choice rather than search a second time.
    RandomSource copy = random;
    const Landing landing = LandingFor(trainer, board, copy, lookAhead);
    if (landing.row < 0) return std::nullopt;  // unreachable: the board has room
    choice_ = Choice{board, trainer.parameters, random.State(), copy.State(), landing};
    // The trainer's column where it is among the best, else the one nearest
    // the middle: the board's centre column serves the most lines.
    const unsigned best = ProvedColumns(board, book);
    int column = landing.column;
    if (best != 0 && ((best >> column) & 1u) == 0) {
        for (const int c : {3, 2, 4, 1, 5, 0, 6}) {
            if (((best >> c) & 1u) != 0) {
                column = c;
                break;
            }
        }
    }
    const bool proved = best != 0;
    if (column_ != column || proved_ != proved) {
        column_ = column;
        proved_ = proved;
        view.ShowHint(column_);
    }
    return column_;
}

std::optional<Landing> Hint::Take(const PositionRecord& board, const LearningPlayer& side,
                                  RandomSource& random) {
    if (!choice_) return std::nullopt;
    const Choice choice = *choice_;
    choice_.reset();
    const bool same = std::memcmp(&choice.board, &board, sizeof choice.board) == 0 &&
                      choice.parameters == side.parameters && choice.randomBefore == random.State();
    if (!same) return std::nullopt;
    random.SetState(choice.randomAfter);
    return choice.landing;
}

}  // namespace tholex
