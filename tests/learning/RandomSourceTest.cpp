#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "learning/RandomSource.h"

namespace tholex {
namespace {

// Draw tables recorded from the generator as it ships. Seeded games must
// replay exactly, so these literals are the reference: a change to the
// multiplier, the increment, the shift, the mask, the seeding draw or the
// width of the state changes some of them.
struct SeedCase {
    const char* name;
    std::uint32_t seed;
    std::uint32_t stateAfterSeeding;
    std::array<int, 16> firstDraws;  // the draws after the seeding draw
    int draw1000;                    // the 1000th of them
    std::uint32_t stateAfter1000;
};

class SeededDrawTest : public ::testing::TestWithParam<SeedCase> {};

TEST_P(SeededDrawTest, MatchesTheRecordedTable) {
    const SeedCase& c = GetParam();
    RandomSource random;
    random.Seed(c.seed);
    EXPECT_EQ(random.State(), c.stateAfterSeeding);
    for (std::size_t i = 0; i < c.firstDraws.size(); ++i) {
        ASSERT_EQ(random.Draw(), c.firstDraws[i]) << "draw " << i + 1;
    }
    for (int i = 17; i < 1000; ++i) random.Draw();
    EXPECT_EQ(random.Draw(), c.draw1000);
    EXPECT_EQ(random.State(), c.stateAfter1000);
}

// Seeds 1 and 0 share their sequence shifted by one draw, since seeding 0
// leaves the state at 1. The two top seeds differ only in bit 31 of the
// state, which no draw shows: the same draws, different states.
INSTANTIATE_TEST_SUITE_P(
    Table, SeededDrawTest,
    ::testing::Values(SeedCase{"Zero",
                               0u,
                               1u,
                               {346, 130, 10982, 1090, 11656, 7117, 17595, 6415, 22948, 31126, 9004,
                                14558, 3571, 22879, 18492, 1360},
                               2873,
                               188310457u},
                      SeedCase{"One",
                               1u,
                               22695478u,
                               {130, 10982, 1090, 11656, 7117, 17595, 6415, 22948, 31126, 9004,
                                14558, 3571, 22879, 18492, 1360, 5412},
                               5966,
                               2538472270u},
                      SeedCase{"FortyTwo",
                               42u,
                               953210035u,
                               {24056, 29925, 21512, 18870, 17624, 21206, 6777, 12690, 5958, 19514,
                                12907, 11839, 28091, 2449, 19862, 7693},
                               1691,
                               110858795u},
                      SeedCase{"LargestSigned",
                               0x7FFFFFFFu,
                               2124788172u,
                               {561, 22046, 20874, 23292, 16195, 29407, 28775, 22649, 14771, 20480,
                                3450, 25546, 17030, 27267, 2855, 30076},
                               32548,
                               4280599588u},
                      SeedCase{"AllBits",
                               0xFFFFFFFFu,
                               4272271820u,
                               {561, 22046, 20874, 23292, 16195, 29407, 28775, 22649, 14771, 20480,
                                3450, 25546, 17030, 27267, 2855, 30076},
                               32548,
                               2133115940u}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RandomSourceTest, SeedingSetsTheStateThenDrawsOnce) {
    RandomSource random;
    random.Seed(1);
    EXPECT_EQ(random.State(), 22695478u);
}

TEST(RandomSourceTest, SetStateTakesNoSeedingDraw) {
    // The first draw from the raw state is the one seeding spends.
    RandomSource random;
    random.SetState(0xFFFFFFFFu);
    const std::array<int, 16> expected = {32421, 561,   22046, 20874, 23292, 16195, 29407, 28775,
                                          22649, 14771, 20480, 3450,  25546, 17030, 27267, 2855};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(random.Draw(), expected[i]) << "draw " << i + 1;
    }
    for (int i = 17; i < 1000; ++i) random.Draw();
    EXPECT_EQ(random.Draw(), 14987);
    EXPECT_EQ(random.State(), 982250487u);
}

TEST(RandomSourceTest, KnownSequenceFromSeedZero) {
    RandomSource random;
    random.Seed(0);  // the seeding draw leaves the state at 1
    EXPECT_EQ(random.State(), 1u);
    EXPECT_EQ(random.Draw(), 346);
    EXPECT_EQ(random.State(), 22695478u);
}

TEST(RandomSourceTest, DrawModIsTheRemainderOfOneDraw) {
    // Seed 42 draws 24056, 29925, 21512, ... (table above).
    RandomSource random;
    random.Seed(42);
    const std::array<int, 16> expected = {4, 0, 1, 5, 5, 3, 1, 6, 1, 5, 6, 2, 0, 6, 3, 0};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(random.DrawMod(7), expected[i]) << "draw " << i + 1;
    }
}

TEST(RandomSourceTest, DrawsStayInRange) {
    RandomSource random;
    random.Seed(12345);
    for (int i = 0; i < 10000; ++i) {
        const int d = random.Draw();
        ASSERT_GE(d, 0);
        ASSERT_LE(d, RandomSource::kMax);
    }
}

}  // namespace
}  // namespace tholex
