#include "game/MatchSides.h"

#include "game/ExperienceService.h"
#include "game/OpeningBook.h"
#include "learning/Learning.h"

namespace tholex {

MatchSides::MatchSides(LearningPlayer& machine, LearningPlayer& trainer)
    : sides_{&machine, &trainer} {
    for (LookAhead& lookAhead : lookAhead_) lookAhead.SetBookSource([this] { return ProofBook(); });
}

const search::Book* MatchSides::ProofBook() {
    OpeningBookLoader& loader = ProcessOpeningBook();
    const search::Book& book = loader.Get();
    std::string path;
    std::string reason;
    // Told as the table tells other files, after the operation under way (a
    // move) rather than in the middle of it.
    if (loader.TakeProblem(path, reason)) files_->AddFileProblem({path, reason, true}, false);
    return &book;
}

void MatchSides::SetSideParameters(SideId side, const PlayerParameters& parameters) {
    SetParameters(MutableSide(side), parameters);
}

void MatchSides::SetSideExperienceFileName(SideId side, const std::string& path) {
    SetExperienceFileName(MutableSide(side), path);
}

void MatchSides::ClearSideHistory(SideId side) {
    ClearHistory(MutableSide(side));
}

void MatchSides::ResetSideExperience(SideId side) {
    ResetExperience(MutableSide(side));
}

void MatchSides::SetSideLearning(SideId side, bool learns) {
    MutableSide(side).parameters.apprentissage = learns ? 1 : 0;
}

void MatchSides::TakeStartDefaults() {
    InitPlayer(MutableSide(SideId::Trainer), kPersonToken, kMachineToken, "new.npc");
    InitPlayer(MutableSide(SideId::Machine), kMachineToken, kPersonToken, "new.npm");
}

}  // namespace tholex
