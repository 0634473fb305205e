#pragma once

// Helpers of the search tests: positions from lists of moves, random
// positions of games still being played, and a plain minimax without pruning,
// table or masks that defines what the engine must find.

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "search/BoardRules.h"
#include "search/LeafValue.h"
#include "search/Value.h"

namespace tholex::testing {

using search::Leaf;
using search::LeafValue;
using search::Outcome;
using search::Position;
using search::ThreatLeafValue;
using search::Value;

// The position after the columns of `moves` were played in turn.
inline Position AfterMoves(std::string_view moves) {
    Position position;
    for (const char move : moves) position.Play(move - '0');
    return position;
}

// The board of those moves, 'O' first, for the record-based entry points.
inline PositionRecord BoardAfterMoves(std::string_view moves) {
    PositionRecord board = EmptyPosition();
    char token = kMachineToken;
    for (const char move : moves) {
        const int column = move - '0';
        board.cells[static_cast<std::size_t>(CellIndex(LandingRow(board, column), column))] = token;
        token = token == kMachineToken ? kPersonToken : kMachineToken;
    }
    return board;
}

inline bool Finished(const Position& p) {
    return HasLine(p.Own()) || HasLine(p.Enemy()) || p.PlayableCells() == 0;
}

// The moves of a random game of `length` moves that holds no line yet and
// still has a playable column, or of the longest such prefix.
inline std::string RandomGame(std::mt19937& random, int length) {
    std::string moves;
    Position position;
    while (static_cast<int>(moves.size()) < length) {
        std::array<int, kColumns> free{};
        int count = 0;
        for (int c = 0; c < kColumns; ++c)
            if (position.CanPlay(c)) free[static_cast<std::size_t>(count++)] = c;
        const int c = free[static_cast<std::size_t>(random() % static_cast<unsigned>(count))];
        const Position next = position.After(c);
        if (Finished(next)) break;
        position = next;
        moves += static_cast<char>('0' + c);
    }
    return moves;
}

// The line test cell by cell, as a child would check a board by hand: no
// shifts, no masks.
inline bool HasLineByCells(BitBoard bits) {
    const auto at = [bits](int c, int h) {
        return c >= 0 && c < kColumns && h >= 0 && h < kRows && (bits & HeightBit(c, h)) != 0;
    };
    constexpr int kSteps[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    for (int c = 0; c < kColumns; ++c)
        for (int h = 0; h < kRows; ++h)
            for (const auto& s : kSteps)
                if (at(c, h) && at(c + s[0], h + s[1]) && at(c + 2 * s[0], h + 2 * s[1]) &&
                    at(c + 3 * s[0], h + 3 * s[1]))
                    return true;
    return false;
}

// A plain minimax of the same values as the engine: a win at once is seen
// before the depth is tested, a full board is a draw, faster wins and slower
// losses are better. It tries every column in order and tells whether its
// value is proved (no heuristic leaf decides it).
struct PlainValue {
    std::int32_t score = 0;  // the engine's scale: 1'000'000 - plies for a win
    bool proved = false;
};

inline constexpr std::int32_t kPlainWin = 1'000'000;

inline PlainValue PlainMinimax(const Position& p, int depth, int ply, Leaf leaf = Leaf::Lines) {
    bool anyMove = false;
    for (int c = 0; c < kColumns; ++c) {
        if (!p.CanPlay(c)) continue;
        anyMove = true;
        const Position next = p.After(c);
        if (HasLine(next.Enemy())) return {kPlainWin - (ply + 1), true};
    }
    if (!anyMove) return {0, true};
    if (depth == 0) return {leaf == Leaf::Lines ? LeafValue(p) : ThreatLeafValue(p), false};
    PlainValue best{std::numeric_limits<std::int32_t>::min(), true};
    bool allProved = true;
    for (int c = 0; c < kColumns; ++c) {
        if (!p.CanPlay(c)) continue;
        const PlainValue child = PlainMinimax(p.After(c), depth - 1, ply + 1, leaf);
        allProved = allProved && child.proved;
        if (-child.score > best.score) best = {-child.score, child.proved};
    }
    // A forced win needs only its own line; anything else needs every move.
    if (best.score < kPlainWin / 2 || !best.proved) best.proved = allProved;
    return best;
}

// The value of one root column, as the engine states it.
inline Value PlainColumnValue(const Position& root, int column, int depth,
                              Leaf leaf = Leaf::Lines) {
    const Position next = root.After(column);
    PlainValue v;
    if (HasLine(next.Enemy())) {
        v = {kPlainWin - 1, true};
    } else {
        const PlainValue child = PlainMinimax(next, depth - 1, 1, leaf);
        v = {-child.score, child.proved};
    }
    if (v.score >= kPlainWin / 2) return {Outcome::Win, kPlainWin - v.score, 0};
    if (v.score <= -kPlainWin / 2) return {Outcome::Loss, kPlainWin + v.score, 0};
    if (v.proved) return {Outcome::Draw, 0, 0};
    return {Outcome::Heuristic, 0, v.score};
}

// A total order on values from the side that has them: the larger is better.
inline std::int64_t Rank(const Value& v) {
    switch (v.outcome) {
        case Outcome::Win:
            return 2'000'000 - v.plies;
        case Outcome::Loss:
            return -2'000'000 + v.plies;
        case Outcome::Draw:
            return 0;
        case Outcome::Heuristic:
            return v.heuristic;
    }
    return 0;
}

}  // namespace tholex::testing
