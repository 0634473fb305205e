#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "learning/ExperienceBase.h"
#include "learning/PositionRecord.h"
#include "learning/RandomSource.h"

namespace tholex {

inline constexpr int kHistorySize = 21;

// The nine parameters of a side, in the order SetParameters, GetParameters and
// the settings dialog take them.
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
    bool operator==(const PlayerParameters&) const = default;
};

// One learning side: its tokens, its parameters, the path of its experience
// file, the two histories of the game under way and its experience base. A
// value-initialised side has every field zero, as at program load.
struct LearningPlayer {
    std::array<PositionRecord, kHistorySize> opponent_moves{};
    std::array<PositionRecord, kHistorySize> own_moves{};
    std::string avatar;  // the experience file; no length limit
    char enemy_token = 0;
    std::int32_t filtrechoix = 0;
    std::int32_t auxiliaire = 0;
    std::int32_t improvisation = 0;
    char own_token = 0;
    std::int32_t maxratio = 0;
    std::int32_t mincoup = 0;
    std::int32_t anti_enemi_lines = 0;
    std::int32_t apprentissage = 0;
    std::int32_t massacre = 0;
    std::int32_t antiperdant = 0;
    std::int32_t opponent_move_count = 0;  // 0..21
    std::int32_t own_move_count = 0;       // 0..21
    ExperienceBase experience;
};

// Sets the tokens, the default parameters (all but anti_enemi_lines), avatar
// and empty histories. Leaves the experience base alone.
void InitPlayer(LearningPlayer& side, char ownToken, char enemyToken, const std::string& fileName);

// Empties both histories (42 spaces, zero column and counters, counts 0).
void ClearHistory(LearningPlayer& side);

// Stores column into position.column and appends a copy of the position, with
// plays and wins 1, to the side's own (or opponent's) history. A history that
// already holds 21 entries records nothing more; position.column is still set.
void RecordOwnMove(LearningPlayer& side, PositionRecord& position, std::int32_t column);
void RecordOpponentMove(LearningPlayer& side, PositionRecord& position, std::int32_t column);

void SetParameters(LearningPlayer& side, std::int32_t maxratio, std::int32_t mincoup,
                   std::int32_t improvisation, std::int32_t filtrechoix, std::int32_t massacre,
                   std::int32_t apprentissage, std::int32_t anti_enemi_lines,
                   std::int32_t antiperdant, std::int32_t auxiliaire);
void SetParameters(LearningPlayer& side, const PlayerParameters& p);
void GetParameters(const LearningPlayer& side, std::int32_t& maxratio, std::int32_t& mincoup,
                   std::int32_t& improvisation, std::int32_t& filtrechoix, std::int32_t& massacre,
                   std::int32_t& apprentissage, std::int32_t& anti_enemi_lines,
                   std::int32_t& antiperdant, std::int32_t& auxiliaire);
PlayerParameters GetParameters(const LearningPlayer& side);

void SetExperienceFileName(LearningPlayer& side, const std::string& path);
const std::string& ExperienceFileName(const LearningPlayer& side);

inline int OwnToken(const LearningPlayer& side) { return side.own_token; }
inline int EnemyToken(const LearningPlayer& side) { return side.enemy_token; }
inline std::int32_t Massacre(const LearningPlayer& side) { return side.massacre; }
inline std::int32_t Apprentissage(const LearningPlayer& side) { return side.apprentissage; }
inline std::int32_t AntiEnemiLines(const LearningPlayer& side) { return side.anti_enemi_lines; }
inline std::int32_t ExperienceCount(const LearningPlayer& side) { return side.experience.Count(); }

// --- The experience base and its file ---

// 1 when column or any of the 42 cells differ, 0 when they are the same.
int EntryDiffers(const LearningPlayer& side, const PositionRecord& record,
                 const PositionRecord& entry);

// Adds the record's counters to the first matching entry (with the caps of
// the selection rules), or appends the record when no entry matches.
void ReinforceEntry(LearningPlayer& side, const PositionRecord& record);

// Adds the record's counters to the first matching entry and removes it when
// it falls under the side's thresholds; never appends.
void WeakenEntry(LearningPlayer& side, const PositionRecord& record);

// Writes the base then one trailing record. A file that cannot be written is
// skipped in silence and the previous file is kept intact.
void SaveExperience(const LearningPlayer& side, const std::string& path);

// Replaces the base by the records of the file named by avatar, all complete
// records but the last; a file that cannot be read keeps the base.
void LoadExperience(LearningPlayer& side);

// Shortens the base to its first entry (an all-zero record on an empty base).
void ResetExperience(LearningPlayer& side);

// --- Learning ---

// Learns the finished game from both histories: the winner's moves are
// reinforced, the loser's weakened. Always swaps the tokens of the opponent's
// history first; a winner that is neither token teaches nothing more.
void LearnGame(LearningPlayer& side, char winner);

// --- Move choice ---

// 1 when any of the 42 cells differ; column and counters are not compared.
int PositionDiffers(const LearningPlayer& side, const PositionRecord& board,
                    const PositionRecord& entry);
void SwapRecords(PositionRecord& a, PositionRecord& b);

// A column 0..6 for the board, from experience, chance and tactics, drawing
// from random in the fixed order of the selection rules. The column may be
// full; the caller asks again.
std::int32_t ChooseMove(const LearningPlayer& side, const PositionRecord& board,
                        RandomSource& random);

// --- Presets ---

// Reads the side's section (its own token) of the .ini file: the nine
// parameters and avatar; a missing file, section or key keeps the value.
void ReadPreset(LearningPlayer& side, const std::string& path);

// Writes the side's section, reading and writing the file once; a failed
// write throws IniWriteError (IniValueError for a value that cannot be
// stored, such as an avatar with a line break: the other keys are written).
void WritePreset(const LearningPlayer& side, const std::string& path);
// Adds the writes of the side's section to a batch, so that a save of
// several sections writes the file once.
class IniBatch;
void WritePreset(const LearningPlayer& side, IniBatch& batch);

}  // namespace tholex
