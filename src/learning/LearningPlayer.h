#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "learning/ExperienceBase.h"
#include "search/PositionRecord.h"

namespace tholex {

inline constexpr int kHistorySize = 21;

// The options of a side. Each is one row of kSideOptions (SideOptions.h),
// which holds its preset key, range, default and what the dialog shows.
struct PlayerParameters {
    std::int32_t maxratio = 0;
    std::int32_t mincoup = 0;
    std::int32_t improvisation = 0;
    std::int32_t filtrechoix = 0;
    std::int32_t massacre = 0;
    std::int32_t apprentissage = 0;
    std::int32_t anti_enemi_lines = 0;
    std::int32_t antiperdant = 0;
    std::int32_t auxiliaire = 0;
    // Plies the side looks ahead; 0 is the move choice without search.
    std::int32_t profondeur = 0;
    // 1: the side plays what it can prove (the opening book, then the exact
    // solver within a budget) before it searches, and its search counts
    // threats by their rows. 0: the move choice of profondeur alone.
    std::int32_t preuve = 0;
    // 0..100: the chance in a hundred, drawn once a move, that a side without
    // search overlooks its tactics (finishing, blocking, refusing a losing
    // play) for that move; 0 draws nothing.
    std::int32_t distraction = 0;
    bool operator==(const PlayerParameters&) const = default;
};

// The deepest look-ahead a side may be given.
inline constexpr std::int32_t kMaxLookAhead = 12;

// One learning side: its tokens, its parameters, the path of its experience
// file, the two histories of the game under way and its experience base. A
// value-initialised side has every field zero, as at program load.
struct LearningPlayer {
    std::array<PositionRecord, kHistorySize> opponent_moves{};
    std::array<PositionRecord, kHistorySize> own_moves{};
    std::string avatar;  // the experience file; no length limit
    char enemy_token = 0;
    char own_token = 0;
    PlayerParameters parameters;
    std::int32_t opponent_move_count = 0;  // 0..21
    std::int32_t own_move_count = 0;       // 0..21
    // Bit i: the preset last read held the key of kSideOptions[i]. A key
    // written only once read or set is written back to a preset that held
    // it, so that a side's files without it stay as they are.
    std::uint32_t presetKeysRead = 0;
    ExperienceBase experience;
};

// Sets the tokens, the defaults of the options set at start (the rows of
// SideOptions.h with setAtStart), avatar and empty histories.
// Leaves the experience base alone.
void InitPlayer(LearningPlayer& side, char ownToken, char enemyToken, const std::string& fileName);

// Empties both histories (42 spaces, zero column and counters, counts 0).
void ClearHistory(LearningPlayer& side);

// Stores column into position.column and appends a copy of the position, with
// plays and wins 1, to the side's own (or opponent's) history. A history that
// already holds 21 entries records nothing more; position.column is still set.
void RecordOwnMove(LearningPlayer& side, PositionRecord& position, std::int32_t column);
void RecordOpponentMove(LearningPlayer& side, PositionRecord& position, std::int32_t column);

// Shortens both histories back to the counts they had earlier in the game
// (each at most the current count): the entries recorded since are cleared
// as ClearHistory clears them. A take-back of moves uses it.
void ForgetMovesSince(LearningPlayer& side, std::int32_t ownCount, std::int32_t opponentCount);

void SetParameters(LearningPlayer& side, const PlayerParameters& p);
PlayerParameters GetParameters(const LearningPlayer& side);

void SetExperienceFileName(LearningPlayer& side, const std::string& path);
const std::string& ExperienceFileName(const LearningPlayer& side);

inline int OwnToken(const LearningPlayer& side) {
    return side.own_token;
}
inline int EnemyToken(const LearningPlayer& side) {
    return side.enemy_token;
}
inline std::int32_t Massacre(const LearningPlayer& side) {
    return side.parameters.massacre;
}
inline std::int32_t Apprentissage(const LearningPlayer& side) {
    return side.parameters.apprentissage;
}
inline std::int32_t AntiEnemiLines(const LearningPlayer& side) {
    return side.parameters.anti_enemi_lines;
}
inline std::int32_t Distraction(const LearningPlayer& side) {
    return side.parameters.distraction;
}
inline std::int32_t ExperienceCount(const LearningPlayer& side) {
    return side.experience.Count();
}

}  // namespace tholex
