#include "game/Landing.h"

#include <cstdint>

#include "learning/MoveChoice.h"
#include "learning/Tactics.h"
#include "search/BoardRules.h"

namespace tholex {

namespace {

// How many times a side's choice is asked for a column with room before the
// table gives up on it. A base built by learning always offers a column with
// room, and every random column has room with a chance of at least 1 in 7, so
// a healthy side never comes near this; only a damaged experience file (whose
// entries all name full columns, with improvisation off) could make the
// choice repeat a full column forever.
constexpr int kChoiceAttempts = 1000;

// The leftmost column with room, -1 on a full board.
int LeftmostPlayableColumn(const PositionRecord& board) {
    for (int c = 0; c < kColumns; ++c) {
        if (LandingRow(board, c) >= 0) return c;
    }
    return -1;
}

}  // namespace

// The winning column (massacre), else the blocking column (anti_enemi_lines),
// else the side's choice asked again until it names a column with room; a
// distracted side (one draw, only when its distraction is set) skips them.
Landing LandingFor(const LearningPlayer& side, const PositionRecord& board, RandomSource& random,
                   LookAhead& lookAhead) {
    // A side that looks ahead or proves replaces the steps below with the
    // search's verdicts on them; it always names a column with room, but for
    // a side that only proves and could not.
    if (LookAheadDepth(side) > 0 || ProvesMoves(side)) {
        const std::int32_t searched = lookAhead.ChooseColumn(side, board, random);
        if (searched >= 0) return {searched, LandingRow(board, searched)};
    }
    lookAhead.NoteMoveWithoutSearch();
    const bool distracted = DistractionFires(side, random);
    std::int32_t c = -1;
    if (!distracted && Massacre(side) != 0)
        c = FindWinningColumn(static_cast<char>(OwnToken(side)), board);
    if (c < 0 && !distracted && AntiEnemiLines(side) != 0) {
        c = FindWinningColumn(static_cast<char>(EnemyToken(side)), board);
    }
    if (c >= 0) {
        const int row = LandingRow(board, c);
        if (row >= 0) return {c, row};
    }
    for (int attempt = 0; attempt < kChoiceAttempts; ++attempt) {
        c = ChooseMove(side, board, random, distracted);
        const int row = LandingRow(board, c);
        if (row >= 0) return {c, row};
    }
    c = LeftmostPlayableColumn(board);
    return {c, c >= 0 ? LandingRow(board, c) : -1};
}

}  // namespace tholex
