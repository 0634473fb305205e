#include "learning/GameReview.h"

#include <memory>
#include <utility>

#include "search/BoardRules.h"
#include "search/Position.h"

namespace tholex {

namespace {

// The columns of the moves that can be played: a column with room, the game
// not over yet; `moves` is cut where that ends.
std::vector<int> PlayableColumns(std::vector<PlayedMove>& moves) {
    std::vector<int> columns;
    search::Position position;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const int c = moves[i].column;
        if (c < 0 || c >= kColumns || HasLine(position.Enemy()) || position.PlayableCells() == 0 ||
            !position.CanPlay(c)) {
            moves.resize(i);
            break;
        }
        columns.push_back(c);
        position.Play(c);
    }
    return columns;
}

// The game's result for the person, when the game is over.
std::optional<search::Outcome> FinalOutcome(const std::vector<PlayedMove>& moves, char person) {
    search::Position position;
    for (const PlayedMove& move : moves) position.Play(move.column);
    if (HasLine(position.Enemy())) {
        return moves.back().token == person ? search::Outcome::Win : search::Outcome::Loss;
    }
    if (position.PlayableCells() == 0) return search::Outcome::Draw;
    return std::nullopt;
}

}  // namespace

GameReview::GameReview(std::vector<PlayedMove> moves, char person, const search::Book* book,
                       std::uint64_t nodeBudget)
    : moves_(std::move(moves)), person_(person) {
    valuation_ = std::make_unique<GameValuation>(PlayableColumns(moves_), book, nodeBudget);
    if (Finished()) Collect();
}

bool GameReview::Step() {
    if (!valuation_->Step()) return false;
    if (Finished()) Collect();
    return true;
}

void GameReview::Stop() {
    if (Finished()) return;
    valuation_->Stop();
    Collect();
}

int GameReview::Unproved() const {
    int unproved = 0;
    for (const ReviewedMove& move : reviewed_) {
        if (!move.before.IsProved() || !move.after.IsProved()) ++unproved;
    }
    return unproved;
}

void GameReview::Collect() {
    reviewed_.clear();
    deciding_.reset();
    const std::optional<search::Outcome> result = FinalOutcome(moves_, person_);
    for (const ValuedMove& valued : valuation_->Moves()) {
        if (moves_[static_cast<std::size_t>(valued.ply)].token != person_) continue;
        ReviewedMove move;
        move.ply = valued.ply;
        move.column = valued.column;
        move.before = valued.best.value;
        move.after = valued.played;
        move.bestColumns = valued.best.columns;
        move.slip = valued.slip;
        // The last move that let the outcome go to the one the game ended in.
        if (result && LetsGo(move.slip) && move.after.outcome == *result)
            deciding_ = reviewed_.size();
        reviewed_.push_back(move);
    }
}

}  // namespace tholex
