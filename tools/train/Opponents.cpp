#include "Opponents.h"

#include "LevelOpponent.h"

#include "platform/Assert.h"
#include "search/BoardRules.h"

#include <algorithm>
#include <iostream>

namespace tholex::train {

namespace {

// Entries of the search's table: 16 bytes each, 1 MiB for a negamax opponent.
constexpr std::size_t kTableEntries = std::size_t{1} << 16;

}  // namespace

ReferenceOpponent::ReferenceOpponent(OpponentSpec spec, std::uint32_t seed)
    : spec_(spec),
      random_(seed),
      engine_(spec.kind == OpponentKind::Negamax ? kTableEntries : std::size_t{1}) {
    if (spec.kind == OpponentKind::Level)
        level_ = std::make_unique<LevelOpponent>(spec.level, seed);
    if (spec.kind == OpponentKind::Perfect)
        perfect_ = std::make_unique<PerfectOpponent>(SharedBook(std::cerr));
}

ReferenceOpponent::~ReferenceOpponent() = default;

int ReferenceOpponent::PickAtRandom(const std::array<int, 7>& columns, int count) {
    // mt19937 is the same on every platform; the distributions of the standard
    // library are not, so the reduction is our own.
    return columns[static_cast<std::size_t>(random_() % static_cast<std::uint32_t>(count))];
}

int ReferenceOpponent::ChooseColumn(const PositionRecord& board, char own) {
    const search::Position position = search::Position::FromBoard(board, own);
    // The cell a token dropped into the column lands on.
    const auto landing = [&position](int column) {
        return position.PlayableCells() & search::ColumnCells(column);
    };
    std::array<int, 7> legal{};
    int legalCount = 0;
    for (int c = 0; c < kColumns; ++c) {
        if (position.CanPlay(c)) legal[legalCount++] = c;
    }
    if (legalCount == 0) return -1;

    if (spec_.kind == OpponentKind::Random) return PickAtRandom(legal, legalCount);
    if (spec_.kind == OpponentKind::Negamax) return ChooseByNegamax(board, own);
    if (spec_.kind == OpponentKind::Level) {
        const int column = level_->ChooseColumn(board, own);
        nodes_ = level_->LastNodes();
        return column;
    }
    if (spec_.kind == OpponentKind::Perfect) {
        // A finished board, which only a test asks about, has no best move.
        // (The board has a legal column: it is not full.)
        if (position.IsOver()) return PickAtRandom(legal, legalCount);
        const int column = perfect_->ChooseColumn(position, random_);
        nodes_ = perfect_->LastNodes();
        return column;
    }

    std::array<int, 7> found{};
    int foundCount = 0;
    for (int i = 0; i < legalCount; ++i) {
        if (HasLine(position.Own() | landing(legal[i]))) found[foundCount++] = legal[i];
    }
    if (foundCount > 0) return PickAtRandom(found, foundCount);
    for (int i = 0; i < legalCount; ++i) {
        if (HasLine(position.Enemy() | landing(legal[i]))) found[foundCount++] = legal[i];
    }
    if (foundCount > 0) return PickAtRandom(found, foundCount);
    return PickAtRandom(legal, legalCount);
}

// The columns worth the most after a search of the depth of the spec, centre
// first; the opponent's own generator picks one, so that the game's random
// source is left to the machine. The engine's values are those the search of
// this opponent always had: a win at once is seen even at the depth limit, a
// faster win is worth more and the leaves count open lines.
int ReferenceOpponent::ChooseByNegamax(const PositionRecord& board, char own) {
    const search::Position position = search::Position::FromBoard(board, own);
    std::array<int, 7> best{};
    int bestCount = 0;
    // The caller found a legal column: the board is not full, and the game is
    // over only by a line.
    THOLEX_ASSERT(position.PlayableCells() != 0);
    if (position.IsOver()) {
        // A board that already holds a line is no game to search; the table
        // never asks, but a test may. Every move then "completes" a line of a
        // side that has one: all columns are equal when the own side has a
        // line; otherwise a column that completes an own line wins, one that
        // fills the board draws, and any other lets the enemy's line count.
        std::array<int, 7> score{};
        int top = -1;
        for (int c : search::kCentreFirst) {
            if (!position.CanPlay(c)) continue;
            const search::Position next = position.After(c);
            const int s = HasLine(next.Enemy()) ? 2 : next.PlayableCells() == 0 ? 1 : 0;
            score[static_cast<std::size_t>(c)] = s;
            top = std::max(top, s);
        }
        for (int c : search::kCentreFirst) {
            if (position.CanPlay(c) && score[static_cast<std::size_t>(c)] == top)
                best[static_cast<std::size_t>(bestCount++)] = c;
        }
        nodes_ = 0;
    } else {
        const search::Analysis analysis =
            engine_.Analyse(position, {spec_.depth, search::kNoBudget, search::Detail::BestOnly});
        nodes_ = analysis.nodes;
        for (int i = 0; i < analysis.tieCount; ++i) {
            best[static_cast<std::size_t>(bestCount++)] =
                analysis.ties[static_cast<std::size_t>(i)];
        }
    }
    if (bestCount == 0) return -1;
    return PickAtRandom(best, bestCount);
}

}  // namespace tholex::train
