#pragma once

#include <cstdint>
#include <string>

#include "config/PersonStatistics.h"
#include "game/TableView.h"

namespace tholex {

// The person's results per level. Counted when a game the person played ends
// on a line or a full board outside autoplay, or is left for a new game
// before either (abandoned); kept in the global file from the first one on. Only a table that a
// person plays keeps them (the window switches it on before Start): a tool that plays the person's
// tokens counts nothing and writes nothing.
class PersonResults {
  public:
    // startFolder: the folder of the start, where the global file is read;
    // empty before the start (the current directory then).
    PersonResults(TableView* view, const std::string& startFolder);
    void SetView(TableView* view) { view_ = view; }

    void KeepPersonStatistics(bool keep) { keepStatistics_ = keep; }
    const PersonStatistics& Statistics() const { return statistics_; }
    // Clears the results; the file's section, when there is one, is cleared
    // too.
    void ResetStatistics();

    // --- Told by the table ---

    // At the start: the results stored so far (reading changes nothing).
    void ReadStored();
    // A new game; autoplay: the autoplay box is ticked as it starts. The game
    // it replaces counts as abandoned when the person played in it outside
    // autoplay and it had not ended: a loss cannot be dodged by starting
    // again.
    void GameStarted(bool autoplay);
    // The person dropped a token at the level of that index.
    void PersonPlayed(std::int32_t levelIndex) {
        personPlayed_ = true;
        levelOfGame_ = levelIndex;
    }
    // Autoplay was switched on: the game under way is not the person's.
    void AutoplayStarted() { autoplayDuringGame_ = true; }
    // After a token: a line or a full board ends the game, which counts for
    // the person when they played it outside autoplay.
    void CountIfFinished(char winner, bool boardFull, bool autoplay, std::int32_t levelIndex);

  private:
    std::string GlobalFilePath() const;
    void StoreStatistics();
    // Adds one to a count, which stops at the largest it can hold.
    void Count(std::int32_t& count);

    TableView* view_;
    const std::string& startFolder_;
    PersonStatistics statistics_{};
    // The game under way: the person dropped a token in it; autoplay ran
    // during it; its result has been counted.
    bool personPlayed_ = false;
    std::int32_t levelOfGame_ = 0;  // where the person played it
    bool autoplayDuringGame_ = false;
    bool gameCounted_ = false;
    bool statisticsProblemTold_ = false;
    bool keepStatistics_ = false;
};

}  // namespace tholex
