#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/Sides.h"
#include "learning/LearningPlayer.h"
#include "learning/LookAhead.h"

namespace tholex {

class ExperienceService;

// The two sides of the match, the machine and the trainer, with the
// look-ahead each searches with, and the writers the dialogs and the
// training tool change them by.
class MatchSides {
  public:
    // The sides are the match's own; they outlive this.
    MatchSides(LearningPlayer& machine, LearningPlayer& trainer);
    MatchSides(const MatchSides&) = delete;
    MatchSides& operator=(const MatchSides&) = delete;
    // Where a book that could not be loaded is told; set once, before any
    // move.
    void ReportFilesTo(ExperienceService& files) { files_ = &files; }

    const LearningPlayer& Side(SideId side) const { return *sides_[Index(side)]; }
    LearningPlayer& MutableSide(SideId side) { return *sides_[Index(side)]; }
    // Positions the side's look-ahead visited for its last move; 0 when that
    // move was chosen without search.
    std::uint64_t LastMoveNodes(SideId side) const { return lookAhead_[Index(side)].LastNodes(); }
    // The side's look-ahead: what its last move searched or proved. Each
    // keeps its engine and table from move to move.
    const LookAhead& SideLookAhead(SideId side) const { return lookAhead_[Index(side)]; }
    LookAhead& MutableLookAhead(SideId side) { return lookAhead_[Index(side)]; }

    // The settings dialog's changes of a side: its parameters (the presets'
    // write rules see them as set), the name of its experience file, its
    // histories cleared, its base emptied.
    void SetSideParameters(SideId side, const PlayerParameters& parameters);
    void SetSideExperienceFileName(SideId side, const std::string& path);
    void ClearSideHistory(SideId side);
    void ResetSideExperience(SideId side);
    // Learning on or off in memory only (the training tool's evaluation):
    // nothing is saved by it.
    void SetSideLearning(SideId side, bool learns);
    // Both sides with their default parameters and file names.
    void TakeStartDefaults();

  private:
    static std::size_t Index(SideId side) { return static_cast<std::size_t>(side); }
    // The opening book of the sides that prove, loaded at the first move
    // that needs it; a book that could not be loaded is told once, as a
    // warning, and holds nothing.
    const search::Book* ProofBook();

    std::array<LearningPlayer*, 2> sides_;  // in SideId order
    std::array<LookAhead, 2> lookAhead_;
    ExperienceService* files_ = nullptr;
};

}  // namespace tholex
