#pragma once

#include "learning/LearningPlayer.h"
#include "search/PositionRecord.h"

namespace tholex {

// The updates of the experience base by learning, and the learning of a game.

// 1 when column or any of the 42 cells differ, 0 when they are the same.
int EntryDiffers(const LearningPlayer& side, const PositionRecord& record,
                 const PositionRecord& entry);

// Adds the record's counters to the first matching entry (with the caps of
// the selection rules), or appends the record when no entry matches and the
// base holds fewer than MaxLearntEntries().
void ReinforceEntry(LearningPlayer& side, const PositionRecord& record);

// Adds the record's counters to the first matching entry and removes it when
// it falls under the side's thresholds; never appends.
void WeakenEntry(LearningPlayer& side, const PositionRecord& record);

// Shortens the base to its first entry (an all-zero record on an empty base).
void ResetExperience(LearningPlayer& side);

// Learns the finished game from both histories: the winner's moves are
// reinforced, the loser's weakened. Always swaps the tokens of the opponent's
// history first; a winner that is neither token teaches nothing more.
// False when the memory for the game's new entries could not be had: the
// game is then not learnt at all, the base staying exactly as it was (the
// caller says so; the run goes on).
bool LearnGame(LearningPlayer& side, char winner);

}  // namespace tholex
