#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "Fixtures.h"
#include "TempFolder.h"
#include "learning/ExperienceBase.h"
#include "learning/ExperienceFile.h"
#include "learning/Learning.h"
#include "learning/LearningPlayer.h"
#include "learning/MoveChoice.h"
#include "learning/Presets.h"

namespace tholex {
namespace {

using testing::RandomBoard;

PositionRecord At(const PositionRecord& position, std::int32_t column, std::int32_t plays) {
    PositionRecord r = position;
    r.column = column;
    r.plays = plays;
    r.wins = 1;
    return r;
}

std::vector<std::int32_t> PlaysAt(const ExperienceBase& base, const PositionRecord& position,
                                  std::size_t stopAfter = 1000) {
    std::vector<std::int32_t> plays;
    base.ForEachAtPosition(position, [&](const PositionRecord& e) {
        plays.push_back(e.plays);
        return plays.size() < stopAfter;
    });
    return plays;
}

// Two different positions whose cells hash alike, found by a birthday search
// among positions of random bytes or among positions a game can reach.
std::pair<PositionRecord, PositionRecord> CollidingPositions(bool gameLike) {
    std::mt19937_64 rng(11);
    std::unordered_map<std::uint32_t, PositionRecord> seen;
    for (;;) {
        PositionRecord b = gameLike ? RandomBoard(rng) : testing::RandomBytes(rng);
        const auto [it, fresh] = seen.emplace(ExperienceBase::PositionHash(b.cells), b);
        if (!fresh && it->second.cells != b.cells) return {it->second, b};
    }
}

struct CollisionCase {
    const char* name;
    bool gameLike;
    bool loaded;  // built in one pass, as a file is loaded, or entry by entry
};

class CollisionTest : public ::testing::TestWithParam<CollisionCase> {};

TEST_P(CollisionTest, PositionsWithTheSameHashStayApart) {
    const auto [a, b] = CollidingPositions(GetParam().gameLike);
    std::vector<PositionRecord> entries;
    // Enough other entries for a table of many parts.
    std::mt19937_64 rng(3);
    for (int i = 0; i < 6000; ++i) entries.push_back(At(testing::RandomBytes(rng), 1, 50));
    entries.insert(entries.begin() + 100, At(a, 3, 1));
    entries.insert(entries.begin() + 2000, At(b, 3, 2));
    entries.push_back(At(a, 3, 3));
    ExperienceBase base;
    if (GetParam().loaded) {
        base.Assign(entries);
    } else {
        for (const PositionRecord& e : entries) base.Append(e);
    }
    EXPECT_EQ(PlaysAt(base, a), (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(PlaysAt(base, b), (std::vector<std::int32_t>{2}));
    PositionRecord* found = base.FindEntry(At(b, 3, 0));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->plays, 2);
    base.Remove(found);
    EXPECT_EQ(base.FindEntry(At(b, 3, 0)), nullptr);
    EXPECT_EQ(PlaysAt(base, a), (std::vector<std::int32_t>{1, 3}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, CollisionTest,
                         ::testing::Values(CollisionCase{"BytesAppended", false, false},
                                           CollisionCase{"BytesLoaded", false, true},
                                           CollisionCase{"BoardsAppended", true, false},
                                           CollisionCase{"BoardsLoaded", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A large base loaded in one pass finds every entry of every position in
// base order, whether its positions are boards or foreign bytes.
TEST(IndexTest, ALoadedBaseFindsEveryPositionInOrder) {
    std::mt19937_64 rng(23);
    std::vector<PositionRecord> positions;
    for (int i = 0; i < 3000; ++i) {
        positions.push_back(i % 3 == 0 ? testing::RandomBytes(rng) : RandomBoard(rng));
    }
    std::vector<PositionRecord> entries;
    for (int i = 0; i < 20000; ++i) {
        entries.push_back(
            At(positions[rng() % positions.size()], static_cast<std::int32_t>(rng() % 9), i));
    }
    ExperienceBase base;
    base.Assign(entries);
    for (const PositionRecord& p : positions) {
        std::vector<std::int32_t> expected;
        for (const PositionRecord& e : entries) {
            if (e.cells == p.cells) expected.push_back(e.plays);
        }
        ASSERT_EQ(PlaysAt(base, p), expected);
    }
}

// Positions added and then removed one by one in every kind of order: each
// position left is found, each removed one is not. Small bases keep the
// table small, so removals meet runs of positions that wrap around its end.
TEST(IndexTest, RemovingPositionsInAnyOrderKeepsTheOthersFound) {
    std::mt19937_64 rng(17);
    for (int trial = 0; trial < 3000; ++trial) {
        const int n = 1 + static_cast<int>(rng() % 40);
        std::vector<PositionRecord> moves;
        ExperienceBase base;
        for (int i = 0; i < n; ++i) {
            moves.push_back(At(testing::RandomBytes(rng), static_cast<std::int32_t>(rng() % 7), i));
            base.Append(moves.back());
        }
        std::shuffle(moves.begin(), moves.end(), rng);
        for (int removed = 0; removed < n; ++removed) {
            PositionRecord* gone = base.FindEntry(moves[removed]);
            ASSERT_NE(gone, nullptr) << "trial " << trial;
            base.Remove(gone);
            for (int i = 0; i < n; ++i) {
                PositionRecord* e = base.FindEntry(moves[i]);
                ASSERT_EQ(e == nullptr, i <= removed) << "trial " << trial << ", move " << i;
                if (e != nullptr) {
                    ASSERT_EQ(e->plays, moves[i].plays);
                }
            }
        }
        ASSERT_EQ(base.Count(), 0);
    }
}

// A foreign file may hold any number of entries at one position, with
// repeated and impossible columns.
class CrowdedPositionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::mt19937_64 rng(5);
        other = RandomBoard(rng);
        const std::int32_t columns[] = {7, 2, 2, -1, 5, 6, 0, 1, 3, 4, 2, 9};
        std::int32_t plays = 1;
        for (std::int32_t c : columns) {
            base.Append(At(position, c, plays++));
            base.Append(At(other, c, 100 + plays));
        }
    }
    PositionRecord position = EmptyPosition();
    PositionRecord other;
    ExperienceBase base;
};

TEST_F(CrowdedPositionTest, VisitsEveryEntryInBaseOrderAndStopsWhenAsked) {
    EXPECT_EQ(PlaysAt(base, position),
              (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(PlaysAt(base, position, 3), (std::vector<std::int32_t>{1, 2, 3}));
}

TEST_F(CrowdedPositionTest, FindsAndRemovesTheFirstMatchOnly) {
    PositionRecord* first = base.FindEntry(At(position, 2, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->plays, 2);
    base.Remove(first);
    PositionRecord* second = base.FindEntry(At(position, 2, 0));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->plays, 3);
    EXPECT_EQ(base.Count(), 23);
    EXPECT_EQ(PlaysAt(base, position),
              (std::vector<std::int32_t>{1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST_F(CrowdedPositionTest, RemovesAnEntryFoundBeforeAnotherLookup) {
    // The entry of column 4 is removed after a lookup of another entry.
    PositionRecord* four = base.FindEntry(At(position, 4, 0));
    ASSERT_NE(four, nullptr);
    const std::int32_t fourPlays = four->plays;
    ASSERT_NE(base.FindEntry(At(other, 6, 0)), nullptr);
    base.Remove(four);
    EXPECT_EQ(base.FindEntry(At(position, 4, 0)), nullptr);
    std::vector<std::int32_t> expected{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    std::erase(expected, fourPlays);
    EXPECT_EQ(PlaysAt(base, position), expected);
}

TEST_F(CrowdedPositionTest, ChoiceTakesTheFirstSevenEntriesOnTheBoard) {
    // Columns 7, -1 and 9 name no column; of the others the first seven
    // (2, 2, 5, 6, 0, 1, 3) are the candidates. The last of them has by far
    // the best ratio and filtrechoix 1 always draws the best one.
    LearningPlayer side = testing::MachineSide();
    side.parameters.filtrechoix = 1;
    side.parameters.improvisation = -1;
    side.parameters.massacre = 0;
    std::vector<PositionRecord> entries = base.Entries();
    for (PositionRecord& e : entries) {
        e.plays = 9;
        e.wins = 1;
        if (e.cells == position.cells && e.column == 3) e.wins = 9;
        if (e.cells == position.cells && e.column == 4) e.wins = 10;  // the eighth: no candidate
    }
    side.experience.Assign(entries);
    RandomSource random;
    random.Seed(3);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(ChooseMove(side, position, random), 3);
}

// Files that are refused keep the base as it was, without reading them.
class RefusedFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        side = testing::MachineSide();
        side.experience.Append(At(EmptyPosition(), 3, 1));
    }
    void ExpectKept() {
        LoadExperience(side);
        ASSERT_EQ(ExperienceCount(side), 1);
        EXPECT_EQ(side.experience.Entries()[0].column, 3);
    }
    // A sparse file of the given number of records, or false when the
    // file system cannot hold it.
    bool Sparse(std::uint64_t records) {
        const std::string path = folder.File("huge.npm");
        const int fd = ::open(path.c_str(), O_CREAT | O_RDWR | O_TRUNC, 0600);
        if (fd < 0) return false;
        const bool ok = ::ftruncate(fd, static_cast<off_t>(records * kRecordSize)) == 0;
        ::close(fd);
        SetExperienceFileName(side, path);
        return ok;
    }
    testing::TempFolder folder{"experience"};
    LearningPlayer side;
};

TEST_F(RefusedFileTest, AFileLargerThanMemoryAllows) {
    if (!Sparse(MaxLoadableRecords() + 2)) GTEST_SKIP() << "no sparse file of that size";
    ExpectKept();
}

TEST_F(RefusedFileTest, AFileOfMoreRecordsThanACountHolds) {
    if (!Sparse((std::uint64_t{1} << 31) + 1)) GTEST_SKIP() << "no sparse file of that size";
    ExpectKept();
}

TEST_F(RefusedFileTest, APipeIsNotRead) {
    const std::string path = folder.File("pipe.npm");
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    SetExperienceFileName(side, path);
    ExpectKept();  // a read would wait for a writer for ever
}

}  // namespace
}  // namespace tholex
