#pragma once

#include <array>
#include <cstdint>

#include "learning/LearningPlayer.h"
#include "learning/RandomSource.h"
#include "search/PositionRecord.h"

namespace tholex {

void SwapRecords(PositionRecord& a, PositionRecord& b);

inline constexpr int kMaxCandidates = 7;

// The entries learnt in one position, best ratio first.
struct Candidates {
    std::array<PositionRecord, kMaxCandidates> entries{};
    int count = 0;
};

// The entries of the side's base learnt in exactly this position, in base
// order, then in decreasing ratio (equal ratios are never exchanged with each
// other). Only the first seven count, and an entry whose column is not 0..6 is
// none. Draws nothing.
Candidates OrderedCandidates(const LearningPlayer& side, const PositionRecord& board);

// The column the experience proposes: none (-1) without candidates, the best
// one's with one, else one of the first (count AND filtrechoix) drawn evenly.
// Draws only with two or more candidates.
std::int32_t SelectCandidate(const LearningPlayer& side, const Candidates& candidates,
                             RandomSource& random);

// Whether the side improvises in this position: only when it knows fewer
// than six of its moves, by one draw against the side's improvisation.
bool ImprovisationFires(const LearningPlayer& side, const Candidates& candidates,
                        RandomSource& random);

// A column 0..6 for the board, from experience, chance and tactics, drawing
// from random in the fixed order of the selection rules. The column may be
// full; the caller asks again. A distracted side leaves out the tactics
// (massacre, antiperdant) for this choice.
std::int32_t ChooseMove(const LearningPlayer& side, const PositionRecord& board,
                        RandomSource& random, bool distracted = false);

// Whether the side overlooks its tactics for the move it is to choose: one
// draw against its distraction, none at all when it is 0.
bool DistractionFires(const LearningPlayer& side, RandomSource& random);

}  // namespace tholex
