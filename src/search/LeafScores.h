#pragma once

// The leaf values' arithmetic, inline: LeafValue.cpp computes them for a
// caller, and the engine at every leaf it visits, inside each version of its
// search (Multiversion.h).

#include <bit>
#include <cstdint>

#include "search/BoardRules.h"
#include "search/Multiversion.h"
#include "search/Position.h"

namespace tholex::search::leaves {

// The first cell of every line of four cells along the step that the board
// holds: the spare bit of each column and the bits above the board are no
// cells, so a line that would leave the board has no bit here.
constexpr BitBoard LineFirstCells(int step) {
    return kBoardMask & (kBoardMask >> step) & (kBoardMask >> (2 * step)) &
           (kBoardMask >> (3 * step));
}

THOLEX_ALWAYS_INLINE std::int32_t CountBits(BitBoard bits) {
    return static_cast<std::int32_t>(std::popcount(bits));
}

// The score of one side's lines along one direction that hold none of the
// other side's tokens: `a` to `d` are the side's tokens shifted so that each
// line's four cells meet at its first cell, `open` the lines free of the
// other side. The four cells are counted bit-parallel with a small adder: 2
// for two of them, 10 for three.
THOLEX_ALWAYS_INLINE std::int32_t LineScore(BitBoard a, BitBoard b, BitBoard c, BitBoard d,
                                            BitBoard open) {
    const BitBoard low = a ^ b ^ c ^ d;  // an odd count
    const BitBoard pairAB = a & b;
    const BitBoard pairCD = c & d;
    const BitBoard carry = (a ^ b) & (c ^ d);       // one of each pair
    const BitBoard twos = pairAB | pairCD | carry;  // count 2 or 3 (or 4)
    const BitBoard four = pairAB & pairCD;
    const BitBoard exactlyTwo = open & twos & ~low & ~four;
    const BitBoard exactlyThree = open & twos & low;
    return 2 * CountBits(exactlyTwo) + 10 * CountBits(exactlyThree);
}

// Lines of four cells on the board that hold none of the opponent's tokens,
// scored by how many of the side's they hold, the side to move's less its
// opponent's. For each direction a bit at a line's first cell stands for the
// whole line; the shifted tokens of one side count its lines and block the
// other's.
THOLEX_ALWAYS_INLINE std::int32_t OpenLineScore(BitBoard own, BitBoard enemy) {
    std::int32_t score = 0;
    // Unrolled, so that each direction shifts by constants.
#pragma GCC unroll 4
    for (const int step : {1, kColumnBits, kColumnBits - 1, kColumnBits + 1}) {
        const BitBoard lines = LineFirstCells(step);
        const BitBoard own1 = own >> step;
        const BitBoard own2 = own >> (2 * step);
        const BitBoard own3 = own >> (3 * step);
        const BitBoard enemy1 = enemy >> step;
        const BitBoard enemy2 = enemy >> (2 * step);
        const BitBoard enemy3 = enemy >> (3 * step);
        score += LineScore(own, own1, own2, own3, lines & ~(enemy | enemy1 | enemy2 | enemy3));
        score -= LineScore(enemy, enemy1, enemy2, enemy3, lines & ~(own | own1 | own2 | own3));
    }
    return score;
}

// The cells of the odd rows (1, 3 and 5 from the bottom) and of the even ones.
constexpr BitBoard RowsOfParity(int first) {
    BitBoard bits = 0;
    for (int c = 0; c < kColumns; ++c) {
        for (int h = first; h < kRows; h += 2) bits |= HeightBit(c, h);
    }
    return bits;
}
inline constexpr BitBoard kOddRows = RowsOfParity(0);
inline constexpr BitBoard kEvenRows = RowsOfParity(1);

// Weights of the threats, in the points of LeafValue (a line of three is 10).
constexpr std::int32_t kThreatOnOwnParity = 20;
constexpr std::int32_t kThreatOnOtherParity = 6;
constexpr std::int32_t kThreatAboveOwn = 2;  // a threat that waits for a lower one
constexpr std::int32_t kStackedThreats = 30;

// The lowest cell of each column among `cells`, cells of the board: with the
// spare bit of each column set, one less in every column at once clears the
// lowest cell and sets the ones below it, and the spare bit stops the borrow.
THOLEX_ALWAYS_INLINE BitBoard LowestOfEachColumn(BitBoard cells) {
    constexpr BitBoard kSpareBits = kBottomCells << kRows;
    return cells & ~((cells | kSpareBits) - kBottomCells);
}

// The threats of one side: `mine` and `theirs` are both sides' threat cells,
// `parity` the rows that side fills in the end.
THOLEX_ALWAYS_INLINE std::int32_t ThreatScore(BitBoard mine, BitBoard theirs, BitBoard parity) {
    // A threat right above one of the opponent's never comes to be played
    // for: the opponent's, below it, decides the column first.
    const BitBoard useful = mine & ~(theirs << 1);
    const BitBoard lowest = LowestOfEachColumn(useful);
    return kThreatOnOwnParity * CountBits(lowest & parity) +
           kThreatOnOtherParity * CountBits(lowest & ~parity) +
           kThreatAboveOwn * CountBits(useful & ~lowest) +
           kStackedThreats * CountBits(useful & (useful >> 1));
}

// ThreatLeafValue, from the side to move's winning cells, which the search
// has at hand.
THOLEX_ALWAYS_INLINE std::int32_t ThreatLeafValueFrom(const Position& position, BitBoard own) {
    const BitBoard enemy = position.EnemyWinningCells();
    // With an even number of tokens the side to move moved first.
    const bool ownFirst = position.Tokens() % 2 == 0;
    const BitBoard ownParity = ownFirst ? kOddRows : kEvenRows;
    const BitBoard enemyParity = ownFirst ? kEvenRows : kOddRows;
    return OpenLineScore(position.Own(), position.Enemy()) + ThreatScore(own, enemy, ownParity) -
           ThreatScore(enemy, own, enemyParity);
}

}  // namespace tholex::search::leaves
