#include <gtest/gtest.h>

#include <limits>

#include "CaseNames.h"
#include "search/PositionRecord.h"

namespace tholex {
namespace {

struct RatioCase {
    std::int32_t plays, wins, ratio;
};

class EntryRatioTest : public ::testing::TestWithParam<RatioCase> {};

TEST_P(EntryRatioTest, IsWinsTimesTenOverPlaysOrOne) {
    PositionRecord r{};
    r.plays = GetParam().plays;
    r.wins = GetParam().wins;
    EXPECT_EQ(EntryRatio(r), GetParam().ratio);
}

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

INSTANTIATE_TEST_SUITE_P(
    Table, EntryRatioTest,
    ::testing::Values(RatioCase{1, 1, 10}, RatioCase{10, 10, 9}, RatioCase{2, 2, 6},
                      RatioCase{3, 3, 10}, RatioCase{0, 0, 0}, RatioCase{101, 61, 6},
                      RatioCase{11, 3, 2}, RatioCase{-3, 6, -20},
                      // Counters from foreign files: defined results,
                      // 32-bit wrap of wins * 10 as the arithmetic gives.
                      RatioCase{1, kMax, -10}, RatioCase{-1, kMin, 0},
                      RatioCase{kMax, kMax, -10 / kMax}, RatioCase{kMin, 5, 50 / (kMin | 1)}),
    [](const ::testing::TestParamInfo<RatioCase>& info) {
        return testing::CaseName({{"Plays", info.param.plays}, {"Wins", info.param.wins}});
    });

TEST(PositionRecordTest, EncodesLittleEndianAtTheFixedOffsets) {
    PositionRecord r = EmptyPosition();
    r.cells[0] = 'O';
    r.cells[41] = '#';
    r.padding = {0xAB, 0xCD};
    r.column = 0x01020304;
    r.plays = -2;
    r.wins = 7;
    std::array<std::uint8_t, kRecordSize> bytes{};
    EncodeRecord(r, bytes);
    EXPECT_EQ(bytes[0], 'O');
    EXPECT_EQ(bytes[41], '#');
    EXPECT_EQ(bytes[42], 0xAB);
    EXPECT_EQ(bytes[43], 0xCD);
    EXPECT_EQ(bytes[44], 0x04);
    EXPECT_EQ(bytes[47], 0x01);
    EXPECT_EQ(bytes[48], 0xFE);
    EXPECT_EQ(bytes[51], 0xFF);
    EXPECT_EQ(bytes[52], 7);
    EXPECT_TRUE(SameBytes(DecodeRecord(bytes), r));
}

}  // namespace
}  // namespace tholex
