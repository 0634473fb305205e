#include <string>
#include <utility>

#include "game/ExperienceService.h"

#include "learning/ExperienceFile.h"

namespace tholex {

namespace {

constexpr SideId kSides[] = {SideId::Machine, SideId::Trainer};

int IndexOf(SideId side) {
    return side == SideId::Machine ? 0 : 1;
}

}  // namespace

ExperienceService::ExperienceService(TableView* view, LearningPlayer& machine,
                                     LearningPlayer& trainer)
    : view_(view), sides_{&machine, &trainer} {}

LearningPlayer& ExperienceService::MutableSide(SideId side) {
    return *sides_[IndexOf(side)];
}

const LearningPlayer& ExperienceService::Side(SideId side) const {
    return *sides_[IndexOf(side)];
}

const ExperienceOrigin& ExperienceService::Origin(SideId side) const {
    return origins_[IndexOf(side)];
}

void ExperienceService::LoadSideExperience(SideId side) {
    LearningPlayer& player = MutableSide(side);
    const ExperienceLoadResult result = LoadExperienceKeepingOrigin(
        player, origins_[IndexOf(side)], view_->ExperienceProgress(ExperienceWork::Loading));
    if (result.verdict != ExperienceLoadResult::Verdict::Refused) return;
    AddFileProblem({player.avatar, "not loaded (" + result.failure.Reason() +
                                       "); the experience in memory will not be saved over it"},
                   true);
}

bool ExperienceService::SaveSideExperience(SideId side, SaveConsent consent) {
    const LearningPlayer& player = Side(side);
    const std::string path = ExperienceFileName(player);
    const ExperienceSaveResult result =
        SaveExperienceKeepingOrigin(player, path, consent, origins_[IndexOf(side)],
                                    view_->ExperienceProgress(ExperienceWork::Saving));
    if (result.backupFailure.Failed()) {
        AddFileProblem({path + ".bak", "the replaced file was not kept beside the new one (" +
                                           result.backupFailure.Reason() + ")"},
                       false);
    }
    if (result.attributesFailure.Failed()) {
        AddFileProblem({path, "saved, but " + result.attributesFailure.Reason() +
                                  "; no one may do more with it than before"},
                       false);
    }
    if (!result.saved) {
        // A file this base did not come from is refused every time; saying
        // so once for its name is enough.
        const bool refusal = result.failure.fault == FileFault::NotTheLoadedFile ||
                             result.failure.fault == FileFault::NotExperienceFile;
        AddFileProblem({path, "experience not saved (" + result.failure.Reason() + ")"}, refusal);
    }
    return result.saved;
}

std::array<std::string, 2> ExperienceService::ExperienceNames() const {
    return {ExperienceFileName(Side(SideId::Machine)), ExperienceFileName(Side(SideId::Trainer))};
}

void ExperienceService::SwitchExperienceFiles(const std::array<std::string, 2>& before,
                                              std::array<bool, 2> sides) {
    const std::array<std::string, 2> after = ExperienceNames();
    // All saves first, then the loads, so that two sides that trade names
    // each load what the other just saved.
    std::array<bool, 2> saved{};
    for (const SideId side : kSides) {
        const int i = IndexOf(side);
        if (!sides[i]) continue;
        LearningPlayer& player = MutableSide(side);
        player.avatar = before[i];
        saved[i] = SaveSideExperience(side);
        player.avatar = after[i];
    }
    for (const SideId side : {SideId::Trainer, SideId::Machine}) {
        const int i = IndexOf(side);
        if (!sides[i]) continue;
        LearningPlayer& player = MutableSide(side);
        const ExperienceLoadResult result = LoadExperienceKeepingOrigin(player, origins_[i]);
        switch (result.verdict) {
            case ExperienceLoadResult::Verdict::Loaded:
                break;
            case ExperienceLoadResult::Verdict::Missing:
                // A new file starts a new base; a base whose save failed is
                // kept in memory, so that "save as" can still keep it.
                if (saved[i]) player.experience.Clear();
                break;
            case ExperienceLoadResult::Verdict::Refused:
                AddFileProblem(
                    {player.avatar, "not loaded (" + result.failure.Reason() +
                                        "); the experience in memory will not be saved over it"},
                    true);
                break;
        }
    }
}

void ExperienceService::FollowExperienceNames(const std::array<std::string, 2>& before) {
    const std::array<std::string, 2> after = ExperienceNames();
    SwitchExperienceFiles(before, {before[0] != after[0], before[1] != after[1]});
}

void ExperienceService::ChangeExperienceFile(SideId side, const std::string& path) {
    const Operation operation(*this);
    const std::array<std::string, 2> before = ExperienceNames();
    SetExperienceFileName(MutableSide(side), path);
    std::array<bool, 2> sides{};
    sides[IndexOf(side)] = true;
    SwitchExperienceFiles(before, sides);
}

void ExperienceService::AddFileProblem(FileProblem problem, bool oncePerName) {
    if (oncePerName && !namesTold_.insert(problem.path).second) return;
    for (const FileProblem& pending : pendingProblems_) {
        if (pending == problem) return;
    }
    pendingProblems_.push_back(std::move(problem));
    if (operationDepth_ == 0) TellFileProblems();
}

void ExperienceService::TellFileProblems() {
    if (pendingProblems_.empty()) return;
    const std::vector<FileProblem> problems = std::exchange(pendingProblems_, {});
    view_->ReportFileProblems(problems);
}

void ExperienceService::WarnNearBound(SideId side) {
    bool& warned = boundWarned_[IndexOf(side)];
    if (warned) return;
    const auto count = static_cast<std::uint64_t>(ExperienceCount(Side(side)));
    const std::uint64_t bound = MaxLearntEntries();
    if (count * 5 <= bound * 4) return;
    warned = true;
    AddFileProblem({ExperienceFileName(Side(side)),
                    "the experience holds " + std::to_string(count) +
                        " entries, more than 80% of the " + std::to_string(bound) +
                        " that this machine can load; learning adds no entry past that",
                    true},
                   false);
}

}  // namespace tholex
