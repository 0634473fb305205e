#include <gtest/gtest.h>

#include "learning/RandomSource.h"

namespace tholex {
namespace {

TEST(RandomSourceTest, SeedingSetsTheStateThenDrawsOnce) {
    RandomSource random;
    random.Seed(1);
    EXPECT_EQ(random.State(), 1u * 22695477u + 1u);
}

TEST(RandomSourceTest, FollowsTheLinearCongruentialRecurrence) {
    RandomSource random;
    random.SetState(0xFFFFFFFFu);
    std::uint32_t state = 0xFFFFFFFFu;
    for (int i = 0; i < 1000; ++i) {
        state = state * 22695477u + 1u;
        ASSERT_EQ(random.Draw(), static_cast<int>((state >> 16) & 32767u));
    }
}

TEST(RandomSourceTest, KnownSequenceFromSeedZero) {
    RandomSource random;
    random.Seed(0);  // the seeding draw leaves the state at 1
    EXPECT_EQ(random.State(), 1u);
    EXPECT_EQ(random.Draw(), 346);  // 22695478 >> 16
    EXPECT_EQ(random.State(), 22695478u);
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
