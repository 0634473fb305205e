// The launcher's checks give what the system's tools gave the earlier
// launchers (sha256sum, "cksum < file", the sed rule that drops the quit's
// picture paths), byte for byte: the notes and the list of shipped presets
// they left are read against them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Sums.h"

namespace tholex::launcher {
namespace {

struct SumCase {
    const char* name;
    std::string data;
    const char* sha256;  // as sha256sum prints it
    const char* cksum;   // as "cksum <" prints it
};
void PrintTo(const SumCase& sumCase, std::ostream* out) {
    *out << sumCase.name;
}

std::string Printable1000() {
    std::string text;
    for (int i = 0; i < 1000; ++i) text += static_cast<char>(33 + i % 90);
    return text;
}

class SumsTest : public ::testing::TestWithParam<SumCase> {};

TEST_P(SumsTest, GiveWhatTheToolsPrint) {
    EXPECT_EQ(Sha256Hex(GetParam().data), GetParam().sha256);
    Cksum whole;
    whole.Add(GetParam().data);
    EXPECT_EQ(whole.Text(), GetParam().cksum);
    // Fed in pieces, as a file is read.
    Cksum pieces;
    for (std::size_t at = 0; at < GetParam().data.size(); at += 7)
        pieces.Add(std::string_view(GetParam().data).substr(at, 7));
    EXPECT_EQ(pieces.Text(), GetParam().cksum);
}

INSTANTIATE_TEST_SUITE_P(
    Data, SumsTest,
    ::testing::Values(
        SumCase{"Empty", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855",
                "4294967295 0"},
        SumCase{"Abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
                "1219131554 3"},
        // 56 bytes: the length no longer fits the first block.
        SumCase{"TwoBlockTail", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1",
                "2547199108 56"},
        SumCase{"ManyBlocks", Printable1000(),
                "49cae05a9bb3e47cbf7ef5b1ed9a41f676e85906e868fa6ad89ca9fc34afbcae",
                "1616232404 1000"},
        SumCase{"HighBytes", std::string("\0\xff\n", 3),
                "712450d3c4a79eea9509e75dc1dacdeff58034df538536cfae2da882bd8a0c50",
                "1865030918 3"}),
    [](const auto& info) { return std::string(info.param.name); });

struct PresetCase {
    const char* name;
    const char* preset;
    const char* kept;  // as sed -E '/^\[global\]\r?$/,/^\[/{/^(flash|...)=/d;}' gives it
};
void PrintTo(const PresetCase& presetCase, std::ostream* out) {
    *out << presetCase.name;
}

class PicturePathsTest : public ::testing::TestWithParam<PresetCase> {};

TEST_P(PicturePathsTest, AreDroppedAsTheSedRuleDropsThem) {
    EXPECT_EQ(WithoutPicturePaths(GetParam().preset), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Presets, PicturePathsTest,
    ::testing::Values(PresetCase{"OnlyInGlobal",
                                 "[global]\nflash=a\ntemps=1\ngrille=b\n[O]\nflash=c\n",
                                 "[global]\ntemps=1\n[O]\nflash=c\n"},
                      // The line that ends the section ends the range, even a second
                      // [global]: what follows it is kept.
                      PresetCase{"CarriageReturnAndSecondGlobal",
                                 "[global]\r\njeton_joueur=x\r\n[global]\nflash=y\n[O]\nflash=z",
                                 "[global]\r\n[global]\nflash=y\n[O]\nflash=z"},
                      PresetCase{"LastLineWithoutNewline", "flash=a\n[global]\njeton_ordinateur=q",
                                 "flash=a\n[global]\n"},
                      PresetCase{"NotQuiteGlobal", "[global] \nflash=a\n", "[global] \nflash=a\n"},
                      PresetCase{"KeyPrefixOnly", "[global]\nflashy=1\njeton=2\ngrille=\n",
                                 "[global]\nflashy=1\njeton=2\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tholex::launcher
