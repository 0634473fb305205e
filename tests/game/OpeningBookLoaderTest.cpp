// The process's book loader: a missing, cut, garbage or FIFO book is no book,
// said once with the path and one reason, and never waits for a writer.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>

#include "TempFolder.h"
#include "game/OpeningBook.h"

namespace tholex {
namespace {

struct LoaderCase {
    const char* name;
    // Makes the book's file in the folder (or nothing) and gives its path.
    std::string (*make)(const testing::TempFolder& folder);
    const char* reason;
};

std::string WithBytes(const testing::TempFolder& folder, const std::string& bytes) {
    const std::string path = folder.File("opening.book");
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

const LoaderCase kCases[] = {
    {"NoPath", [](const testing::TempFolder&) { return std::string(); },
     "there is no opening book beside the program"},
    {"Missing", [](const testing::TempFolder& f) { return f.File("opening.book"); },
     "cannot be opened"},
    {"Truncated", [](const testing::TempFolder& f) { return WithBytes(f, "TholexBk\x02"); },
     "truncated"},
    {"Garbage",
     [](const testing::TempFolder& f) { return WithBytes(f, std::string(4096, '\x5a')); },
     "not a book"},
    {"Fifo",
     [](const testing::TempFolder& f) {
         const std::string path = f.File("opening.book");
         ::mkfifo(path.c_str(), 0600);
         return path;
     },
     "could not be read (a FIFO)"},
    {"Folder",
     [](const testing::TempFolder& f) {
         const std::string path = f.File("opening.book");
         ::mkdir(path.c_str(), 0700);
         return path;
     },
     "a folder"},
};

class OpeningBookLoaderTest : public ::testing::TestWithParam<LoaderCase> {};

TEST_P(OpeningBookLoaderTest, IsNoBookSaidOnceWithItsPathOnce) {
    const LoaderCase& c = GetParam();
    testing::TempFolder folder("book-loader");
    const std::string file = c.make(folder);
    OpeningBookLoader loader(file);
    EXPECT_FALSE(loader.Get().IsLoaded());
    std::string path;
    std::string reason;
    ASSERT_TRUE(loader.TakeProblem(path, reason));
    EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    EXPECT_NE(reason.find("proved within a budget"), std::string::npos) << reason;
    EXPECT_FALSE(path.empty());
    // The report gives the path before the reason: the reason does not say it again.
    if (!file.empty()) {
        EXPECT_EQ(path, file);
    }
    EXPECT_EQ(reason.find(path), std::string::npos) << reason;
    std::string again;
    EXPECT_FALSE(loader.TakeProblem(again, again));
    EXPECT_FALSE(loader.Get().IsLoaded());
}

INSTANTIATE_TEST_SUITE_P(Books, OpeningBookLoaderTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LoaderCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace tholex
