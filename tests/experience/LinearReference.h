#pragma once

// The straightforward experience base: a plain vector searched from its first
// entry in every operation, with the learning, move-choice and file
// algorithms written directly against it. It is the yardstick of the indexed
// base: the differential tests require both to behave identically, and the
// benchmark measures both.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include "learning/ExperienceFile.h"
#include "learning/Learning.h"
#include "learning/LearningPlayer.h"
#include "learning/MoveChoice.h"
#include "learning/Presets.h"
#include "learning/RandomSource.h"
#include "learning/Tactics.h"
#include "platform/AtomicFile.h"
#include "search/PositionRecord.h"

namespace tholex::testing {

// A side whose experience is a plain vector. The LearningPlayer carries the
// tokens, the parameters, the histories and avatar; its own base stays empty.
struct LinearSide {
    LearningPlayer side{};
    std::vector<PositionRecord> experience;
};

namespace detail {

inline std::int32_t AddWrapping(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

inline void CapEntry(PositionRecord& entry, std::int32_t r) {
    if (entry.wins > 100 || entry.plays > 100) {
        entry.plays = 10;
        entry.wins = r;
    }
    if (r > 10) {
        entry.wins = 10;
        entry.plays = 10;
    }
}

inline PositionRecord* FindEntry(std::vector<PositionRecord>& entries, const PositionRecord& key) {
    for (PositionRecord& e : entries) {
        if (e.column == key.column && e.cells == key.cells) return &e;
    }
    return nullptr;
}

}  // namespace detail

inline void Reinforce(LinearSide& s, const PositionRecord& record) {
    PositionRecord* entry = detail::FindEntry(s.experience, record);
    if (entry == nullptr) {
        s.experience.push_back(record);
        return;
    }
    entry->plays = record.plays == 10 ? 10 : detail::AddWrapping(entry->plays, record.plays);
    entry->wins = record.wins == 10 ? 10 : detail::AddWrapping(entry->wins, record.wins);
    detail::CapEntry(*entry, EntryRatio(*entry));
}

inline void Weaken(LinearSide& s, const PositionRecord& record) {
    PositionRecord* entry = detail::FindEntry(s.experience, record);
    if (entry == nullptr) return;
    if (record.wins == 0 && record.plays == 10) {
        entry->wins = 0;
        entry->plays = 10;
    } else {
        entry->wins = detail::AddWrapping(entry->wins, record.wins);
        entry->plays = detail::AddWrapping(entry->plays, record.plays);
    }
    const std::int32_t r = EntryRatio(*entry);
    detail::CapEntry(*entry, r);
    if ((r < s.side.parameters.maxratio && entry->plays > s.side.parameters.mincoup) ||
        entry->wins < 1) {
        s.experience.erase(s.experience.begin() + (entry - s.experience.data()));
    }
}

inline void LearnGame(LinearSide& s, char winner) {
    LearningPlayer& side = s.side;
    auto valid = [](std::int32_t n) { return n < 0 ? 0 : (n > kHistorySize ? kHistorySize : n); };
    const std::int32_t opponentCount = valid(side.opponent_move_count);
    const std::int32_t ownCount = valid(side.own_move_count);
    for (std::int32_t i = 0; i < opponentCount; ++i) {
        for (char& cell : side.opponent_moves[static_cast<std::size_t>(i)].cells) {
            if (cell == side.enemy_token) {
                cell = side.own_token;
            } else if (cell == side.own_token) {
                cell = side.enemy_token;
            }
        }
    }
    auto treat = [&s](std::array<PositionRecord, kHistorySize>& history, std::int32_t count,
                      bool won) {
        for (std::int32_t i = 0; i < count; ++i) {
            PositionRecord& entry = history[static_cast<std::size_t>(i)];
            entry.plays = i == count - 1 ? 10 : 1;
            entry.wins = won ? entry.plays : 0;
            if (won) {
                Reinforce(s, entry);
            } else {
                Weaken(s, entry);
            }
        }
    };
    if (winner == side.enemy_token) {
        treat(side.opponent_moves, opponentCount, true);
        treat(side.own_moves, ownCount, false);
    } else if (winner == side.own_token) {
        treat(side.own_moves, ownCount, true);
        treat(side.opponent_moves, opponentCount, false);
    }
}

inline std::int32_t ChooseMove(const LinearSide& s, const PositionRecord& board,
                               RandomSource& random) {
    const LearningPlayer& side = s.side;
    constexpr int kMaxCandidates = 7;
    std::array<PositionRecord, kMaxCandidates> candidates;
    int n = 0;
    for (const PositionRecord& entry : s.experience) {
        if (entry.cells != board.cells) continue;
        if (entry.column >= 0 && entry.column < kColumns) candidates[n++] = entry;
        if (n == kMaxCandidates) break;
    }
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < j; ++i) {
            if (EntryRatio(candidates[j]) > EntryRatio(candidates[i])) {
                std::swap(candidates[j], candidates[i]);
            }
        }
    }
    std::int32_t c = -1;
    if (n == 1) {
        c = candidates[0].column;
    } else if (n >= 2) {
        int d = n & side.parameters.filtrechoix;
        if (d == 0) d = 1;
        c = candidates[random.DrawMod(d)].column;
    }
    if (n < 6 && random.DrawMod(10) <= side.parameters.improvisation) c = random.DrawMod(kColumns);
    if (side.parameters.massacre != 0) {
        const std::int32_t f = FindWinningColumn(side.own_token, board);
        if (f >= 0) c = f;
    }
    if (side.parameters.antiperdant != 0) {
        const std::int32_t a = AvoidLosingMove(side, board, side.parameters.auxiliaire, random);
        if (a >= 0) c = a;
    }
    if (c < 0) c = random.DrawMod(kColumns);
    return c;
}

inline void Reset(LinearSide& s) {
    if (s.experience.empty()) {
        s.experience.push_back(ZeroRecord());
    } else {
        s.experience.resize(1);
    }
}

inline constexpr std::size_t kRecordsPerBlock = 4096;

inline void Save(const LinearSide& s, const std::string& path) {
    AtomicFileWriter writer(path);
    if (!writer.Open()) return;
    std::vector<std::uint8_t> block;
    block.reserve(kRecordsPerBlock * kRecordSize);
    bool ok = true;
    auto put = [&](const PositionRecord& record) {
        if (!ok) return;
        const std::size_t at = block.size();
        block.resize(at + kRecordSize);
        EncodeRecord(record, std::span<std::uint8_t, kRecordSize>(block.data() + at, kRecordSize));
        if (block.size() == kRecordsPerBlock * kRecordSize) {
            ok = writer.Write(block.data(), block.size());
            block.clear();
        }
    };
    for (const PositionRecord& e : s.experience) put(e);
    put(ZeroRecord());
    if (ok && !block.empty()) ok = writer.Write(block.data(), block.size());
    if (ok) writer.Commit();
}

inline void Load(LinearSide& s) {
    std::FILE* file = std::fopen(s.side.avatar.c_str(), "r+b");
    if (file == nullptr) return;
    std::vector<PositionRecord> entries;
    bool ok = true;
    try {
        if (std::fseek(file, 0, SEEK_END) == 0) {
            const long size = std::ftell(file);
            if (size > 0) {
                const auto records = static_cast<unsigned long>(size) / kRecordSize;
                if (records > static_cast<unsigned long>(std::numeric_limits<std::int32_t>::max()))
                    ok = false;
                else
                    entries.reserve(records);
            }
        }
        std::rewind(file);
        std::vector<std::uint8_t> block(kRecordsPerBlock * kRecordSize);
        std::size_t pending = 0;
        while (ok) {
            const std::size_t got =
                std::fread(block.data() + pending, 1, block.size() - pending, file);
            const std::size_t have = pending + got;
            const std::size_t complete = have / kRecordSize;
            for (std::size_t i = 0; i < complete; ++i) {
                entries.push_back(DecodeRecord(std::span<const std::uint8_t, kRecordSize>(
                    block.data() + i * kRecordSize, kRecordSize)));
            }
            pending = have - complete * kRecordSize;
            if (pending != 0) {
                std::copy_n(block.data() + complete * kRecordSize, pending, block.data());
            }
            if (got == 0) break;
        }
        if (std::ferror(file)) ok = false;
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    std::fclose(file);
    if (!ok) return;
    if (!entries.empty()) entries.pop_back();
    s.experience = std::move(entries);
}

}  // namespace tholex::testing
