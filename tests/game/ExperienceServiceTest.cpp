#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TableTestSupport.h"
#include "game/ExperienceService.h"

namespace tholex {
namespace {

namespace fs = std::filesystem;
using testing::RecordingView;

// The service on two sides of its own, in a fresh folder where "refused.npm"
// and "refused2.npm" are folders, which no load takes.
class ExperienceServiceTest : public testing::TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        fs::create_directory("refused.npm");
        fs::create_directory("refused2.npm");
        InitPlayer(machine, kMachineToken, kPersonToken, "refused.npm");
        InitPlayer(trainer, kPersonToken, kMachineToken, "new.npc");
    }

    // The files told, in order.
    std::vector<std::string> Told() const {
        std::vector<std::string> told;
        for (const std::string& e : view.events) {
            if (e.rfind("problem ", 0) == 0) told.push_back(e.substr(8));
        }
        return told;
    }

    RecordingView view;
    LearningPlayer machine;
    LearningPlayer trainer;
    ExperienceService files{&view, machine, trainer};
};

// --- A refusal is told once per file name; an operation tells once at its end ---

struct TellingCase {
    const char* name;
    void (*run)(ExperienceService& files, LearningPlayer& machine);
    std::vector<std::string> told;  // the problems reported, one by one
};

void PrintTo(const TellingCase& c, std::ostream* os) {
    *os << c.name;
}

const TellingCase kTellingCases[] = {
    {"ARefusedLoadTwice",
     [](ExperienceService& files, LearningPlayer&) {
         files.LoadSideExperience(SideId::Machine);
         files.LoadSideExperience(SideId::Machine);
     },
     {"refused.npm"}},
    {"ARefusedLoadThenItsSave",
     [](ExperienceService& files, LearningPlayer&) {
         files.LoadSideExperience(SideId::Machine);
         EXPECT_FALSE(files.SaveSideExperience(SideId::Machine));
     },
     {"refused.npm"}},
    {"TwoRefusedNames",
     [](ExperienceService& files, LearningPlayer& machine) {
         files.LoadSideExperience(SideId::Machine);
         SetExperienceFileName(machine, "refused2.npm");
         files.LoadSideExperience(SideId::Machine);
     },
     {"refused.npm", "refused2.npm"}},
    {"ASaveThatSucceeds",
     [](ExperienceService& files, LearningPlayer&) {
         EXPECT_TRUE(files.SaveSideExperience(SideId::Trainer));
     },
     {}},
};

class TellingTest : public ExperienceServiceTest,
                    public ::testing::WithParamInterface<TellingCase> {};

TEST_P(TellingTest, TellsEachRefusedNameOnce) {
    GetParam().run(files, machine);
    EXPECT_EQ(Told(), GetParam().told);
}

INSTANTIATE_TEST_SUITE_P(ExperienceService, TellingTest, ::testing::ValuesIn(kTellingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExperienceServiceTest, AnOperationTellsWhatFailedOnlyWhenTheOutermostEnds) {
    {
        const ExperienceService::Operation outer(files);
        {
            const ExperienceService::Operation inner(files);
            files.LoadSideExperience(SideId::Machine);
        }
        EXPECT_TRUE(view.events.empty()) << "told before the outer operation ended";
        SetExperienceFileName(machine, "refused2.npm");
        files.LoadSideExperience(SideId::Machine);
    }
    EXPECT_EQ(view.events,
              (std::vector<std::string>{"problem refused.npm", "problem refused2.npm"}));
}

}  // namespace
}  // namespace tholex
