#include "learning/LearningPlayer.h"

#include "learning/SideOptions.h"
#include "platform/Assert.h"

namespace tholex {

namespace {

void ClearEntries(std::array<PositionRecord, kHistorySize>& history) {
    for (PositionRecord& entry : history) {
        entry = PositionRecord{};
        entry.cells.fill(kEmpty);
    }
}

// Appends a copy of the position to a history that holds count entries. A
// full history records nothing: a side asked for a 22nd move in one game
// still plays it, but nothing is written past the last entry.
void Record(std::array<PositionRecord, kHistorySize>& history, std::int32_t& count,
            PositionRecord& position, std::int32_t column) {
    position.column = column;
    if (count < 0 || count >= kHistorySize) return;
    PositionRecord& entry = history[static_cast<std::size_t>(count)];
    entry = position;
    entry.plays = 1;
    entry.wins = 1;
    ++count;
}

// Clears the entries from count on and makes count the history's length.
void Shorten(std::array<PositionRecord, kHistorySize>& history, std::int32_t& current,
             std::int32_t count) {
    THOLEX_ASSERT(count >= 0 && count <= current);
    for (std::int32_t i = count; i < current && i < kHistorySize; ++i) {
        PositionRecord& entry = history[static_cast<std::size_t>(i)];
        entry = PositionRecord{};
        entry.cells.fill(kEmpty);
    }
    current = count;
}

}  // namespace

void InitPlayer(LearningPlayer& side, char ownToken, char enemyToken, const std::string& fileName) {
    side.own_token = ownToken;
    side.enemy_token = enemyToken;
    // The options not set at start keep their value: a side is made once,
    // at load, where they are zero, and the presets set them afterwards.
    for (const SideOption& option : kSideOptions) {
        if (option.setAtStart) ValueOf(side.parameters, option) = option.key.defaultValue;
    }
    side.avatar = fileName;
    ClearHistory(side);
}

void ClearHistory(LearningPlayer& side) {
    side.opponent_move_count = 0;
    side.own_move_count = 0;
    ClearEntries(side.opponent_moves);
    ClearEntries(side.own_moves);
}

void RecordOwnMove(LearningPlayer& side, PositionRecord& position, std::int32_t column) {
    Record(side.own_moves, side.own_move_count, position, column);
}

void RecordOpponentMove(LearningPlayer& side, PositionRecord& position, std::int32_t column) {
    Record(side.opponent_moves, side.opponent_move_count, position, column);
}

void ForgetMovesSince(LearningPlayer& side, std::int32_t ownCount, std::int32_t opponentCount) {
    Shorten(side.own_moves, side.own_move_count, ownCount);
    Shorten(side.opponent_moves, side.opponent_move_count, opponentCount);
}

void SetParameters(LearningPlayer& side, const PlayerParameters& p) {
    side.parameters = p;
}

PlayerParameters GetParameters(const LearningPlayer& side) {
    return side.parameters;
}

void SetExperienceFileName(LearningPlayer& side, const std::string& path) {
    side.avatar = path;
}

const std::string& ExperienceFileName(const LearningPlayer& side) {
    return side.avatar;
}

}  // namespace tholex
