#include "platform/AtomicFile.h"

#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstddef>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>

#include "AsNobody.h"
#include "TestFiles.h"

namespace tholex {
namespace {

namespace fs = std::filesystem;

// Data with every byte value, NULs included, so nothing is treated as text.
std::string Pattern(std::size_t size) {
    std::string data(size, '\0');
    for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return data;
}

class AtomicFileTest : public testing::TempFolderTest {
  protected:
    void TearDown() override {
        AtomicFileWriter::SetTestHooks({});
        TempFolderTest::TearDown();
    }
};

TEST_F(AtomicFileTest, ReplacesContentAndLeavesNoTemporary) {
    const std::string path = PathOf("target.bin");
    for (const std::string& data : {std::string(), std::string("short"), Pattern(300000)}) {
        SCOPED_TRACE(data.size());
        WriteRaw(path, "previous content");
        ASSERT_TRUE(WriteFileAtomically(path, data));
        EXPECT_EQ(ReadRaw(path), data);
        EXPECT_EQ(Names(), std::set<std::string>{"target.bin"});
    }
}

TEST_F(AtomicFileTest, CreatesAMissingFileInAnExistingFolder) {
    const std::string path = PathOf("new.txt");
    ASSERT_TRUE(WriteFileAtomically(path, "hello"));
    EXPECT_EQ(ReadRaw(path), "hello");
}

TEST_F(AtomicFileTest, PiecesOfAnySizeArriveInOrder) {
    // Small pieces are buffered, large ones go straight through: the mix must
    // keep the order of the bytes.
    const std::string path = PathOf("pieces.bin");
    const std::string big = Pattern(100000);
    AtomicFileWriter writer(path);
    ASSERT_TRUE(writer.Open());
    std::string expected;
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(writer.Write("abc", 3));
        ASSERT_TRUE(writer.Write(big.data(), big.size()));
        ASSERT_TRUE(writer.Write("", 0));
        expected += "abc" + big;
    }
    ASSERT_TRUE(writer.Commit());
    EXPECT_EQ(ReadRaw(path), expected);
}

struct FailureCase {
    const char* name;
    std::size_t dataSize;
    std::size_t failAfter;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class AtomicFileFailureTest : public AtomicFileTest,
                              public ::testing::WithParamInterface<FailureCase> {};

TEST_P(AtomicFileFailureTest, OldFileSurvivesByteForByte) {
    const FailureCase& c = GetParam();
    const std::string path = PathOf("target.bin");
    const std::string old = Pattern(5000) + "old end";
    WriteRaw(path, old);
    AtomicFileWriter::SetTestHooks({.failAfterBytes = c.failAfter});

    EXPECT_FALSE(WriteFileAtomically(path, Pattern(c.dataSize)));
    EXPECT_EQ(ReadRaw(path), old);
    EXPECT_EQ(Names(), std::set<std::string>{"target.bin"}) << "temporary left behind";
}

TEST_P(AtomicFileFailureTest, MissingTargetStaysMissing) {
    const FailureCase& c = GetParam();
    const std::string path = PathOf("never.bin");
    AtomicFileWriter::SetTestHooks({.failAfterBytes = c.failAfter});

    EXPECT_FALSE(WriteFileAtomically(path, Pattern(c.dataSize)));
    EXPECT_TRUE(Names().empty());
}

// Sizes below and above the writer's buffer, so that both the buffered path
// (failure at commit) and the direct path (failure at write) are taken.
INSTANTIATE_TEST_SUITE_P(
    FailAfterBytes, AtomicFileFailureTest,
    ::testing::Values(FailureCase{"SmallNone", 10, 0}, FailureCase{"SmallOne", 10, 1},
                      FailureCase{"SmallMiddle", 10, 5}, FailureCase{"SmallAll", 10, 10},
                      FailureCase{"LargeNone", 200000, 0}, FailureCase{"LargeOne", 200000, 1},
                      FailureCase{"LargeMiddle", 200000, 100000},
                      FailureCase{"LargeAll", 200000, 200000}, FailureCase{"EmptyAll", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AtomicFileTest, EveryStepFailsAfterAFailure) {
    const std::string path = PathOf("target.bin");
    WriteRaw(path, "old");
    AtomicFileWriter::SetTestHooks({.failAfterBytes = 2});
    const std::string big = Pattern(200000);

    AtomicFileWriter writer(path);
    ASSERT_TRUE(writer.Open());
    EXPECT_FALSE(writer.Write(big.data(), big.size()));
    EXPECT_NE(writer.Error(), 0);
    AtomicFileWriter::SetTestHooks({});
    EXPECT_FALSE(writer.Write("x", 1));
    EXPECT_FALSE(writer.Commit());
    EXPECT_EQ(ReadRaw(path), "old");
    EXPECT_EQ(Names(), std::set<std::string>{"target.bin"});
}

TEST_F(AtomicFileTest, MisuseIsRefusedWithoutTouchingTheTarget) {
    const std::string path = PathOf("target.bin");
    WriteRaw(path, "old");
    {
        AtomicFileWriter notOpened(path);
        EXPECT_FALSE(notOpened.Write("x", 1));
        EXPECT_FALSE(notOpened.Commit());
    }
    {
        AtomicFileWriter twice(path);
        ASSERT_TRUE(twice.Open());
        EXPECT_FALSE(twice.Open());
        EXPECT_FALSE(twice.Commit());
    }
    {
        AtomicFileWriter committed(path);
        ASSERT_TRUE(committed.Open());
        ASSERT_TRUE(committed.Write("new", 3));
        ASSERT_TRUE(committed.Commit());
        EXPECT_FALSE(committed.Write("more", 4));
        EXPECT_FALSE(committed.Commit());
    }
    EXPECT_EQ(ReadRaw(path), "new");
    EXPECT_EQ(Names(), std::set<std::string>{"target.bin"});
}

TEST_F(AtomicFileTest, UncommittedWriterRemovesItsTemporary) {
    const std::string path = PathOf("target.bin");
    WriteRaw(path, "old");
    {
        AtomicFileWriter writer(path);
        ASSERT_TRUE(writer.Open());
        ASSERT_TRUE(writer.Write("new", 3));
        ASSERT_EQ(Names().size(), 2u) << "the temporary lives beside the target";
    }
    EXPECT_EQ(ReadRaw(path), "old");
    EXPECT_EQ(Names(), std::set<std::string>{"target.bin"});
}

TEST_F(AtomicFileTest, KillBeforeRenameKeepsTheOldFile) {
    const std::string path = PathOf("target.bin");
    const std::string old = "old content";
    const std::string fresh = Pattern(100000);
    WriteRaw(path, old);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        AtomicFileWriter::SetTestHooks({.exitBeforeRename = true});
        WriteFileAtomically(path, fresh);
        ::_exit(3);  // reached only when the hook did not stop the process
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the child was not stopped before the rename";

    EXPECT_EQ(ReadRaw(path), old);
    // The complete temporary stays behind under a hidden name that readers of
    // the target never open.
    std::set<std::string> names = Names();
    names.erase("target.bin");
    ASSERT_EQ(names.size(), 1u);
    const std::string leftover = *names.begin();
    EXPECT_EQ(leftover.front(), '.');
    EXPECT_EQ(ReadRaw(PathOf(leftover)), fresh);

    // The leftover's name carries the pid of its writer, which no longer
    // runs: the next save of the file removes it.
    EXPECT_NE(leftover.find("." + std::to_string(child) + "."), std::string::npos) << leftover;
    ASSERT_TRUE(WriteFileAtomically(path, "after"));
    EXPECT_EQ(ReadRaw(path), "after");
    EXPECT_EQ(Names(), std::set<std::string>{"target.bin"});
}

TEST_F(AtomicFileTest, MissingFolderFailsWithoutCreatingIt) {
    const std::string path = PathOf("missing/deeper/target.bin");
    AtomicFileWriter writer(path);
    EXPECT_FALSE(writer.Open());
    EXPECT_EQ(writer.Error(), ENOENT);
    EXPECT_FALSE(writer.Commit());
    EXPECT_FALSE(WriteFileAtomically(path, "data"));
    EXPECT_TRUE(Names().empty());
}

TEST_F(AtomicFileTest, UnusableTargetsFailCleanly) {
    std::filesystem::create_directory(PathOf("folder"));
    const std::string longName(255, 'n');  // the longest name a folder entry can have
    const std::string tooLong = PathOf(std::string(5000, 'p') + "/x");
    struct Case {
        std::string path;
        bool succeeds;
    };
    for (const Case& c : {Case{PathOf("folder"), false}, Case{PathOf("folder") + "/", false},
                          Case{"", false}, Case{tooLong, false}, Case{PathOf(longName), true}}) {
        SCOPED_TRACE(c.path.substr(0, 80));
        EXPECT_EQ(WriteFileAtomically(c.path, "data"), c.succeeds);
    }
    EXPECT_TRUE(std::filesystem::is_directory(PathOf("folder")));
    EXPECT_TRUE(std::filesystem::is_empty(PathOf("folder")));
    EXPECT_EQ(Names(), (std::set<std::string>{"folder", longName}));
    EXPECT_EQ(ReadRaw(PathOf(longName)), "data");
}

TEST_F(AtomicFileTest, NeverReplacesWhatIsNotARegularFile) {
    // Renaming over a pipe or a device (think of /dev/null, which a program
    // running as root could replace) would leave a plain file in its place.
    ASSERT_EQ(::mkfifo(PathOf("pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink(PathOf("pipe"), PathOf("link-to-pipe"));
    for (const std::string name : {"pipe", "link-to-pipe"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(WriteFileAtomically(PathOf(name), "data"));
    }
    EXPECT_TRUE(std::filesystem::is_fifo(PathOf("pipe")));
    EXPECT_TRUE(std::filesystem::is_symlink(PathOf("link-to-pipe")));
    EXPECT_EQ(Names(), (std::set<std::string>{"pipe", "link-to-pipe"}));  // no temporary left

    // A target that turns into a pipe between Open and Commit is not replaced either.
    AtomicFileWriter writer(PathOf("later"));
    ASSERT_TRUE(writer.Open());
    ASSERT_TRUE(writer.Write("data", 4));
    ASSERT_EQ(::mkfifo(PathOf("later").c_str(), 0600), 0);
    EXPECT_FALSE(writer.Commit());
    EXPECT_TRUE(std::filesystem::is_fifo(PathOf("later")));
}

TEST_F(AtomicFileTest, KeepsPermissions) {
    const std::string real = PathOf("real.ini");
    WriteRaw(real, "old");
    ASSERT_EQ(::chmod(real.c_str(), 0640), 0);

    ASSERT_TRUE(WriteFileAtomically(real, "new"));
    EXPECT_EQ(ReadRaw(real), "new");
    struct stat info {};
    ASSERT_EQ(::stat(real.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(Names(), (std::set<std::string>{"real.ini"}));
}

// A pid that surely names no running process: a child that has ended and
// been reaped (the kernel hands pids out in rising order, so it is not reused
// within a test).
pid_t DeadPid() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

TEST_F(AtomicFileTest, RemovesTheTemporariesOfDeadWritersOfTheSameFileOnly) {
    const std::string dead = std::to_string(DeadPid());
    const std::string live = std::to_string(::getpid());
    const std::string parent = std::to_string(::getppid());
    WriteRaw(PathOf("target.bin"), "old");
    WriteRaw(PathOf("other.bin"), "other");
    struct Case {
        std::string name;
        bool removed;
    };
    const Case cases[] = {
        {".target.bin." + dead + ".a1b2c3.tmp", true},
        {".target.bin." + dead + ".zzzzzz.tmp", true},
        {".target.bin." + live + ".a1b2c3.tmp", false},    // a save of this process
        {".target.bin." + parent + ".a1b2c3.tmp", false},  // of another running program
        {".other.bin." + dead + ".a1b2c3.tmp", false},     // another file's
        {".target.bin.5." + dead + ".a1b2c3.tmp", false},  // the file "target.bin.5"'s
        {".target.bin." + dead + ".a1b2.tmp", false},      // not of our form
        {".target.bin." + dead + ".A1B2C3.tmp", false},
        {".target.bin." + dead + ".a1b2c3", false},
        {"target.bin." + dead + ".a1b2c3.tmp", false},
        {".target.bin.x" + dead + ".a1b2c3.tmp", false},
        {".target.bin.a1b2c3", false},  // an older writer's, without a pid
    };
    for (const Case& c : cases) WriteRaw(PathOf(c.name), "leftover");
    fs::create_directory(PathOf(".target.bin." + dead + ".d1r2c3.tmp"));  // not a file

    ASSERT_TRUE(WriteFileAtomically(PathOf("target.bin"), "new"));
    const std::set<std::string> names = Names();
    for (const Case& c : cases) EXPECT_EQ(names.count(c.name), c.removed ? 0u : 1u) << c.name;
    EXPECT_EQ(names.count(".target.bin." + dead + ".d1r2c3.tmp"), 1u);
    EXPECT_EQ(ReadRaw(PathOf("target.bin")), "new");
    EXPECT_EQ(ReadRaw(PathOf("other.bin")), "other");
}

TEST_F(AtomicFileTest, TemporaryNamesFitEveryValidFileName) {
    // Two long names that share their first 240 characters: each must get a
    // temporary of its own within NAME_MAX, and each save must succeed.
    const std::string common(240, 'c');
    for (const std::string& name :
         {std::string(250, 'n'), std::string(255, 'm'), common + std::string(15, 'a'),
          common + std::string(15, 'b'), std::string("\xC3\xA9") + std::string(253, 'u')}) {
        SCOPED_TRACE(name.size());
        const std::string path = PathOf(name);
        AtomicFileWriter writer(path);
        ASSERT_TRUE(writer.Open()) << writer.Failure().Reason();
        std::set<std::string> names = Names();
        names.erase(name);
        std::string temporary;
        for (const std::string& n : names) {
            if (n.ends_with(".tmp") && n.find("." + std::to_string(::getpid()) + ".") != n.npos) {
                temporary = n;
            }
        }
        ASSERT_FALSE(temporary.empty());
        EXPECT_LE(temporary.size(), static_cast<std::size_t>(NAME_MAX));
        EXPECT_EQ(temporary.front(), '.');
        ASSERT_TRUE(writer.Write(name.data(), name.size()));
        ASSERT_TRUE(writer.Commit()) << writer.Failure().Reason();
        EXPECT_EQ(ReadRaw(path), name);
    }
    EXPECT_EQ(Names().size(), 5u) << "a temporary was left";
}

// A link planted where a file is saved would have the file it names
// replaced, or created, wherever that is: in another folder, or another of
// the same folder's files. Every kind of link is refused and left, with the
// file it names, as it was; a hard link is safe, as the rename gives the name
// a new file and leaves the other name's file alone.
TEST_F(AtomicFileTest, LinksAreNeverWrittenThrough) {
    fs::create_directory(PathOf("real"));
    fs::create_directory(PathOf("links"));
    WriteRaw(PathOf("real/existing.npm"), "old");
    WriteRaw(PathOf("links/beside.npm"), "beside");
    struct Case {
        const char* link;
        std::string pointsAt;  // as stored in the link
    };
    const Case cases[] = {
        {"links/to-existing", "../real/existing.npm"},
        {"links/to-beside", "beside.npm"},
        {"links/dangling", "../real/created.npm"},
        {"links/chain", "to-dangling-chain"},
        {"links/to-dangling-chain", "../real/chain.npm"},
        {"links/absolute", PathOf("real/absolute.npm")},
        {"links/loop-a", "loop-b"},
        {"links/loop-b", "loop-a"},
        {"links/into-missing", "../missing/x.npm"},
        {"links/to-folder", "../real"},
    };
    for (const Case& c : cases) fs::create_symlink(c.pointsAt, PathOf(c.link));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        FileFailure failure;
        EXPECT_FALSE(WriteFileAtomically(PathOf(c.link), c.link, failure));
        EXPECT_EQ(failure.fault, FileFault::SymbolicLink);
        EXPECT_EQ(failure.Reason(), "a symbolic link");
        EXPECT_EQ(failure.path, PathOf(c.link));
        ASSERT_TRUE(fs::is_symlink(PathOf(c.link))) << "the link was replaced";
        EXPECT_EQ(fs::read_symlink(PathOf(c.link)).string(), c.pointsAt);
    }
    // Nothing was written or created through them, and no temporary is left.
    std::set<std::string> real;
    for (const auto& e : fs::directory_iterator(PathOf("real"))) real.insert(e.path().filename());
    EXPECT_EQ(real, (std::set<std::string>{"existing.npm"}));
    EXPECT_EQ(ReadRaw(PathOf("real/existing.npm")), "old");
    EXPECT_EQ(ReadRaw(PathOf("links/beside.npm")), "beside");
    EXPECT_EQ(std::distance(fs::directory_iterator(PathOf("links")), fs::directory_iterator()),
              static_cast<std::ptrdiff_t>(std::size(cases)) + 1);
    EXPECT_FALSE(fs::exists(PathOf("missing")));

    // A link planted between Open and Commit is not written through either:
    // the check is made again right before the rename.
    AtomicFileWriter writer(PathOf("later.npm"));
    ASSERT_TRUE(writer.Open());
    ASSERT_TRUE(writer.Write("data", 4));
    fs::create_symlink("real/existing.npm", PathOf("later.npm"));
    EXPECT_FALSE(writer.Commit());
    EXPECT_EQ(writer.Failure().fault, FileFault::SymbolicLink);
    EXPECT_TRUE(fs::is_symlink(PathOf("later.npm")));
    EXPECT_EQ(ReadRaw(PathOf("real/existing.npm")), "old");

    // A hard link to a file elsewhere: the name gets the new data, the
    // other file keeps its own.
    WriteRaw(PathOf("real/precious"), "a person's notes");
    fs::create_hard_link(PathOf("real/precious"), PathOf("hard.npm"));
    ASSERT_TRUE(WriteFileAtomically(PathOf("hard.npm"), "new"));
    EXPECT_EQ(ReadRaw(PathOf("hard.npm")), "new");
    EXPECT_EQ(ReadRaw(PathOf("real/precious")), "a person's notes");
}

TEST_F(AtomicFileTest, FailuresCarryTheirReason) {
    fs::create_directory(PathOf("folder"));
    ASSERT_EQ(::mkfifo(PathOf("pipe").c_str(), 0600), 0);
    WriteRaw(PathOf("file"), "x");
    struct Case {
        std::string path;
        std::optional<std::size_t> failAfterBytes;
        FileFault fault;
        const char* reason;
    };
    for (const Case& c : {
             Case{PathOf("folder"), {}, FileFault::NotRegularFile, "not a regular file"},
             Case{PathOf("pipe"), {}, FileFault::NotRegularFile, "not a regular file"},
             Case{PathOf("missing/x"), {}, FileFault::MissingFolder, "the folder does not exist"},
             // A name that ends in a slash names a folder: it is missing, or
             // there and not a file.
             Case{PathOf("missing/"), {}, FileFault::MissingFolder, "the folder does not exist"},
             Case{PathOf("folder/"), {}, FileFault::NotRegularFile, "not a regular file"},
             Case{PathOf("file/x"), {}, FileFault::System, "Not a directory"},
             Case{PathOf("full"), 3, FileFault::DiskFull, "disk full"},
             Case{PathOf(std::string(256, 'n')), {}, FileFault::System, "File name too long"},
         }) {
        SCOPED_TRACE(c.path.substr(folder_.string().size()));
        AtomicFileWriter::SetTestHooks({.failAfterBytes = c.failAfterBytes});
        FileFailure failure;
        EXPECT_FALSE(WriteFileAtomically(c.path, std::string(200000, 'd'), failure));
        EXPECT_EQ(failure.fault, c.fault);
        EXPECT_EQ(failure.Reason(), c.reason);
        EXPECT_EQ(failure.path, c.path);
    }
    EXPECT_EQ(Names(), (std::set<std::string>{"folder", "pipe", "file"}));
}

TEST_F(AtomicFileTest, NeverReplacesASocketOrADevice) {
    const std::string socketPath = PathOf("socket");
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    FileFailure failure;
    EXPECT_FALSE(WriteFileAtomically(socketPath, "data", failure));
    EXPECT_EQ(failure.fault, FileFault::NotRegularFile);
    EXPECT_TRUE(fs::is_socket(socketPath));
    ::close(sock);

    // A device node of its own (the null device's numbers), never /dev/null
    // itself: should this fail, the machine keeps its device.
    THOLEX_REQUIRE_ROOT();
    const std::string device = PathOf("null");
    ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    fs::create_symlink("null", PathOf("link-to-null"));
    EXPECT_FALSE(WriteFileAtomically(device, "data", failure));
    EXPECT_EQ(failure.fault, FileFault::NotRegularFile);
    EXPECT_FALSE(WriteFileAtomically(PathOf("link-to-null"), "data", failure));
    EXPECT_EQ(failure.fault, FileFault::SymbolicLink);
    EXPECT_TRUE(fs::is_character_file(device));
    EXPECT_EQ(Names(), (std::set<std::string>{"socket", "null", "link-to-null"}));
}

// Root passes every permission check; the mode and the owner still decide.
// A file its owner may not write, or one of another user, is left byte for
// byte; root's own writable files keep their group and mode.
TEST_F(AtomicFileTest, RootReplacesNoReadOnlyFileAndNoFileOfAnotherUser) {
    THOLEX_REQUIRE_ROOT();
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    struct Case {
        const char* name;
        bool nobodys;
        mode_t mode;
        FileFault fault;  // None: replaced
    };
    for (const Case& c : {Case{"own.npm", false, 0600, FileFault::None},
                          Case{"own-setgid.bin", false, 02750, FileFault::None},
                          Case{"own-readonly.npm", false, 0444, FileFault::ReadOnly},
                          Case{"own-nothing.npm", false, 0000, FileFault::ReadOnly},
                          Case{"own-group-only.npm", false, 0464, FileFault::ReadOnly},
                          Case{"users-private.npm", true, 0600, FileFault::ForeignOwner},
                          Case{"users-shared.ini", true, 0666, FileFault::ForeignOwner},
                          Case{"users-readonly.npm", true, 0444, FileFault::ReadOnly}}) {
        SCOPED_TRACE(c.name);
        const std::string path = PathOf(c.name);
        WriteRaw(path, "before");
        const gid_t group = nobody->pw_gid;
        ASSERT_EQ(::chown(path.c_str(), c.nobodys ? nobody->pw_uid : 0, group), 0);
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        FileFailure failure;
        const bool replaced = WriteFileAtomically(path, "root's", failure);
        EXPECT_EQ(replaced, c.fault == FileFault::None);
        EXPECT_EQ(failure.fault, c.fault);
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, c.nobodys ? nobody->pw_uid : 0u);
        EXPECT_EQ(info.st_gid, group);
        EXPECT_EQ(info.st_mode & 07777, c.mode);
        EXPECT_EQ(ReadRaw(path), replaced ? "root's" : "before");
    }
}

TEST_F(AtomicFileTest, ASaveCanRequireTheFileItLoadedFrom) {
    const std::string path = PathOf("base.npm");
    WriteRaw(path, "loaded");
    const auto loaded = IdentityOf(path);
    ASSERT_TRUE(loaded);

    struct Case {
        const char* name;
        std::optional<FileIdentity> required;
        bool replacedMeanwhile;
        bool succeeds;
    };
    for (const Case& c :
         {Case{"SameFile", loaded, false, true}, Case{"ReplacedMeanwhile", loaded, true, false},
          Case{"NoFileExpectedButOneIs", std::nullopt, false, false}}) {
        SCOPED_TRACE(c.name);
        WriteRaw(path, "loaded");
        std::optional<FileIdentity> required = c.required ? IdentityOf(path) : std::nullopt;
        AtomicFileWriter writer(path);
        writer.RequireTarget(required);
        ASSERT_TRUE(writer.Open());
        ASSERT_TRUE(writer.Write("saved", 5));
        if (c.replacedMeanwhile) {
            ASSERT_TRUE(WriteFileAtomically(path, "another program's"));
        }
        const std::string before = *ReadRaw(path);
        EXPECT_EQ(writer.Commit(), c.succeeds);
        if (c.succeeds) {
            EXPECT_EQ(ReadRaw(path), "saved");
            EXPECT_EQ(writer.WrittenIdentity(), IdentityOf(path));
        } else {
            EXPECT_EQ(writer.Failure().fault, FileFault::NotTheLoadedFile);
            EXPECT_EQ(ReadRaw(path), before);
        }
        EXPECT_EQ(Names(), std::set<std::string>{"base.npm"});
    }
    // No file expected and none there: the save creates it.
    AtomicFileWriter fresh(PathOf("fresh.npm"));
    fresh.RequireTarget(std::nullopt);
    ASSERT_TRUE(fresh.Open());
    EXPECT_TRUE(fresh.Commit());
}

}  // namespace
}  // namespace tholex
