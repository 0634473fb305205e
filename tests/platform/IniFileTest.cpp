#include "platform/IniFile.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "TestFiles.h"
#include "platform/AtomicFile.h"

namespace tholex {
namespace {

class IniFileTest : public testing::TempFolderTest {
  protected:
    void TearDown() override { AtomicFileWriter::SetTestHooks({}); }
    std::string IniPath() const { return folder.File("tholex.ini"); }
    const testing::TempFolder& folder = temp_;
};

// A file with the shapes a hand-edited or damaged file may hold.
constexpr const char* kMixedFile =
    "; comment=not a key\n"
    "orphan=before any section\n"
    "[global]\n"
    "niveau=3\n"
    "  Spaced  =   12  \n"
    "text = hello world \n"
    "path=C:\\skinz\\a=b\\tholex.ini\n"
    "empty=\n"
    "no equals sign here\n"
    "dup=first\n"
    "dup=second\n"
    "[#]\n"
    "maxratio=5\n"
    "[O]\n"
    "maxratio=7\n"
    "[unterminated\n"
    "inside=still O\n"
    "[ GLOBAL ] trailing text\n"
    "niveau=9\n"
    "late=only in the duplicate section\n";

struct StringRead {
    const char* section;
    const char* key;
    const char* expected;
};

TEST_F(IniFileTest, ReadsStringsFromAMixedFile) {
    testing::WriteAll(IniPath(), kMixedFile);
    const IniFile ini(IniPath());
    const StringRead cases[] = {
        {"global", "niveau", "3"},
        {"GLOBAL", "NIVEAU", "3"},   // names match case-insensitively
        {"global", "spaced", "12"},  // blanks around key and value trimmed
        {"global", "text", "hello world"},
        {"global", "path", "C:\\skinz\\a=b\\tholex.ini"},  // everything after the first '='
        {"global", "empty", ""},                           // present but empty: the stored text
        {"global", "dup", "first"},                        // first of duplicate keys
        {"#", "maxratio", "5"},
        {"o", "MaxRatio", "7"},
        {"O", "inside", "still O"},       // a '[' line without ']' is not a header
        {"global", "late", "<default>"},  // a duplicate section is not looked at
        {"global", "orphan", "<default>"},
        {"global", "no equals sign here", "<default>"},
        {"global", "; comment", "<default>"},
        {"global", "missing", "<default>"},
        {"missing", "niveau", "<default>"},
        {"", "orphan", "<default>"},
    };
    for (const StringRead& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(ini.ReadString(c.section, c.key, "<default>"), c.expected);
    }
}

TEST_F(IniFileTest, MissingFileReadsDefaultsAndIsNotCreated) {
    const IniFile ini(IniPath());
    EXPECT_EQ(ini.ReadString("global", "flash", "flash.bmp"), "flash.bmp");
    EXPECT_EQ(ini.ReadInteger("global", "niveau", -3), -3);
    EXPECT_TRUE(folder.Names().empty());
}

struct IntegerRead {
    const char* text;
    std::int32_t expected;  // with a default of 42
};

TEST_F(IniFileTest, ReadsOnlyWholeDecimalIntegers) {
    const IntegerRead cases[] = {
        {"12", 12},
        {" 12 ", 12},
        {"\t-5", -5},
        {"+5", 5},
        {"007", 7},
        {"0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"", 42},
        {"abc", 42},
        {"12abc", 42},
        {"1 2", 42},
        {"1.5", 42},
        {"0x10", 42},
        {"2147483648", 42},
        {"-2147483649", 42},
        {"99999999999999999999", 42},
        {"+", 42},
        {"-", 42},
        {"+-5", 42},
        {"--5", 42},
        {"- 5", 42},
    };
    std::string content = "[n]\n";
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        content += "k" + std::to_string(i) + "=" + cases[i].text + "\n";
    }
    testing::WriteAll(IniPath(), content);
    const IniFile ini(IniPath());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(std::string("value '") + cases[i].text + "'");
        EXPECT_EQ(ini.ReadInteger("n", "k" + std::to_string(i), 42), cases[i].expected);
    }
}

TEST_F(IniFileTest, LineEndsAndByteOrderMarkReadAlike) {
    for (const std::string& content : {
             std::string("[O]\r\nmaxratio=3\r\navatar=a b.npm\r\n"),
             std::string("[O]\nmaxratio=3\navatar=a b.npm"),        // no final line end
             std::string("[O]\r\nmaxratio=3\navatar=a b.npm\r\n"),  // mixed
             std::string("\xEF\xBB\xBF[O]\nmaxratio=3\navatar=a b.npm\n"),
         }) {
        SCOPED_TRACE(content);
        testing::WriteAll(IniPath(), content);
        const IniFile ini(IniPath());
        EXPECT_EQ(ini.ReadInteger("O", "maxratio", 0), 3);
        EXPECT_EQ(ini.ReadString("O", "avatar", ""), "a b.npm");
    }
}

struct WriteCase {
    const char* name;
    const char* before;  // nullptr: no file
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

class IniFileWriteTest : public IniFileTest, public ::testing::WithParamInterface<WriteCase> {};

void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

TEST_P(IniFileWriteTest, ChangesOnlyWhatIsWritten) {
    const WriteCase& c = GetParam();
    if (c.before != nullptr) testing::WriteAll(IniPath(), c.before);
    IniFile ini(IniPath());
    ini.WriteString(c.section, c.key, c.value);
    EXPECT_EQ(testing::ReadAll(IniPath()), c.after);
    // The writing object and a fresh one read the value back.
    EXPECT_EQ(ini.ReadString(c.section, c.key, "<default>"), c.value);
    EXPECT_EQ(IniFile(IniPath()).ReadString(c.section, c.key, "<default>"), c.value);
    EXPECT_EQ(folder.Names(), std::set<std::string>{"tholex.ini"});
}

constexpr const char* kLayout =
    "; settings of the level\n"
    "[global]\n"
    "temps=250\n"
    "  Flash = old.bmp\n"
    "; pictures end here\n"
    "\n"
    "[O]\n"
    "maxratio=3\n"
    "\n"
    "\n";

INSTANTIATE_TEST_SUITE_P(
    Layouts, IniFileWriteTest,
    ::testing::Values(
        WriteCase{"NewFile", nullptr, "global", "niveau", "3", "[global]\nniveau=3\n"},
        WriteCase{"EmptyFile", "", "#", "avatar", "new.npc", "[#]\navatar=new.npc\n"},
        WriteCase{"ReplaceInPlaceKeepingKeySpelling", kLayout, "GLOBAL", "flash", "new.bmp",
                  "; settings of the level\n[global]\ntemps=250\n  Flash = new.bmp\n"
                  "; pictures end here\n\n[O]\nmaxratio=3\n\n\n"},
        WriteCase{"NewKeyAfterLastKeyOfItsSection", kLayout, "global", "grille", "trame.bmp",
                  "; settings of the level\n[global]\ntemps=250\n  Flash = old.bmp\n"
                  "grille=trame.bmp\n; pictures end here\n\n[O]\nmaxratio=3\n\n\n"},
        WriteCase{"NewKeyBeforeTrailingBlankLines", kLayout, "o", "mincoup", "9",
                  "; settings of the level\n[global]\ntemps=250\n  Flash = old.bmp\n"
                  "; pictures end here\n\n[O]\nmaxratio=3\nmincoup=9\n\n\n"},
        WriteCase{"NewSectionAtTheEnd", kLayout, "#", "maxratio", "4",
                  "; settings of the level\n[global]\ntemps=250\n  Flash = old.bmp\n"
                  "; pictures end here\n\n[O]\nmaxratio=3\n\n\n[#]\nmaxratio=4\n"},
        WriteCase{"NewKeyInEmptySection", "[O]\n[#]\n", "O", "k", "v", "[O]\nk=v\n[#]\n"},
        WriteCase{"ValuesVerbatim", "[x]\n", "x", "avatar", "C:\\a\\b=c \"q\" ;not a comment",
                  "[x]\navatar=C:\\a\\b=c \"q\" ;not a comment\n"},
        WriteCase{"EmptyValue", "[x]\nk=1\n", "x", "k", "", "[x]\nk=\n"},
        WriteCase{"CrlfKept", "[a]\r\nk=1\r\n[b]\r\nz=0\r\n", "a", "new", "2",
                  "[a]\r\nk=1\r\nnew=2\r\n[b]\r\nz=0\r\n"},
        WriteCase{"FinalLineEndAdded", "[a]\nk=1", "a", "k", "2", "[a]\nk=2\n"},
        WriteCase{"FirstDuplicateKeyReplaced", "[a]\nk=1\nk=2\n", "a", "K", "3", "[a]\nk=3\nk=2\n"},
        WriteCase{"FirstDuplicateSectionExtended", "[a]\nx=1\n[b]\n[A]\ny=2\n", "a", "y", "3",
                  "[a]\nx=1\ny=3\n[b]\n[A]\ny=2\n"},
        WriteCase{"OrphanKeyLeftAlone", "k=orphan\n", "s", "k", "v", "k=orphan\n[s]\nk=v\n"},
        WriteCase{"GarbageKept", "[a]\nno equals\n\x01\x02\n", "a", "k", "v",
                  "[a]\nk=v\nno equals\n\x01\x02\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IniFileTest, SideSectionsWrittenLiterallyInWriteOrder) {
    IniFile ini(IniPath());
    for (const char* section : {"O", "#"}) {
        ini.WriteInteger(section, "maxratio", 3);
        ini.WriteInteger(section, "mincoup", -9);
        ini.WriteString(section, "avatar", "new.npm");
        ini.WriteString(section, "anti_enemi_lines", "0");
    }
    ini.WriteInteger("O", "maxratio", 2147483647);
    EXPECT_EQ(testing::ReadAll(IniPath()),
              "[O]\nmaxratio=2147483647\nmincoup=-9\navatar=new.npm\nanti_enemi_lines=0\n"
              "[#]\nmaxratio=3\nmincoup=-9\navatar=new.npm\nanti_enemi_lines=0\n");
    const IniFile fresh(IniPath());
    EXPECT_EQ(fresh.ReadInteger("O", "maxratio", 0), 2147483647);
    EXPECT_EQ(fresh.ReadInteger("#", "mincoup", 0), -9);
}

TEST_F(IniFileTest, WriteKeepsLinesWrittenByAnotherObject) {
    IniFile first(IniPath());
    IniFile second(IniPath());
    EXPECT_EQ(first.ReadString("global", "a", ""), "");  // first has read the file now
    second.WriteString("global", "b", "from second");
    first.WriteString("global", "a", "from first");
    EXPECT_EQ(testing::ReadAll(IniPath()), "[global]\nb=from second\na=from first\n");
}

TEST_F(IniFileTest, MissingFolderRaisesErrorNamingTheFile) {
    const std::string path = folder.File("skinz/moyen/tholex.ini");
    IniFile ini(path);
    try {
        ini.WriteInteger("global", "niveau", 2);
        FAIL() << "no IniWriteError";
    } catch (const IniWriteError& error) {
        EXPECT_EQ(error.path(), path);
        EXPECT_EQ(std::string(error.what()),
                  "Cannot write the file " + path + ": the folder does not exist");
    }
    EXPECT_TRUE(folder.Names().empty()) << "a folder was created";
}

class IniFileFailureTest : public IniFileTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(IniFileFailureTest, FailedWriteKeepsTheOldFile) {
    const std::string old = "; keep me\r\n[global]\r\nniveau=1\r\n";
    testing::WriteAll(IniPath(), old);
    // The rewritten file has this size; the limit is a fraction of it.
    const std::size_t newSize = old.size() + std::string("temps=250\r\n").size();
    AtomicFileWriter::SetTestHooks({.failAfterBytes = newSize * GetParam() / 2});

    IniFile ini(IniPath());
    EXPECT_THROW(ini.WriteInteger("global", "temps", 250), IniWriteError);
    EXPECT_EQ(testing::ReadAll(IniPath()), old);
    EXPECT_EQ(folder.Names(), std::set<std::string>{"tholex.ini"});
    EXPECT_EQ(ini.ReadInteger("global", "niveau", 0), 1);
    EXPECT_EQ(ini.ReadInteger("global", "temps", 0), 0);
}

// 0: nothing, 1: half, 2: all of the new file accepted before the failure.
std::string FailureName(const ::testing::TestParamInfo<std::size_t>& info) {
    constexpr const char* kNames[] = {"Nothing", "Half", "All"};
    return kNames[info.param];
}

INSTANTIATE_TEST_SUITE_P(FailAfterBytes, IniFileFailureTest,
                         ::testing::Values(std::size_t{0}, std::size_t{1}, std::size_t{2}),
                         FailureName);

TEST_F(IniFileTest, WriteThatWouldForgeLinesIsRefused) {
    const std::string old = "[O]\nmaxratio=3\n";
    testing::WriteAll(IniPath(), old);
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    IniFile ini(IniPath());
    for (const Case& c :
         {Case{"O", "avatar", "x.npm\n[#]\nmaxratio=99"}, Case{"O", "avatar", "x\ry"},
          Case{"O", "a=b", "v"}, Case{"O", "a\nb", "v"}, Case{"O", "", "v"}, Case{"O", ";k", "v"},
          Case{"O", "[k]", "v"}, Case{"a]b", "k", "v"}, Case{"a\nb", "k", "v"}}) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key + "=" + c.value);
        EXPECT_THROW(ini.WriteString(c.section, c.key, c.value), IniWriteError);
    }
    EXPECT_EQ(testing::ReadAll(IniPath()), old);
}

TEST_F(IniFileTest, UnreadableFileReadsEmptyAndIsNotReplaced) {
    // A folder and a FIFO where the file should be: reads give defaults
    // without blocking, and a write does not destroy what is there.
    std::filesystem::create_directory(IniPath());
    const std::string fifo = folder.File("fifo.ini");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {IniPath(), fifo}) {
        SCOPED_TRACE(path);
        IniFile ini(path);
        EXPECT_EQ(ini.ReadInteger("global", "niveau", 4), 4);
        EXPECT_THROW(ini.WriteInteger("global", "niveau", 1), IniWriteError);
    }
    EXPECT_TRUE(std::filesystem::is_directory(IniPath()));
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

TEST_F(IniFileTest, SurvivesHostileContent) {
    std::string garbage = "[bin]\n";
    for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 37) & 0xFF);
    garbage += std::string("\nk=v\0w\n", 7);
    garbage += std::string(1 << 20, 'L') + "\n";       // a long line without '='
    garbage += "[" + std::string(100000, 's') + "\n";  // an endless header
    garbage += "[big]\nv=" + std::string(10 << 20, 'x') + "\n";
    testing::WriteAll(IniPath(), garbage);

    IniFile ini(IniPath());
    EXPECT_EQ(ini.ReadString("big", "v", "").size(), 10u << 20);
    EXPECT_EQ(ini.ReadInteger("big", "v", 8), 8);
    EXPECT_EQ(ini.ReadString("bin", "missing", "d"), "d");
    ini.WriteString("big", "w", "after");
    const IniFile fresh(IniPath());
    EXPECT_EQ(fresh.ReadString("big", "w", ""), "after");
    EXPECT_EQ(fresh.ReadString("big", "v", "").size(), 10u << 20);
    // Everything before the new key is kept as it was.
    EXPECT_EQ(testing::ReadAll(IniPath())->substr(0, garbage.size() - 1),
              garbage.substr(0, garbage.size() - 1));
}

TEST_F(IniFileTest, ValuesWithNulBytesRoundTrip) {
    const std::string value("a\0b\0", 4);
    IniFile ini(IniPath());
    ini.WriteString("s", "k", value);
    EXPECT_EQ(IniFile(IniPath()).ReadString("s", "k", ""), value);
}

TEST_F(IniFileTest, OverlongPathReadsDefaultsAndFailsToWrite) {
    const std::string path = folder.File(std::string(300, 'n') + "/" + std::string(5000, 'p'));
    IniFile ini(path);
    EXPECT_EQ(ini.ReadString("global", "flash", "d"), "d");
    EXPECT_THROW(ini.WriteString("global", "flash", "x"), IniWriteError);
    EXPECT_TRUE(folder.Names().empty());
}

}  // namespace
}  // namespace tholex

namespace tholex {
namespace {

// The writes of a save of the configuration and a side's preset, with the
// shapes of values that move lines around: replaced, appended to a section,
// new sections.
struct KeyWrite {
    const char* section;
    const char* key;
    std::string value;
};

const std::vector<KeyWrite>& SaveWrites() {
    static const std::vector<KeyWrite> writes = {
        {"global", "autoreset", "1"},     {"global", "cas_gagnant", "3"},
        {"global", "temps", "250"},       {"global", "flash", "/p/skinz/flash.bmp"},
        {"O", "maxratio", "5"},           {"O", "avatar", "new.npm"},
        {"#", "mincoup", "-9"},           {"#", "avatar", ""},
        {"new section", "k", " spaced "}, {"GLOBAL", "Temps", "400"},
    };
    return writes;
}

class IniBatchTest : public IniFileTest,
                     public ::testing::WithParamInterface<std::pair<const char*, std::string>> {};

TEST_P(IniBatchTest, GivesTheBytesOfTheSameWritesMadeOneByOne) {
    const std::string& original = GetParam().second;
    const std::string single = PathOf("single.ini");
    const std::string batch = PathOf("batch.ini");
    if (!original.empty()) {
        WriteRaw(single, original);
        WriteRaw(batch, original);
    }
    for (const KeyWrite& w : SaveWrites()) IniFile(single).WriteString(w.section, w.key, w.value);
    IniBatch edit(batch);
    for (const KeyWrite& w : SaveWrites()) edit.WriteString(w.section, w.key, w.value);
    edit.Commit();
    EXPECT_EQ(ReadRaw(batch), ReadRaw(single));
}

// Files whose lines a write rewrites or keeps in unusual ways: line ends of
// both kinds, a byte order mark, no final line end, duplicates, and lines
// that end in CR inside a file of LF line ends (each write takes one away).
INSTANTIATE_TEST_SUITE_P(
    Files, IniBatchTest,
    ::testing::Values(
        std::pair{"Missing", std::string()}, std::pair{"Mixed", std::string(kMixedFile)},
        std::pair{"CrLf", std::string("[global]\r\ntemps=1\r\n\r\n[O]\r\navatar=a.npm\r\n")},
        std::pair{"ByteOrderMark", std::string("\xEF\xBB\xBF[global]\ntemps=1\n")},
        std::pair{"NoFinalLineEnd", std::string("[global]\ntemps=1")},
        std::pair{"MixedLineEnds", std::string("[global]\ntemps=1\r\n; note\r\n[O]\nk=v\n")},
        std::pair{"TrailingCrs", std::string("[global]\nnote=a\r\r\r\n;c\r\r\n[#]\nx\r\r\n")},
        std::pair{"LoneCrFirstLine", std::string("[global]\r\r")},
        std::pair{"Duplicates", std::string("[O]\navatar=1\n[O]\navatar=2\navatar=3\n")},
        std::pair{"CommentsCloseSections",
                  std::string("[global]\ntemps=1\n\n; end of global\n[O]\n\n")}),
    [](const auto& info) { return std::string(info.param.first); });

TEST_F(IniFileTest, ABatchKeepsTheOldValueOfARefusedKeyAndWritesTheOthers) {
    WriteRaw(IniPath(), "[O]\navatar=old.npm\nmaxratio=3\n");
    IniBatch edit(IniPath());
    edit.WriteString("O", "avatar", "bad\rname.npm");
    edit.WriteInteger("O", "maxratio", 7);
    edit.WriteString("#", "avatar", "line\nbreak");
    edit.WriteString("#", "mincoup", "2");
    try {
        edit.Commit();
        FAIL() << "no IniValueError";
    } catch (const IniValueError& error) {
        EXPECT_EQ(error.key(), "avatar");
        EXPECT_EQ(error.value(), "bad\rname.npm");
        EXPECT_EQ(error.path(), IniPath());
        const std::string message = error.what();
        EXPECT_NE(message.find("avatar"), std::string::npos) << message;
        EXPECT_NE(message.find("bad\\rname.npm"), std::string::npos) << message;
        EXPECT_EQ(message.find(IniPath()), std::string::npos) << "names the file: " << message;
    }
    ASSERT_EQ(edit.Refusals().size(), 2u);
    EXPECT_EQ(edit.Refusals()[1].value, "line\nbreak");
    EXPECT_EQ(ReadRaw(IniPath()), "[O]\navatar=old.npm\nmaxratio=7\n[#]\nmincoup=2\n");
}

TEST_F(IniFileTest, ASingleWriteOfABadValueNamesTheKeyAndTheValue) {
    IniFile ini(IniPath());
    try {
        ini.WriteString("O", "avatar", std::string(500, 'v') + "\n");
        FAIL() << "no IniValueError";
    } catch (const IniValueError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("\"avatar\""), std::string::npos) << message;
        EXPECT_LT(message.size(), 200u) << "a long value is cut";
    }
    EXPECT_TRUE(Names().empty());
}

TEST_F(IniFileTest, ABatchThatCannotWriteTheFileLeavesItAndSaysWhy) {
    const std::string old = "[global]\ntemps=1\n";
    WriteRaw(IniPath(), old);
    AtomicFileWriter::SetTestHooks({.failAfterBytes = 4});
    IniBatch edit(IniPath());
    edit.WriteInteger("global", "temps", 2);
    edit.WriteString("global", "bad", "a\nb");
    try {
        edit.Commit();
        FAIL() << "no IniWriteError";
    } catch (const IniValueError&) {
        FAIL() << "the file's failure comes first";
    } catch (const IniWriteError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot write the file " + IniPath() + ": disk full");
    }
    EXPECT_EQ(ReadRaw(IniPath()), old);

    // A file that exists but cannot be read is not replaced either.
    AtomicFileWriter::SetTestHooks({});
    const std::string fifo = PathOf("fifo.ini");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    IniBatch onFifo(fifo);
    onFifo.WriteInteger("global", "temps", 2);
    EXPECT_THROW(onFifo.Commit(), IniWriteError);
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));

    // Nothing accepted: nothing written, not even a new file.
    IniBatch nothing(PathOf("untouched.ini"));
    nothing.Commit();
    EXPECT_FALSE(std::filesystem::exists(PathOf("untouched.ini")));
}

}  // namespace
}  // namespace tholex
