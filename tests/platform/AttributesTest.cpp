// What a save keeps of the file it replaces beyond its bytes, owner and
// mode: its access control list and other extended attributes, and where it
// cannot keep the list, no wider access than the list gave.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "AsNobody.h"
#include "TestFiles.h"
#include "platform/AtomicFile.h"

namespace tholex {
namespace {

// The output of a command, or nullopt when it could not run or failed.
std::optional<std::string> Output(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen((command + " 2>/dev/null").c_str(), "r"),
                                               ::pclose);
    if (!pipe) return std::nullopt;
    std::string text;
    char chunk[256];
    while (std::fgets(chunk, sizeof chunk, pipe.get()) != nullptr) text += chunk;
    if (::pclose(pipe.release()) != 0) return std::nullopt;
    return text;
}

bool HasAclTools() {
    return std::system("command -v setfacl >/dev/null && command -v getfacl >/dev/null") == 0;
}

class AttributesTest : public testing::TempFolderTest {
  protected:
    void SetUp() override {
        if (!HasAclTools()) {
            if (testing::UnderCi()) FAIL() << "setfacl and getfacl (package acl) are missing";
            GTEST_SKIP() << "setfacl and getfacl (package acl) are missing";
        }
        path_ = PathOf("new.npm");
        WriteRaw(path_, "old");
        ASSERT_EQ(::chmod(path_.c_str(), 0640), 0);
        // Another user may read and write the file through its list.
        ASSERT_TRUE(Output("setfacl -m u:nobody:rw " + path_));
    }
    void TearDown() override {
        AtomicFileWriter::SetTestHooks({});
        TempFolderTest::TearDown();
    }

    std::string Acl() const { return Output("getfacl -cp " + path_).value_or("?"); }

    std::string path_;
};

TEST_F(AttributesTest, ASaveKeepsTheAccessControlListAndOtherAttributes) {
    const char value[] = "kept";
    const bool userAttributes = ::setxattr(path_.c_str(), "user.tholex", value, 4, 0) == 0;
    const std::string before = Acl();
    ASSERT_NE(before.find("user:nobody:rw-"), std::string::npos) << before;
    AtomicFileWriter writer(path_);
    ASSERT_TRUE(writer.Open() && writer.Write("new", 3) && writer.Commit())
        << writer.Failure().Describe();
    EXPECT_FALSE(writer.AttributesFailure().Failed()) << writer.AttributesFailure().Describe();
    EXPECT_EQ(ReadRaw(path_), "new");
    EXPECT_EQ(Acl(), before) << "the list, group::r-- among it, is the old one";
    if (userAttributes) {
        char got[8] = {};
        EXPECT_EQ(::getxattr(path_.c_str(), "user.tholex", got, sizeof got), 4);
        EXPECT_EQ(std::string(got), "kept");
    }
}

TEST_F(AttributesTest, AListThatCannotBeKeptGivesNoOneMoreAndIsTold) {
    AtomicFileWriter::TestHooks hooks;
    hooks.failAttributeCopy = true;
    AtomicFileWriter::SetTestHooks(hooks);
    AtomicFileWriter writer(path_);
    ASSERT_TRUE(writer.Open() && writer.Write("new", 3) && writer.Commit())
        << writer.Failure().Describe();
    EXPECT_EQ(writer.AttributesFailure().fault, FileFault::AttributesNotKept);
    EXPECT_EQ(writer.AttributesFailure().path, path_);
    struct stat info {};
    ASSERT_EQ(::stat(path_.c_str(), &info), 0);
    // The old mode's group bits were the list's mask (rw-): the owning group
    // itself had r--, and that is all it keeps.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(Acl().find("user:nobody"), std::string::npos);
}

// The folder's own reasons for refusing the temporary, each told as it is.
TEST(FolderReasonTest, AnImmutableFolderIsToldAsSuch) {
    THOLEX_REQUIRE_ROOT();
    testing::TempFolder temp("immutable");
    const std::string folder = temp.File("locked");
    std::filesystem::create_directory(folder);
    if (std::system(("chattr +i " + folder + " 2>/dev/null").c_str()) != 0) {
        GTEST_SKIP() << "this file system keeps no immutable attribute";
    }
    FileFailure failure;
    const bool written = WriteFileAtomically(folder + "/new.npm", "data", failure);
    [[maybe_unused]] const int cleared = std::system(("chattr -i " + folder).c_str());
    EXPECT_FALSE(written);
    EXPECT_EQ(failure.Reason(), "the folder may not be changed (immutable or append-only)");
}

}  // namespace
}  // namespace tholex
