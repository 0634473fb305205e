#include "game/Hint.h"

#include <cstring>

namespace tholex {

void Hint::Clear(TableView& view) {
    choice_.reset();
    if (column_ < 0) return;
    column_ = -1;
    view.ShowHint(-1);
}

std::optional<int> Hint::Make(const PositionRecord& board, const LearningPlayer& trainer,
                              const RandomSource& random, LookAhead& lookAhead, TableView& view) {
    // A copy: the draws the hint makes are the very draws the trainer's move
    // will make, and the real source stays where it was. A trainer that
    // looks ahead searches with its own engine, as its move would; that move
    // then takes this choice rather than search a second time.
    RandomSource copy = random;
    const Landing landing = LandingFor(trainer, board, copy, lookAhead);
    if (landing.row < 0) return std::nullopt;  // unreachable: the board has room
    choice_ = Choice{board, trainer.parameters, random.State(), copy.State(), landing};
    if (column_ != landing.column) {
        column_ = landing.column;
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
