// The opening book: the builder's book does not depend on the threads, a
// stopped build goes on from its checkpoint, the verifier finds a wrong
// entry, and the reader takes a missing, cut or damaged file as no book with
// one reason, without writing it. The shipped book is checked against its
// checksum and a seeded sample of its entries proved again.

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <random>
#include <sstream>

#include "BookBuilder.h"
#include "TempFolder.h"
#include "search/Book.h"
#include "search/Solver.h"

namespace tholex::book {
namespace {

using search::Book;
using search::BookEntry;
using search::Position;

// A middle game whose book of four plies more proves in well under a second.
constexpr char kRoot[] = "4444536763554551";
constexpr int kRootPly = 16;
constexpr int kLastPly = 20;

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

BuildOptions Options(const testing::TempFolder& folder, const std::string& name, int threads) {
    BuildOptions options;
    options.lastPly = kLastPly;
    options.output = folder.File(name);
    options.threads = threads;
    options.tableBits = 16;
    options.root = *PositionOfMoves(kRoot);
    return options;
}

class SmallBook : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder_ = new testing::TempFolder("book");
        std::ostringstream log;
        ASSERT_TRUE(Build(Options(*folder_, "one.book", 1), log)) << log.str();
        bytes_ = ReadBytes(folder_->File("one.book"));
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    static testing::TempFolder* folder_;
    static std::string bytes_;
};

testing::TempFolder* SmallBook::folder_ = nullptr;
std::string SmallBook::bytes_;

TEST_F(SmallBook, IsTheSameWhateverTheThreads) {
    std::ostringstream log;
    ASSERT_TRUE(Build(Options(*folder_, "three.book", 3), log)) << log.str();
    EXPECT_EQ(ReadBytes(folder_->File("three.book")), bytes_);
}

TEST_F(SmallBook, GoesOnFromItsCheckpointAfterAStop) {
    // A run stopped in the middle of a line, then started again: nothing is
    // proved twice, and the book is the one of an uninterrupted run.
    testing::TempFolder folder("book-resume");
    BuildOptions options = Options(folder, "resumed.book", 2);
    std::ostringstream first;
    ASSERT_TRUE(Build(options, first));
    const std::string checkpoint = ReadBytes(options.output + ".checkpoint");
    ASSERT_GT(checkpoint.size(), 40u);
    WriteBytes(options.output + ".checkpoint", checkpoint.substr(0, checkpoint.size() / 2) + "E 1");
    std::remove(options.output.c_str());
    std::ostringstream second;
    ASSERT_TRUE(Build(options, second)) << second.str();
    EXPECT_EQ(ReadBytes(options.output), bytes_);
    // The cut line was ended before the new ones: every line reads back.
    const std::string resumed = ReadBytes(options.output + ".checkpoint");
    EXPECT_NE(resumed.find("E 1\n"), std::string::npos);
    // Once complete, a third run has nothing left to prove.
    std::ostringstream third;
    ASSERT_TRUE(Build(options, third));
    EXPECT_EQ(third.str().find(" to prove\n") == std::string::npos, false);
    std::istringstream lines(third.str());
    for (std::string line; std::getline(lines, line);) {
        if (line.find(" to prove") != std::string::npos) {
            EXPECT_NE(line.find(", 0 to prove"), std::string::npos) << line;
        }
    }
    EXPECT_EQ(ReadBytes(options.output), bytes_);
}

TEST_F(SmallBook, HoldsTheSolversBestColumnsSeenEitherWay) {
    const Book book = Book::Load(folder_->File("one.book"));
    ASSERT_TRUE(book.IsLoaded()) << book.Problem();
    EXPECT_EQ(book.LastPly(), kLastPly);
    const Position root = *PositionOfMoves(kRoot);
    search::Solver solver;
    const search::ColumnValues proved = solver.SolveBest(root, search::kNoBudget);
    for (const Position& p : {root, search::Mirrored(root)}) {
        const auto entry = book.Find(p);
        ASSERT_TRUE(entry.has_value());
        const search::ColumnValues here = solver.SolveBest(p, search::kNoBudget);
        EXPECT_EQ(entry->best, proved.Best());
        EXPECT_EQ(entry->columns, here.BestColumns());
    }
    // Positions the book does not hold: one past its last ply, and one that
    // a best move never leads to.
    Position deeper = root;
    for (int i = 0; i < kLastPly - kRootPly + 1; ++i) {
        for (int c = 0; c < kColumns; ++c) {
            if (deeper.CanPlay(c) && !HasLine(deeper.After(c).Enemy())) {
                deeper.Play(c);
                break;
            }
        }
    }
    EXPECT_FALSE(book.Find(deeper).has_value());
    EXPECT_FALSE(book.Find(Position{}).has_value());
}

TEST_F(SmallBook, TheVerifierAcceptsItAndFindsAWrongEntry) {
    std::ostringstream log;
    const Position root = *PositionOfMoves(kRoot);
    EXPECT_TRUE(Verify(folder_->File("one.book"), root, 1000, 1, kRootPly, log)) << log.str();

    // The same book with one entry's value changed, checksum and all: only
    // proving it again shows the fault.
    const Book book = Book::Load(folder_->File("one.book"));
    std::map<std::uint64_t, BookEntry> entries;
    for (const std::uint64_t word : book.Words()) {
        const Position p = search::BookPosition(word);
        entries[p.Key()] = *book.Find(p);
    }
    search::Value& changed = entries.begin()->second.best;
    changed = changed.outcome == search::Outcome::Draw
                  ? search::Value{search::Outcome::Loss, 2, 0}
                  : search::Value{changed.outcome, changed.plies + 2, 0};
    const std::vector<unsigned char> bytes = BookBytes(kLastPly, 0, entries);
    WriteBytes(folder_->File("wrong.book"), std::string(bytes.begin(), bytes.end()));
    std::ostringstream wrong;
    EXPECT_FALSE(Verify(folder_->File("wrong.book"), root, 1000, 1, kRootPly, wrong));
    // And a book rooted elsewhere misses positions.
    std::ostringstream elsewhere;
    EXPECT_FALSE(Verify(folder_->File("one.book"), Position{}, 10, 1, kRootPly, elsewhere));
}

TEST_F(SmallBook, HoldsTheSideThatStartsDeeperAtItsOwnPliesOnly) {
    // Both sides to two plies before the small book's last, the side to move
    // at the root (it has the starter's parity) on to the last: the entries
    // are the full book's but those of the other side's last ply, and at the
    // starter's last ply those where the side to move wins at once.
    testing::TempFolder folder("book-starter");
    BuildOptions options = Options(folder, "starter.book", 2);
    options.lastPly = kLastPly - 2;
    options.starterPly = kLastPly;
    std::ostringstream log;
    ASSERT_TRUE(Build(options, log)) << log.str();
    const Book starter = Book::Load(options.output);
    ASSERT_TRUE(starter.IsLoaded()) << starter.Problem();
    EXPECT_EQ(starter.LastPly(), kLastPly - 2);
    EXPECT_EQ(starter.StarterLastPly(), kLastPly);
    const Book full = Book::Load(folder_->File("one.book"));
    std::vector<std::uint64_t> expected;
    std::size_t leftOut = 0;
    for (const std::uint64_t word : full.Words()) {
        const Position p = search::BookPosition(word);
        const bool winsAtOnce = p.Tokens() == kLastPly && p.CanWinAtOnce();
        leftOut += winsAtOnce ? 1 : 0;
        if (p.Tokens() != kLastPly - 1 && !winsAtOnce) expected.push_back(word);
    }
    EXPECT_GT(leftOut, 0u);
    EXPECT_TRUE(starter.LeavesOutWinsAtOnce());
    EXPECT_EQ(starter.Words(), expected);
    std::ostringstream verified;
    EXPECT_TRUE(Verify(options.output, options.root, 1000, 1, kRootPly, verified))
        << verified.str();
    EXPECT_NE(verified.str().find("the side that starts to 20"), std::string::npos)
        << verified.str();
    // A position of the other side's deeper ply is not held, though the full
    // book has it.
    for (const std::uint64_t word : full.Words()) {
        const Position p = search::BookPosition(word);
        if (p.Tokens() != kLastPly - 1) continue;
        EXPECT_FALSE(starter.HoldsPly(p.Tokens()));
        EXPECT_FALSE(starter.Find(p).has_value());
        break;
    }
}

TEST_F(SmallBook, ABookOfTheFirstVersionStillReads) {
    // Version 1 had no deeper plies: the same entries under its header.
    std::string bytes = bytes_;
    bytes[8] = 1;
    const Book book = Book::Load(folder_->File("one.book"));
    const std::uint64_t sum = search::BookChecksum(
        reinterpret_cast<const unsigned char*>(bytes.data()), book.Words().data(), book.Size());
    for (int b = 0; b < 8; ++b)
        bytes[24 + static_cast<std::size_t>(b)] = static_cast<char>(sum >> (8 * b));
    WriteBytes(folder_->File("first.book"), bytes);
    const Book first = Book::Load(folder_->File("first.book"));
    ASSERT_TRUE(first.IsLoaded()) << first.Problem();
    EXPECT_EQ(first.Words(), book.Words());
    EXPECT_EQ(first.StarterLastPly(), kLastPly);
}

// A damaged copy of the book, and what the reader must say of it.
struct Damage {
    const char* name;
    std::string (*make)(const std::string& good);
    const char* reason;
};

std::string Put32(std::string bytes, std::size_t at, std::uint32_t v) {
    for (int b = 0; b < 4; ++b)
        bytes[at + static_cast<std::size_t>(b)] = static_cast<char>(v >> (8 * b));
    return bytes;
}

const Damage kDamages[] = {
    {"Empty", [](const std::string&) { return std::string(); }, "truncated"},
    {"HalfAHeader", [](const std::string& g) { return g.substr(0, 20); }, "truncated"},
    {"CutInAnEntry", [](const std::string& g) { return g.substr(0, g.size() - 3); }, "truncated"},
    {"OneEntryShort", [](const std::string& g) { return g.substr(0, g.size() - 8); }, "truncated"},
    {"BytesAfterTheEnd", [](const std::string& g) { return g + "x"; }, "after its last entry"},
    {"Garbage",
     [](const std::string& g) {
         std::mt19937 random(3);
         std::string bytes(g.size(), '\0');
         for (char& b : bytes) b = static_cast<char>(random());
         return bytes;
     },
     "not a book"},
    {"AnotherVersion", [](const std::string& g) { return Put32(g, 8, 3); }, "version 3"},
    // The deeper ply of the side that starts: one of its own (even), beyond
    // the last ply of both, and only in version 2.
    {"AStarterPlyOfTheOtherSide",
     [](const std::string& g) { return Put32(g, 20, 1u | (kLastPly + 1) << 8); }, "damaged header"},
    {"AStarterPlyNotBeyond", [](const std::string& g) { return Put32(g, 20, 1u | kLastPly << 8); },
     "damaged header"},
    {"AStarterPlyInVersion1",
     [](const std::string& g) { return Put32(Put32(g, 8, 1), 20, 1u | (kLastPly + 2) << 8); },
     "damaged header"},
    {"AnotherFlag", [](const std::string& g) { return Put32(g, 20, 3); }, "damaged header"},
    {"AFlippedBit",
     [](const std::string& g) {
         std::string bytes = g;
         bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x10);
         return bytes;
     },
     "checksum"},
    {"AHugeCount", [](const std::string& g) { return Put32(g, 16, 0xFFFFFFFFu); },
     "damaged header"},
};

class DamagedBookTest : public SmallBook, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedBookTest, IsNoBookWithOneReasonAndStaysAsItWas) {
    const Damage damage = GetParam();
    const std::string path = folder_->File(std::string(damage.name) + ".book");
    const std::string bytes = damage.make(bytes_);
    WriteBytes(path, bytes);
    const Book book = Book::Load(path);
    EXPECT_FALSE(book.IsLoaded());
    EXPECT_NE(book.Problem().find(damage.reason), std::string::npos) << book.Problem();
    EXPECT_NE(book.Problem().find(path), std::string::npos) << book.Problem();
    EXPECT_EQ(book.Problem().find('\n'), std::string::npos);
    // Told as every file is: its path, read whole but no book.
    EXPECT_EQ(book.Failure().path, path);
    EXPECT_EQ(book.Failure().fault, FileFault::NotBookFile);
    EXPECT_NE(book.Damage(), search::BookDamage::None);
    EXPECT_EQ(book.Size(), 0u);
    EXPECT_FALSE(book.Find(*PositionOfMoves(kRoot)).has_value());
    EXPECT_EQ(ReadBytes(path), bytes);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedBookTest, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& info) {
                             return std::string(info.param.name);
                         });

TEST(BookTest, EntriesThatCouldNeverBeFoundAreDamageEvenUnderAGoodChecksum) {
    // Books written with a sound header and checksum whose one entry breaks
    // a rule of the format.
    const Position root = *PositionOfMoves(kRoot);
    const Position mirror = search::Mirrored(root);
    const std::uint64_t smaller = std::min(root.Key(), mirror.Key());
    const std::uint64_t larger = std::max(root.Key(), mirror.Key());
    // Column 1 full, as the book holds it (maybe mirrored).
    const Position full = *PositionOfMoves("1111112");
    const unsigned fullColumn = full.Key() == search::BookKey(full) ? 1u : 1u << 6;
    const unsigned someColumn = 1u << 3;
    struct Case {
        const char* name;
        std::uint64_t key;
        BookEntry entry;
        int lastPly;
    };
    const search::Value win{search::Outcome::Win, 27, 0};
    const Case cases[] = {
        {"deeper than the book", smaller, {win, someColumn}, kRootPly - 1},
        {"under the larger key", larger, {win, someColumn}, kLastPly},
        {"a best column without room", search::BookKey(full), {win, fullColumn}, kLastPly},
        {"no best column", smaller, {win, 0}, kLastPly},
        {"a draw in some plies", smaller, {{search::Outcome::Draw, 3, 0}, someColumn}, kLastPly},
        {"a win in no ply", smaller, {{search::Outcome::Win, 0, 0}, someColumn}, kLastPly},
        {"the empty board, asymmetric", Position{}.Key(), {win, 1u << 2}, kLastPly},
    };
    testing::TempFolder folder("book-entries");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<unsigned char> bytes = BookBytes(c.lastPly, 0, {{c.key, c.entry}});
        WriteBytes(folder.File("one.book"), std::string(bytes.begin(), bytes.end()));
        const Book book = Book::Load(folder.File("one.book"));
        EXPECT_FALSE(book.IsLoaded());
        EXPECT_NE(book.Problem().find("damaged entry"), std::string::npos) << book.Problem();
    }
    // And the sound one of them loads.
    const std::vector<unsigned char> bytes = BookBytes(kLastPly, 0, {{smaller, {win, someColumn}}});
    WriteBytes(folder.File("one.book"), std::string(bytes.begin(), bytes.end()));
    EXPECT_TRUE(Book::Load(folder.File("one.book")).IsLoaded());
}

TEST(BookTest, AMissingFileIsNoBook) {
    testing::TempFolder folder("book-missing");
    const Book book = Book::Load(folder.File("none.book"));
    EXPECT_FALSE(book.IsLoaded());
    EXPECT_NE(book.Problem().find("cannot be opened"), std::string::npos) << book.Problem();
    EXPECT_EQ(book.Failure().fault, FileFault::System);
    EXPECT_EQ(book.Failure().error, ENOENT);
    EXPECT_TRUE(folder.Names().empty());
    // A folder in its place too.
    const Book folderBook = Book::Load(folder.Path().string());
    EXPECT_FALSE(folderBook.IsLoaded());
    EXPECT_EQ(folderBook.Why(), "could not be read (a folder)");
    EXPECT_EQ(folderBook.Failure().fault, FileFault::NotRegularFile);
    // A book never loaded has no failure, and says so.
    EXPECT_FALSE(Book{}.Failure().Failed());
    EXPECT_EQ(Book{}.Problem(), "no book was loaded");
    EXPECT_EQ(Book{}.Why(), "was not loaded");
    EXPECT_FALSE(Book{}.Find(Position{}).has_value());
}

TEST(BookTest, MovesOfThePersonAreColumnsOneToSeven) {
    EXPECT_EQ(PositionOfMoves("4")->Tokens(), 1);
    EXPECT_EQ(*PositionOfMoves("17"), Position{}.After(0).After(6));
    EXPECT_FALSE(PositionOfMoves("0").has_value());
    EXPECT_FALSE(PositionOfMoves("8").has_value());
    EXPECT_FALSE(PositionOfMoves("1111111").has_value());   // a seventh token in a full column
    EXPECT_FALSE(PositionOfMoves("12121212").has_value());  // a move after the game is won
}

TEST(ShippedBookTest, MatchesItsChecksumAndASampleProvesAgain) {
    const std::string path = THOLEX_BOOK_PATH;
    if (!std::ifstream(path)) GTEST_SKIP() << "no book in the build tree: " << path;
    const Book book = Book::Load(path);
    ASSERT_TRUE(book.IsLoaded()) << book.Problem();
    std::ostringstream log;
    // Entries of the last ply are the cheapest to prove again (about half a
    // second each at ply 12, 20 s at ply 8): a seeded sample of four.
    EXPECT_TRUE(Verify(path, Position{}, 4, 20261225, book.LastPly(), log)) << log.str();
}

}  // namespace
}  // namespace tholex::book
