// Long random sequences of learning, move choice, saving and loading, run on
// the indexed base and on the linear reference side by side: after every step
// both must hold the same entries in the same order, have drawn the same
// random numbers, chosen the same columns and written the same bytes.

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

#include "Fixtures.h"
#include "LinearReference.h"
#include "TempFolder.h"
#include "learning/ExperienceFile.h"
#include "learning/Learning.h"
#include "learning/LearningPlayer.h"
#include "learning/MoveChoice.h"
#include "learning/Presets.h"

namespace tholex {
namespace {

using testing::EncodeRecords;
using testing::RandomBoard;
using testing::RandomBytes;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct RunCase {
    const char* name;
    std::uint64_t seed;
    int positions;  // size of the pool of positions the run draws from
    int steps;
    int foreignPercent;  // share of records with foreign columns or counters
    int loadPercent;     // share of steps that load a file
};

class DifferentialRun {
  public:
    explicit DifferentialRun(const RunCase& c) : c_(c), rng_(c.seed) {
        fast_ = testing::MachineSide();
        slow_.side = testing::MachineSide();
        for (int i = 0; i < c.positions; ++i) {
            pool_.push_back(rng_() % 8 == 0 ? RandomBytes(rng_) : RandomBoard(rng_));
        }
        fastRandom_.Seed(static_cast<std::uint32_t>(c.seed));
        slowRandom_.Seed(static_cast<std::uint32_t>(c.seed));
    }

    void Run() {
        for (step_ = 0; step_ < c_.steps; ++step_) {
            Step();
            ASSERT_EQ(ExperienceCount(fast_), static_cast<std::int32_t>(slow_.experience.size()))
                << Where();
            if (step_ % 64 == 0) ExpectSameEntries();
            if (::testing::Test::HasFatalFailure()) return;
        }
        ExpectSameEntries();
        ExpectSameFile();
    }

  private:
    std::string Where() const {
        return "step " + std::to_string(step_) + " (" + last_ + ") of " + c_.name;
    }

    int Percent() { return static_cast<int>(rng_() % 100); }

    const PositionRecord& AnyPosition() { return pool_[rng_() % pool_.size()]; }

    std::int32_t AnyColumn() {
        if (Percent() >= c_.foreignPercent) return static_cast<std::int32_t>(rng_() % kColumns);
        const std::int32_t odd[] = {-1, 7, 100, kMin, kMax, static_cast<std::int32_t>(rng_())};
        return odd[rng_() % 6];
    }

    std::int32_t AnyCounter() {
        if (Percent() >= c_.foreignPercent) {
            const std::int32_t usual[] = {0, 1, 1, 1, 10, 10, 2, 5, 99, 101};
            return usual[rng_() % 10];
        }
        const std::int32_t odd[] = {kMin, kMax, -1, kMax - 5, static_cast<std::int32_t>(rng_())};
        return odd[rng_() % 5];
    }

    PositionRecord AnyRecord() {
        PositionRecord r = AnyPosition();
        r.column = AnyColumn();
        r.plays = AnyCounter();
        r.wins = AnyCounter();
        r.padding = {static_cast<std::uint8_t>(rng_()), static_cast<std::uint8_t>(rng_())};
        return r;
    }

    void Step() {
        const int p = Percent();
        if (p < c_.loadPercent) {
            Load();
        } else if (p < c_.loadPercent + 25) {
            Update();
        } else if (p < c_.loadPercent + 50) {
            Choose();
        } else if (p < c_.loadPercent + 85) {
            Learn();
        } else if (p < c_.loadPercent + 90) {
            ChangeParameters();
        } else if (p < c_.loadPercent + 92) {
            last_ = "save";
            ExpectSameFile();
        } else if (p < c_.loadPercent + 93 && rng_() % 4 == 0) {
            last_ = "reset";
            ResetExperience(fast_);
            testing::Reset(slow_);
        } else {
            Choose();
        }
    }

    void Update() {
        const PositionRecord r = AnyRecord();
        if (rng_() % 2) {
            last_ = "reinforce";
            ReinforceEntry(fast_, r);
            testing::Reinforce(slow_, r);
        } else {
            last_ = "weaken";
            WeakenEntry(fast_, r);
            testing::Weaken(slow_, r);
        }
    }

    void Choose() {
        last_ = "choose";
        const PositionRecord board = AnyPosition();
        const std::int32_t a = ChooseMove(fast_, board, fastRandom_);
        const std::int32_t b = testing::ChooseMove(slow_, board, slowRandom_);
        ASSERT_EQ(a, b) << Where();
        ASSERT_EQ(fastRandom_.State(), slowRandom_.State()) << Where();
        ExpectSamePosition(board);
    }

    // The entries of a position, visited in base order and stopping early.
    void ExpectSamePosition(const PositionRecord& board) {
        const std::size_t stopAfter = 1 + rng_() % 12;
        std::vector<PositionRecord> visited;
        fast_.experience.ForEachAtPosition(board, [&](const PositionRecord& e) {
            visited.push_back(e);
            return visited.size() < stopAfter;
        });
        std::vector<PositionRecord> expected;
        for (const PositionRecord& e : slow_.experience) {
            if (e.cells == board.cells && expected.size() < stopAfter) expected.push_back(e);
        }
        ASSERT_EQ(visited.size(), expected.size()) << Where();
        for (std::size_t i = 0; i < visited.size(); ++i) {
            ASSERT_TRUE(SameBytes(visited[i], expected[i])) << Where() << ", candidate " << i;
        }
    }

    void Learn() {
        last_ = "learn";
        auto fill = [&](std::array<PositionRecord, kHistorySize>& history) {
            for (PositionRecord& e : history) {
                e = AnyPosition();
                e.column = Percent() < c_.foreignPercent ? AnyColumn()
                                                         : static_cast<std::int32_t>(rng_() % 7);
                e.plays = AnyCounter();
                e.wins = AnyCounter();
            }
        };
        fill(fast_.own_moves);
        fill(fast_.opponent_moves);
        const std::int32_t counts[] = {0, 1, 4, 12, 20, 21, 21, -2, 30};
        fast_.own_move_count = counts[rng_() % 9];
        fast_.opponent_move_count = counts[rng_() % 9];
        if (Percent() < 60) {
            fast_.own_move_count = static_cast<std::int32_t>(rng_() % 22);
            fast_.opponent_move_count = static_cast<std::int32_t>(rng_() % 22);
        }
        slow_.side.own_moves = fast_.own_moves;
        slow_.side.opponent_moves = fast_.opponent_moves;
        slow_.side.own_move_count = fast_.own_move_count;
        slow_.side.opponent_move_count = fast_.opponent_move_count;
        const char winners[] = {kMachineToken, kPersonToken, kMachineToken,
                                kPersonToken,  kEmpty,       'x'};
        const char winner = winners[rng_() % 6];
        // Sometimes the same game twice, as a finished board tested again does.
        const int times = rng_() % 5 == 0 ? 2 : 1;
        for (int t = 0; t < times; ++t) {
            LearnGame(fast_, winner);
            testing::LearnGame(slow_, winner);
        }
        for (std::size_t i = 0; i < kHistorySize; ++i) {
            ASSERT_TRUE(SameBytes(fast_.own_moves[i], slow_.side.own_moves[i])) << Where();
            ASSERT_TRUE(SameBytes(fast_.opponent_moves[i], slow_.side.opponent_moves[i]))
                << Where();
        }
    }

    void ChangeParameters() {
        last_ = "parameters";
        PlayerParameters p;
        p.maxratio = static_cast<std::int32_t>(rng_() % 12);
        p.mincoup = static_cast<std::int32_t>(rng_() % 20) - 2;
        p.improvisation = static_cast<std::int32_t>(rng_() % 12) - 1;
        p.filtrechoix = rng_() % 5 == 0 ? static_cast<std::int32_t>(rng_())
                                        : static_cast<std::int32_t>(rng_() % 8);
        p.massacre = static_cast<std::int32_t>(rng_() % 2);
        p.apprentissage = 1;
        p.anti_enemi_lines = static_cast<std::int32_t>(rng_() % 2);
        p.antiperdant = rng_() % 4 == 0 ? 1 : 0;
        p.auxiliaire = static_cast<std::int32_t>(rng_() % 2);
        SetParameters(fast_, p);
        SetParameters(slow_.side, p);
    }

    // A file of the kinds a side may be given: its own last save, a foreign
    // file with duplicates, random records and a partial tail, or no file.
    void Load() {
        const std::string path = folder_.File("load-" + std::to_string(step_) + ".npm");
        const int kind = static_cast<int>(rng_() % 4);
        if (kind == 0) {
            last_ = "load own save";
            SaveExperience(fast_, path);
        } else if (kind == 3) {
            last_ = "load missing";
        } else {
            last_ = "load foreign";
            std::vector<PositionRecord> records = slow_.experience;
            std::shuffle(records.begin(), records.end(), rng_);
            records.resize(records.size() / 2);
            const int extra = static_cast<int>(rng_() % 300);
            for (int i = 0; i < extra; ++i) {
                const int what = static_cast<int>(rng_() % 4);
                if (what == 0) {
                    records.push_back(RandomBytes(rng_));
                } else if (what == 1 && !records.empty()) {
                    // The same record again, up to many times at one position.
                    const PositionRecord again = records[rng_() % records.size()];
                    const int copies = static_cast<int>(rng_() % 12);
                    for (int k = 0; k < copies; ++k) records.push_back(again);
                } else {
                    records.push_back(AnyRecord());
                }
            }
            std::shuffle(records.begin(), records.end(), rng_);
            std::string bytes = EncodeRecords(records);
            bytes.append(rng_() % kRecordSize, 'T');
            testing::WriteAll(path, bytes);
        }
        SetExperienceFileName(fast_, path);
        SetExperienceFileName(slow_.side, path);
        LoadExperience(fast_);
        testing::Load(slow_);
        ExpectSameEntries();
    }

    void ExpectSameEntries() {
        const std::vector<PositionRecord> fast = fast_.experience.Entries();
        ASSERT_EQ(fast.size(), slow_.experience.size()) << Where();
        for (std::size_t i = 0; i < fast.size(); ++i) {
            ASSERT_TRUE(SameBytes(fast[i], slow_.experience[i])) << Where() << ", entry " << i;
        }
        std::size_t i = 0;
        fast_.experience.ForEach([&](const PositionRecord& e) {
            EXPECT_TRUE(i < fast.size() && SameBytes(e, fast[i])) << Where() << ", entry " << i;
            ++i;
        });
        EXPECT_EQ(i, fast.size()) << Where();
    }

    void ExpectSameFile() {
        const std::string a = folder_.File("fast.npm");
        const std::string b = folder_.File("linear.npm");
        SaveExperience(fast_, a);
        testing::Save(slow_, b);
        ASSERT_EQ(testing::ReadAll(a), testing::ReadAll(b)) << Where();
    }

    const RunCase c_;
    std::mt19937_64 rng_;
    testing::TempFolder folder_{"experience"};
    std::vector<PositionRecord> pool_;
    LearningPlayer fast_;
    testing::LinearSide slow_;
    RandomSource fastRandom_;
    RandomSource slowRandom_;
    int step_ = 0;
    std::string last_;
};

class DifferentialTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(DifferentialTest, IndexedAndLinearBasesBehaveAlike) {
    DifferentialRun(GetParam()).Run();
}

INSTANTIATE_TEST_SUITE_P(Runs, DifferentialTest,
                         ::testing::Values(
                             // Few positions: long chains, duplicates and removals at one position.
                             RunCase{"FewPositions", 1, 12, 6000, 10, 2},
                             // Many positions: the table grows, empties and wraps.
                             RunCase{"ManyPositions", 2, 4000, 12000, 5, 1},
                             RunCase{"ForeignHeavy", 3, 300, 6000, 60, 6},
                             RunCase{"GameLike", 4, 1500, 12000, 0, 1},
                             RunCase{"Mixed", 5, 600, 10000, 20, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// A base that grows large and then loses most of its entries squeezes out
// its dead slots on the way; order, lookups and files stay those of the
// linear base throughout.
TEST(DifferentialShrinkTest, GrowingAndShrinkingKeepsOrderAndLookups) {
    std::mt19937_64 rng(7);
    LearningPlayer fast = testing::MachineSide();
    testing::LinearSide slow;
    slow.side = testing::MachineSide();
    std::vector<PositionRecord> moves;
    for (int i = 0; i < 6000; ++i) {
        PositionRecord r = RandomBoard(rng);
        r.column = static_cast<std::int32_t>(rng() % kColumns);
        r.plays = 1;
        r.wins = 1;
        moves.push_back(r);
        ReinforceEntry(fast, r);
        testing::Reinforce(slow, r);
    }
    std::shuffle(moves.begin(), moves.end(), rng);
    for (std::size_t i = 0; i < moves.size(); ++i) {
        PositionRecord loss = moves[i];
        loss.plays = 10;
        loss.wins = 0;
        if (i % 10 != 0) {
            WeakenEntry(fast, loss);
            testing::Weaken(slow, loss);
        }
        if (i % 500 == 0) {
            // Entries still there are found where the linear base finds them.
            PositionRecord win = moves[(i * 7919) % moves.size()];
            ReinforceEntry(fast, win);
            testing::Reinforce(slow, win);
        }
    }
    const auto entries = fast.experience.Entries();
    ASSERT_EQ(entries.size(), slow.experience.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        ASSERT_TRUE(SameBytes(entries[i], slow.experience[i])) << i;
    }
    for (const PositionRecord& m : moves) {
        PositionRecord* f = fast.experience.FindEntry(m);
        const auto it = std::find_if(slow.experience.begin(), slow.experience.end(), [&](auto& e) {
            return e.cells == m.cells && e.column == m.column;
        });
        ASSERT_EQ(f != nullptr, it != slow.experience.end());
        if (f != nullptr) {
            EXPECT_TRUE(SameBytes(*f, *it));
        }
    }
    testing::TempFolder folder{"experience"};
    SaveExperience(fast, folder.File("a.npm"));
    testing::Save(slow, folder.File("b.npm"));
    EXPECT_EQ(testing::ReadAll(folder.File("a.npm")), testing::ReadAll(folder.File("b.npm")));
}

}  // namespace
}  // namespace tholex
