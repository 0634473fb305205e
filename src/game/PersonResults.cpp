#include "game/PersonResults.h"

#include <limits>

#include "config/GlobalConfig.h"
#include "platform/IniFile.h"

namespace tholex {

PersonResults::PersonResults(TableView* view, const std::string& startFolder)
    : view_(view), startFolder_(startFolder) {}

std::string PersonResults::GlobalFilePath() const {
    // The folder of the start, where the global file was read.
    return GlobalFileIn(startFolder_.empty() ? CurrentDirectory() : startFolder_);
}

void PersonResults::ReadStored() {
    if (keepStatistics_) statistics_ = ReadPersonStatistics(GlobalFilePath());
}

void PersonResults::GameStarted(bool autoplay) {
    if (keepStatistics_ && personPlayed_ && !gameCounted_ && !autoplayDuringGame_) {
        Count(statistics_[StatisticsSlot(levelOfGame_)].abandoned);
    }
    personPlayed_ = false;
    autoplayDuringGame_ = autoplay;
    gameCounted_ = false;
}

void PersonResults::CountIfFinished(char winner, bool boardFull, bool autoplay,
                                    std::int32_t levelIndex) {
    if (gameCounted_) return;
    const bool line = winner == kPersonToken || winner == kMachineToken;
    if (!line && !boardFull) return;
    gameCounted_ = true;
    if (!keepStatistics_ || !personPlayed_ || autoplayDuringGame_ || autoplay) return;
    LevelResults& results = statistics_[StatisticsSlot(levelIndex)];
    std::int32_t& count = winner == kPersonToken    ? results.wins
                          : winner == kMachineToken ? results.losses
                                                    : results.draws;
    Count(count);
}

void PersonResults::Count(std::int32_t& count) {
    if (count < std::numeric_limits<std::int32_t>::max()) ++count;
    StoreStatistics();
}

void PersonResults::StoreStatistics() {
    try {
        WritePersonStatistics(GlobalFilePath(), statistics_);
    } catch (const IniWriteError& error) {
        // The counts stay in memory; a folder that cannot be written is
        // told once, not at every game.
        if (statisticsProblemTold_) return;
        statisticsProblemTold_ = true;
        view_->ReportFileProblems({{error.path(), error.reason()}});
    }
}

void PersonResults::ResetStatistics() {
    statistics_ = {};
    if (!keepStatistics_) return;
    // Nothing is written where nothing was ever counted.
    if (HasPersonStatistics(GlobalFilePath())) StoreStatistics();
}

}  // namespace tholex
