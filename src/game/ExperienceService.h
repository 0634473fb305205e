#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "game/Sides.h"
#include "game/TableView.h"
#include "learning/ExperienceFile.h"
#include "learning/LearningPlayer.h"

namespace tholex {

// The table's experience files: which file each side's base came from, the
// saves and loads that keep to it, and what is told when one fails.
//
// Each side knows the file its base came from. A save to the side's current
// name goes ahead over that file (while it is still that file), where no file
// exists, or where the person has just confirmed replacing one; otherwise it
// is refused and the base stays in memory. A load is refused when the file is
// read-only to this user, too big, not a regular file or fails to read; the
// base then stays as it was and later saves under that name are refused. What
// failed is told to the view once, at the end of the operation (see
// Operation).
class ExperienceService {
  public:
    // The two sides whose bases it loads and saves; they outlive it.
    ExperienceService(TableView* view, LearningPlayer& machine, LearningPlayer& trainer);
    ExperienceService(const ExperienceService&) = delete;
    ExperienceService& operator=(const ExperienceService&) = delete;
    void SetView(TableView* view) { view_ = view; }

    // Which file each side's base came from and whether that file was one of
    // the game's (tests and the fuzzer check that a foreign file stays as it
    // was).
    const ExperienceOrigin& Origin(SideId side) const;

    // Loads the side's base from the file its name gives.
    void LoadSideExperience(SideId side);
    // Saves the side's base under its name; true when the file now holds it.
    bool SaveSideExperience(SideId side, SaveConsent consent = SaveConsent::AsLoaded);
    // "load": the side saves its base under its current name, then takes
    // the path as its name and loads that file (a missing one gives a new,
    // empty base once the old one is saved).
    void ChangeExperienceFile(SideId side, const std::string& path);
    std::array<std::string, 2> ExperienceNames() const;
    // After the names of the sides' files changed (a level change, a preset
    // load): each side whose name changed saves its base under its previous
    // name, then loads the file of its new one.
    void FollowExperienceNames(const std::array<std::string, 2>& before);
    // The same for the sides marked, whether or not their names changed.
    void SwitchExperienceFiles(const std::array<std::string, 2>& before, std::array<bool, 2> sides);

    void AddFileProblem(FileProblem problem, bool oncePerName);
    // Once per side and run: a base close to the most this machine loads.
    void WarnNearBound(SideId side);

    // An operation of the person (a command, the quit; see Game::Operation)
    // begins and ends: what failed meanwhile is told to the view once, when
    // the outermost one ends; outside any, it is told at once. A refused
    // load, and the refusals that follow from it, are told once per file
    // name in a run.
    void BeginOperation() { ++operationDepth_; }
    void EndOperation() {
        if (--operationDepth_ == 0) TellFileProblems();
    }
    class Operation {
      public:
        explicit Operation(ExperienceService& files) : files_(files) { files_.BeginOperation(); }
        ~Operation() { files_.EndOperation(); }
        Operation(const Operation&) = delete;
        Operation& operator=(const Operation&) = delete;

      private:
        ExperienceService& files_;
    };

  private:
    LearningPlayer& MutableSide(SideId side);
    const LearningPlayer& Side(SideId side) const;
    void TellFileProblems();

    TableView* view_;
    std::array<LearningPlayer*, 2> sides_;  // in SideId order
    std::array<ExperienceOrigin, 2> origins_{};
    int operationDepth_ = 0;
    std::vector<FileProblem> pendingProblems_;
    std::set<std::string> namesTold_;  // files whose refusal was told
    std::array<bool, 2> boundWarned_{};
};

}  // namespace tholex
