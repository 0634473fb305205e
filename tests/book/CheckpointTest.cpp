// The book builder's checkpoint treated as the game treats its files: no
// write through a link, no wait on a FIFO, and no line taken unchecked; the
// verifier's agreement check and its proof of every entry; and the tool's
// reasons.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "BookBuilder.h"
#include "TempFolder.h"
#include "search/Book.h"

namespace tholex::book {
namespace {

namespace fs = std::filesystem;
using search::BookEntry;
using search::Position;

constexpr char kRoot[] = "4444536763554551";
constexpr int kLastPly = 20;

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

BuildOptions Options(const testing::TempFolder& folder, const std::string& name) {
    BuildOptions options;
    options.lastPly = kLastPly;
    options.output = folder.File(name);
    options.threads = 2;
    options.tableBits = 16;
    options.root = *PositionOfMoves(kRoot);
    return options;
}

// One checkpoint line "E key value columns", taken apart.
struct EntryLine {
    std::string key;
    char outcome = 'D';
    int plies = 0;
    std::string columns;
    Position position;

    std::string Text() const {
        return "E " + key + " " + outcome + std::to_string(plies) + " " + columns + "\n";
    }
};

std::vector<EntryLine> EntryLines(const std::string& checkpoint) {
    std::vector<EntryLine> lines;
    std::istringstream in(checkpoint);
    for (std::string kind, key, value, columns; in >> kind >> key >> value;) {
        if (kind != "E" || !(in >> columns)) continue;
        EntryLine line{key, value[0], std::stoi(value.substr(1)), columns,
                       search::BookPosition(std::stoull(key, nullptr, 16))};
        lines.push_back(line);
    }
    return lines;
}

// The first entry line that fits, of a ply whose ply two later the book holds.
EntryLine FirstEarly(const std::string& checkpoint,
                     const std::function<bool(const EntryLine&)>& fits) {
    for (const EntryLine& line : EntryLines(checkpoint)) {
        if (line.position.Tokens() <= kLastPly - 2 && fits(line)) return line;
    }
    ADD_FAILURE() << "no line to edit";
    return {};
}

std::string Replaced(const std::string& checkpoint, const EntryLine& from, const EntryLine& to) {
    std::string edited = checkpoint;
    const std::size_t at = edited.find(from.Text());
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos) edited.replace(at, from.Text().size(), to.Text());
    return edited;
}

class CheckpointTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder_ = new testing::TempFolder("checkpoint");
        std::ostringstream log;
        const BuildOptions options = Options(*folder_, "whole.book");
        ASSERT_TRUE(Build(options, log)) << log.str();
        book_ = ReadBytes(options.output);
        checkpoint_ = ReadBytes(options.output + ".checkpoint");
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    static testing::TempFolder* folder_;
    static std::string book_;
    static std::string checkpoint_;
};

testing::TempFolder* CheckpointTest::folder_ = nullptr;
std::string CheckpointTest::book_;
std::string CheckpointTest::checkpoint_;

// What a changed checkpoint gives: the right book (the line was left aside
// and proved again), or no book and the reason.
enum class Gives : std::uint8_t { TheRightBook, NoBook };

struct EditCase {
    const char* name;
    std::function<std::string(const std::string&)> edit;
    Gives gives;
};

void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

const EditCase kEdits[] = {
    {"WinToLoss",
     [](const std::string& cp) {
         const EntryLine line = FirstEarly(cp, [](const EntryLine& l) { return l.outcome == 'W'; });
         EntryLine loss = line;
         loss.outcome = 'L';
         return Replaced(cp, line, loss);
     },
     Gives::TheRightBook},
    {"ChangedPlies",
     [](const std::string& cp) {
         const EntryLine line = FirstEarly(cp, [](const EntryLine& l) {
             return l.outcome == 'W' && l.plies + 2 <= kCells - l.position.Tokens();
         });
         EntryLine later = line;
         later.plies += 2;
         return Replaced(cp, line, later);
     },
     Gives::NoBook},
    {"ConflictingDuplicate",
     [](const std::string& cp) {
         EntryLine line = FirstEarly(cp, [](const EntryLine& l) { return l.outcome != 'D'; });
         line.plies += 2;
         return cp + line.Text();
     },
     Gives::TheRightBook},
    {"ChangedBestColumn",
     [](const std::string& cp) {
         const EntryLine line = FirstEarly(cp, [](const EntryLine& l) {
             return search::Mirrored(l.position).Key() != l.position.Key();
         });
         EntryLine other = line;
         for (int c = 0; c < kColumns; ++c) {
             if (line.position.CanPlay(c) &&
                 line.columns.find(char('0' + c)) == std::string::npos) {
                 other.columns = std::string(1, char('0' + c));
                 break;
             }
         }
         return Replaced(cp, line, other);
     },
     Gives::NoBook},
    {"UnplayableBestColumn",
     [](const std::string& cp) {
         const EntryLine line = FirstEarly(cp, [](const EntryLine& l) {
             for (int c = 0; c < kColumns; ++c)
                 if (!l.position.CanPlay(c)) return true;
             return false;
         });
         EntryLine full = line;
         for (int c = 0; c < kColumns; ++c)
             if (!line.position.CanPlay(c)) full.columns = std::string(1, char('0' + c));
         return Replaced(cp, line, full);
     },
     Gives::TheRightBook},
};

class EditedCheckpointTest : public CheckpointTest,
                             public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditedCheckpointTest, GivesTheRightBookOrNone) {
    testing::TempFolder folder("edited");
    const BuildOptions options = Options(folder, "edited.book");
    const std::string edited = GetParam().edit(checkpoint_);
    ASSERT_NE(edited, checkpoint_);
    WriteBytes(options.output + ".checkpoint", edited);
    std::ostringstream log;
    const bool built = Build(options, log);
    if (GetParam().gives == Gives::TheRightBook) {
        ASSERT_TRUE(built) << log.str();
        EXPECT_EQ(ReadBytes(options.output), book_);
        return;
    }
    EXPECT_FALSE(built) << log.str();
    EXPECT_NE(log.str().find("does not agree"), std::string::npos) << log.str();
    EXPECT_FALSE(fs::exists(options.output)) << "a book was written from the changed line";
}

INSTANTIATE_TEST_SUITE_P(Lines, EditedCheckpointTest, ::testing::ValuesIn(kEdits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CheckpointTest, ACheckpointThatIsALinkOrAFifoIsNeitherFollowedNorWaitedOn) {
    testing::TempFolder folder("strange");
    BuildOptions options = Options(folder, "strange.book");
    const std::string victim = folder.File("victim.txt");
    WriteBytes(victim, "one line\n");
    options.checkpoint = folder.File("link.checkpoint");
    fs::create_symlink(victim, options.checkpoint);
    std::ostringstream linked;
    EXPECT_FALSE(Build(options, linked));
    EXPECT_NE(linked.str().find("a symbolic link"), std::string::npos) << linked.str();
    EXPECT_EQ(ReadBytes(victim), "one line\n");
    options.checkpoint = folder.File("fifo.checkpoint");
    ASSERT_EQ(::mkfifo(options.checkpoint.c_str(), 0600), 0);
    std::ostringstream piped;
    EXPECT_FALSE(Build(options, piped));  // at once: a test that hangs here fails by its timeout
    EXPECT_NE(piped.str().find("a FIFO"), std::string::npos) << piped.str();
    EXPECT_FALSE(fs::exists(options.output));
}

// A book whose entries all hold the other side's result, checksum and all.
TEST_F(CheckpointTest, TheVerifierFindsEveryValueFlippedAndWithAllAnyWrongEntry) {
    testing::TempFolder folder("flipped");
    const search::Book book = search::Book::Load(folder_->File("whole.book"));
    ASSERT_TRUE(book.IsLoaded());
    std::map<std::uint64_t, BookEntry> flipped;
    std::map<std::uint64_t, BookEntry> deepWrong;
    for (const std::uint64_t word : book.Words()) {
        const Position p = search::BookPosition(word);
        BookEntry entry = *book.Find(p);
        deepWrong[p.Key()] = entry;
        if (entry.best.outcome == search::Outcome::Win)
            entry.best.outcome = search::Outcome::Loss;
        else if (entry.best.outcome == search::Outcome::Loss)
            entry.best.outcome = search::Outcome::Win;
        flipped[p.Key()] = entry;
    }
    const auto write = [&folder](const std::string& name, const auto& entries) {
        const std::vector<unsigned char> bytes = BookBytes(kLastPly, 0, entries);
        WriteBytes(folder.File(name), std::string(bytes.begin(), bytes.end()));
        return folder.File(name);
    };
    const Position root = *PositionOfMoves(kRoot);
    std::ostringstream log;
    EXPECT_FALSE(Verify(write("flipped.book", flipped), root, 20, 1, kLastPly - 1, log));
    // One entry of the last ply two plies longer: nothing after it to agree
    // with, so only proving it again finds it.
    for (auto& [key, entry] : deepWrong) {
        const Position p = search::BookPosition(key);
        if (p.Tokens() == kLastPly && entry.best.outcome == search::Outcome::Win &&
            entry.best.plies + 2 <= kCells - kLastPly) {
            entry.best.plies += 2;
            break;
        }
    }
    const std::string deep = write("deep.book", deepWrong);
    std::ostringstream sampled;
    EXPECT_TRUE(Verify(deep, root, 0, 1, kLastPly, sampled)) << sampled.str();
    std::ostringstream all;
    EXPECT_FALSE(Verify(deep, root, 0, 1, kLastPly, all, true)) << all.str();
    EXPECT_NE(all.str().find("does not prove again"), std::string::npos) << all.str();
}

// The tool itself: the reason of each refusal.
int RunTool(const std::string& arguments, std::string& err) {
    const std::string errPath = (fs::temp_directory_path() / "tholex-book-err.txt").string();
    const int status =
        std::system((std::string(THOLEX_BOOK_TOOL) + " " + arguments + " 2>" + errPath).c_str());
    err = ReadBytes(errPath);
    fs::remove(errPath);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(CheckpointTest, TheToolSaysWhatIsWrong) {
    testing::TempFolder folder("tool");
    std::string err;
    EXPECT_EQ(RunTool("--ply 2 --root 4444 " + folder.File("x.book"), err), 2);
    EXPECT_NE(err.find("deeper than the last ply 2"), std::string::npos) << err;
    // An output that is a link: refused with that reason, the file it names
    // left alone (the checkpoint is complete, so nothing is proved).
    WriteBytes(folder.File("o.book.checkpoint"), checkpoint_);
    WriteBytes(folder.File("victim.txt"), "one line\n");
    fs::create_symlink(folder.File("victim.txt"), folder.File("o.book"));
    EXPECT_EQ(RunTool("--ply 20 --threads 1 --table-bits 16 --root " + std::string(kRoot) + " " +
                          folder.File("o.book"),
                      err),
              1);
    EXPECT_NE(err.find("o.book: a symbolic link"), std::string::npos) << err;
    EXPECT_EQ(ReadBytes(folder.File("victim.txt")), "one line\n");
}

// The checkpoint shipped beside the builder passes every check and gives the
// shipped book byte for byte.
TEST(ShippedCheckpointTest, RebuildsTheShippedBook) {
    const std::string shipped = THOLEX_BOOK_PATH;
    if (!fs::exists(shipped)) GTEST_SKIP() << "no book in the build tree: " << shipped;
    testing::TempFolder folder("shipped");
    BuildOptions options;
    options.lastPly = 12;
    options.starterPly = 16;
    options.threads = 2;
    options.output = folder.File("opening.book");
    fs::copy_file(THOLEX_SOURCE_DIR "/tools/book/opening.checkpoint",
                  options.output + ".checkpoint");
    std::ostringstream log;
    ASSERT_TRUE(Build(options, log)) << log.str();
    EXPECT_EQ(log.str().find("left aside"), std::string::npos) << log.str();
    EXPECT_EQ(ReadBytes(options.output), ReadBytes(shipped));
}

}  // namespace
}  // namespace tholex::book
