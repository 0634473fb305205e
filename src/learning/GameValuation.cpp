#include "learning/GameValuation.h"

#include <utility>

#include "platform/Assert.h"
#include "search/BoardRules.h"

namespace tholex {

namespace {

// 8 bytes an entry: 32 MiB, enough to keep what a whole game's proofs meet.
constexpr std::size_t kValuationTableEntries = std::size_t{1} << 22;

bool GameOver(const search::Position& position) {
    return HasLine(position.Enemy()) || position.PlayableCells() == 0;
}

}  // namespace

Slip SlipOf(const search::Value& best, const search::Value& played) {
    if (!best.IsProved() || !played.IsProved()) return Slip::None;
    if (search::ValueRank(played) >= search::ValueRank(best)) return Slip::None;
    switch (best.outcome) {
        case search::Outcome::Win:
            return played.outcome == search::Outcome::Win ? Slip::SlowerWin : Slip::WinLetGo;
        case search::Outcome::Draw:
            return Slip::DrawLetGo;
        case search::Outcome::Loss:
        case search::Outcome::Heuristic:
            break;
    }
    return Slip::SoonerLoss;
}

std::string ValueText(const search::Value& value) {
    switch (value.outcome) {
        case search::Outcome::Win:
            return "won in " + std::to_string(value.plies);
        case search::Outcome::Loss:
            return "lost in " + std::to_string(value.plies);
        case search::Outcome::Draw:
            return "drawn";
        case search::Outcome::Heuristic:
            break;
    }
    return "not proved";
}

std::vector<int> ColumnNumbers(unsigned columns) {
    std::vector<int> numbers;
    for (int c = 0; c < kColumns; ++c) {
        if (((columns >> c) & 1u) != 0) numbers.push_back(c + 1);
    }
    return numbers;
}

BestValue ValuePosition(const search::Position& position, const search::Book* book,
                        search::Solver& solver, std::uint64_t nodeBudget) {
    THOLEX_ASSERT(!GameOver(position));
    if (book != nullptr) {
        if (const auto entry = book->Find(position)) return {entry->best, entry->columns};
    }
    const search::ColumnValues proved = solver.SolveBest(position, nodeBudget);
    if (!proved.allProved) return {};
    return {proved.Best(), proved.BestColumns()};
}

GameValuation::GameValuation(std::vector<int> columns, const search::Book* book,
                             std::uint64_t nodeBudget)
    : columns_(std::move(columns)),
      book_(book),
      budget_(nodeBudget),
      solver_(kValuationTableEntries),
      values_(columns_.size() + 1) {
    search::Position position;
    for (const int c : columns_) {
        THOLEX_ASSERT(c >= 0 && c < kColumns && !GameOver(position) && position.CanPlay(c));
        position.Play(c);
    }
    const int moves = static_cast<int>(columns_.size());
    if (!GameOver(position)) toValue_.push_back(moves);
    for (int ply = moves - 1; ply >= 0; --ply) toValue_.push_back(ply);
}

search::Position GameValuation::PositionAt(int ply) const {
    search::Position position;
    for (int i = 0; i < ply; ++i) position.Play(columns_[static_cast<std::size_t>(i)]);
    return position;
}

bool GameValuation::Step() {
    if (Finished()) return false;
    const int ply = toValue_[static_cast<std::size_t>(done_)];
    values_[static_cast<std::size_t>(ply)] =
        ValuePosition(PositionAt(ply), book_, solver_, budget_);
    ++done_;
    return true;
}

std::vector<ValuedMove> GameValuation::Moves() const {
    std::vector<ValuedMove> moves;
    search::Position position;
    for (std::size_t ply = 0; ply < columns_.size(); ++ply) {
        ValuedMove move;
        move.ply = static_cast<int>(ply);
        move.column = columns_[ply];
        move.best = values_[ply];
        const search::Position after = position.After(move.column);
        if (((move.best.columns >> move.column) & 1u) != 0) {
            move.played = move.best.value;
        } else if (HasLine(after.Enemy())) {
            move.played = {search::Outcome::Win, 1, 0};
        } else if (after.PlayableCells() == 0) {
            move.played = {search::Outcome::Draw, 0, 0};
        } else if (values_[ply + 1].value.IsProved()) {
            move.played = search::FromAnswer(values_[ply + 1].value);
        }
        move.slip = SlipOf(move.best.value, move.played);
        moves.push_back(move);
        position = after;
    }
    return moves;
}

}  // namespace tholex
