#include "learning/GameReview.h"

#include <utility>

#include "search/BoardRules.h"

namespace tholex {

namespace {

constexpr std::size_t kReviewTableEntries = std::size_t{1} << 20;

}  // namespace

GameReview::GameReview(std::vector<PlayedMove> moves, char person, const search::Book* book,
                       std::uint64_t nodeBudget)
    : moves_(std::move(moves)), book_(book), budget_(nodeBudget), solver_(kReviewTableEntries) {
    // Only the moves of a game that can be played: a column with room, the
    // game not over yet.
    search::Position position;
    for (std::size_t i = 0; i < moves_.size(); ++i) {
        const int c = moves_[i].column;
        if (c < 0 || c >= kColumns || position.IsOver() || !position.CanPlay(c)) {
            moves_.resize(i);
            break;
        }
        if (moves_[i].token == person) plies_.push_back(static_cast<int>(i));
        position.Play(c);
    }
}

bool GameReview::Step() {
    if (Finished()) return false;
    const int ply = plies_[static_cast<std::size_t>(Done())];
    search::Position position;
    for (int i = 0; i < ply; ++i) position.Play(moves_[static_cast<std::size_t>(i)].column);
    const int column = moves_[static_cast<std::size_t>(ply)].column;

    ReviewedMove move;
    move.ply = ply;
    move.column = column;
    // The best value before the move.
    if (const auto entry = book_ != nullptr ? book_->Find(position) : std::nullopt) {
        move.before = entry->best;
        move.bestColumns = entry->columns;
    } else {
        const search::ColumnValues best = solver_.SolveBest(position, budget_);
        if (best.allProved) {
            move.before = best.Best();
            move.bestColumns = best.BestColumns();
        }
    }
    // The value of the move played.
    const search::Position after = position.After(column);
    if ((move.bestColumns & (1u << column)) != 0) {
        move.after = move.before;
    } else if (HasLine(after.Enemy())) {
        move.after = {search::Outcome::Win, 1, 0};
    } else if (after.PlayableCells() == 0) {
        move.after = {search::Outcome::Draw, 0, 0};
    } else if (const auto entry = book_ != nullptr ? book_->Find(after) : std::nullopt) {
        move.after = search::FromAnswer(entry->best);
    } else {
        const search::Value answer = solver_.Solve(after, budget_);
        if (answer.IsProved()) move.after = search::FromAnswer(answer);
    }
    if (move.before.IsProved() && move.after.IsProved()) {
        if (move.before.outcome == search::Outcome::Win &&
            move.after.outcome != search::Outcome::Win)
            move.slip = Slip::WinLetGo;
        if (move.before.outcome == search::Outcome::Draw &&
            move.after.outcome == search::Outcome::Loss)
            move.slip = Slip::DrawLetGo;
    }
    reviewed_.push_back(move);
    return true;
}

}  // namespace tholex
