#include "learning/Learning.h"

#include <new>

namespace tholex {

namespace {

// Counters add modulo 2^32: a foreign file may hold any value, and the
// selection caps below bring an entry back into range on its next update.
std::int32_t AddWrapping(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// The two caps shared by both updates, with r the ratio after the addition.
void CapEntry(PositionRecord& entry, std::int32_t r) {
    if (entry.wins > 100 || entry.plays > 100) {
        entry.plays = 10;
        entry.wins = r;
    }
    if (r > 10) {
        entry.wins = 10;
        entry.plays = 10;
    }
}

std::int32_t ValidCount(std::int32_t count) {
    return count < 0 ? 0 : (count > kHistorySize ? kHistorySize : count);
}

// Gives a history entry its learning counters: the last move of a history
// counts ten times.
void SetLearningValues(PositionRecord& entry, bool last, bool won) {
    entry.plays = last ? 10 : 1;
    entry.wins = won ? entry.plays : 0;
}

}  // namespace

int EntryDiffers(const LearningPlayer&, const PositionRecord& record, const PositionRecord& entry) {
    if (record.column != entry.column) return 1;
    return record.cells == entry.cells ? 0 : 1;
}

void ReinforceEntry(LearningPlayer& side, const PositionRecord& record) {
    PositionRecord* entry = side.experience.FindEntry(record);
    if (entry == nullptr) {
        // Past the bound the base would be saved as a file that no start on
        // this machine could load: learning then only updates what it holds.
        if (static_cast<std::uint64_t>(side.experience.Count()) >= MaxLearntEntries()) return;
        side.experience.Append(record);
        return;
    }
    entry->plays = record.plays == 10 ? 10 : AddWrapping(entry->plays, record.plays);
    entry->wins = record.wins == 10 ? 10 : AddWrapping(entry->wins, record.wins);
    CapEntry(*entry, EntryRatio(*entry));
}

void WeakenEntry(LearningPlayer& side, const PositionRecord& record) {
    PositionRecord* entry = side.experience.FindEntry(record);
    if (entry == nullptr) return;
    if (record.wins == 0 && record.plays == 10) {
        entry->wins = 0;
        entry->plays = 10;
    } else {
        entry->wins = AddWrapping(entry->wins, record.wins);
        entry->plays = AddWrapping(entry->plays, record.plays);
    }
    const std::int32_t r = EntryRatio(*entry);
    CapEntry(*entry, r);
    if ((r < side.parameters.maxratio && entry->plays > side.parameters.mincoup) ||
        entry->wins < 1) {
        side.experience.Remove(entry);
    }
}

bool LearnGame(LearningPlayer& side, char winner) {
    const std::int32_t opponentCount = ValidCount(side.opponent_move_count);
    const std::int32_t ownCount = ValidCount(side.own_move_count);

    // The opponent's moves are learnt as if the side had played them.
    for (std::int32_t i = 0; i < opponentCount; ++i) {
        for (char& cell : side.opponent_moves[static_cast<std::size_t>(i)].cells) {
            if (cell == side.enemy_token) {
                cell = side.own_token;
            } else if (cell == side.own_token) {
                cell = side.enemy_token;
            }
        }
    }

    auto treat = [&side](std::array<PositionRecord, kHistorySize>& history, std::int32_t count,
                         bool won) {
        for (std::int32_t i = 0; i < count; ++i) {
            PositionRecord& entry = history[static_cast<std::size_t>(i)];
            SetLearningValues(entry, i == count - 1, won);
            if (won) {
                ReinforceEntry(side, entry);
            } else {
                WeakenEntry(side, entry);
            }
        }
    };

    if (winner != side.enemy_token && winner != side.own_token) return true;
    // Room for every entry the game may add, before any is changed: a game
    // is learnt whole or not at all.
    try {
        side.experience.ReserveFor(static_cast<std::size_t>(opponentCount) +
                                   static_cast<std::size_t>(ownCount));
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (winner == side.enemy_token) {
        treat(side.opponent_moves, opponentCount, true);
        treat(side.own_moves, ownCount, false);
    } else if (winner == side.own_token) {
        treat(side.own_moves, ownCount, true);
        treat(side.opponent_moves, opponentCount, false);
    }
    return true;
}

void ResetExperience(LearningPlayer& side) {
    side.experience.KeepFirst();
}

}  // namespace tholex
