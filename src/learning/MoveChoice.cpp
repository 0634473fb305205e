#include <array>

#include "learning/MoveChoice.h"
#include "learning/Tactics.h"

namespace tholex {

void SwapRecords(PositionRecord& a, PositionRecord& b) {
    const PositionRecord t = a;
    a = b;
    b = t;
}

Candidates OrderedCandidates(const LearningPlayer& side, const PositionRecord& board) {
    // A base built by learning holds at most seven; from a damaged or foreign
    // file only the first seven count, and an entry whose column is not 0..6
    // is no candidate, so the choice never names a column off the board.
    Candidates found;
    auto& candidates = found.entries;
    int& n = found.count;
    side.experience.ForEachAtPosition(board, [&](const PositionRecord& entry) {
        if (entry.column >= 0 && entry.column < kColumns) candidates[n++] = entry;
        return n < kMaxCandidates;
    });

    // Decreasing ratio; equal ratios are never exchanged with each other.
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < j; ++i) {
            if (EntryRatio(candidates[j]) > EntryRatio(candidates[i])) {
                SwapRecords(candidates[j], candidates[i]);
            }
        }
    }
    return found;
}

std::int32_t SelectCandidate(const LearningPlayer& side, const Candidates& candidates,
                             RandomSource& random) {
    const int n = candidates.count;
    if (n == 1) return candidates.entries[0].column;
    if (n >= 2) {
        int d = n & side.parameters.filtrechoix;
        if (d == 0) d = 1;
        return candidates.entries[random.DrawMod(d)].column;
    }
    return -1;
}

bool ImprovisationFires(const LearningPlayer& side, const Candidates& candidates,
                        RandomSource& random) {
    return candidates.count < 6 && random.DrawMod(10) <= side.parameters.improvisation;
}

bool DistractionFires(const LearningPlayer& side, RandomSource& random) {
    return Distraction(side) > 0 && random.DrawMod(100) < Distraction(side);
}

std::int32_t ChooseMove(const LearningPlayer& side, const PositionRecord& board,
                        RandomSource& random, bool distracted) {
    const Candidates candidates = OrderedCandidates(side, board);
    std::int32_t c = SelectCandidate(side, candidates, random);
    if (ImprovisationFires(side, candidates, random)) c = random.DrawMod(kColumns);

    if (side.parameters.massacre != 0 && !distracted) {
        const std::int32_t f = FindWinningColumn(side.own_token, board);
        if (f >= 0) c = f;
    }
    if (side.parameters.antiperdant != 0 && !distracted) {
        const std::int32_t a = AvoidLosingMove(side, board, side.parameters.auxiliaire, random);
        if (a >= 0) c = a;
    }
    if (c < 0) c = random.DrawMod(kColumns);
    return c;
}

}  // namespace tholex
