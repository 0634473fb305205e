#include "learning/LearningPlayer.h"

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

}  // namespace

void InitPlayer(LearningPlayer& side, char ownToken, char enemyToken, const std::string& fileName) {
    side.own_token = ownToken;
    side.enemy_token = enemyToken;
    side.filtrechoix = 7;
    side.auxiliaire = 0;
    side.improvisation = 2;
    side.maxratio = 3;
    side.mincoup = 9;
    side.apprentissage = 1;
    side.massacre = 1;
    side.antiperdant = 0;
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

void SetParameters(LearningPlayer& side, std::int32_t maxratio, std::int32_t mincoup,
                   std::int32_t improvisation, std::int32_t filtrechoix, std::int32_t massacre,
                   std::int32_t apprentissage, std::int32_t anti_enemi_lines,
                   std::int32_t antiperdant, std::int32_t auxiliaire) {
    side.maxratio = maxratio;
    side.mincoup = mincoup;
    side.improvisation = improvisation;
    side.filtrechoix = filtrechoix;
    side.massacre = massacre;
    side.apprentissage = apprentissage;
    side.anti_enemi_lines = anti_enemi_lines;
    side.antiperdant = antiperdant;
    side.auxiliaire = auxiliaire;
}

void SetParameters(LearningPlayer& side, const PlayerParameters& p) {
    SetParameters(side, p.maxratio, p.mincoup, p.improvisation, p.filtrechoix, p.massacre,
                  p.apprentissage, p.anti_enemi_lines, p.antiperdant, p.auxiliaire);
}

void GetParameters(const LearningPlayer& side, std::int32_t& maxratio, std::int32_t& mincoup,
                   std::int32_t& improvisation, std::int32_t& filtrechoix, std::int32_t& massacre,
                   std::int32_t& apprentissage, std::int32_t& anti_enemi_lines,
                   std::int32_t& antiperdant, std::int32_t& auxiliaire) {
    maxratio = side.maxratio;
    mincoup = side.mincoup;
    improvisation = side.improvisation;
    filtrechoix = side.filtrechoix;
    massacre = side.massacre;
    apprentissage = side.apprentissage;
    anti_enemi_lines = side.anti_enemi_lines;
    antiperdant = side.antiperdant;
    auxiliaire = side.auxiliaire;
}

PlayerParameters GetParameters(const LearningPlayer& side) {
    PlayerParameters p;
    GetParameters(side, p.maxratio, p.mincoup, p.improvisation, p.filtrechoix, p.massacre,
                  p.apprentissage, p.anti_enemi_lines, p.antiperdant, p.auxiliaire);
    return p;
}

void SetExperienceFileName(LearningPlayer& side, const std::string& path) { side.avatar = path; }

const std::string& ExperienceFileName(const LearningPlayer& side) { return side.avatar; }

}  // namespace tholex
