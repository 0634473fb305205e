// Fuzzes the .ini reader and writer: reads of names taken from the file and
// from the input, then one string write and one integer write. A write either
// fails and leaves the file byte for byte as it was, or succeeds, reads back
// what was written, and leaves every other key's value as it was.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "platform/IniFile.h"

using namespace tholex;

namespace {

constexpr const char* kFile = "fuzz.ini";
constexpr const char* kMissing = "\x01missing\x01";

std::string_view Trimmed(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

bool SameName(std::string_view a, std::string_view b) {
    a = Trimmed(a);
    b = Trimmed(b);
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

struct Name {
    std::string section;
    std::string key;
};

// A few section and key names as they appear in the file: the reads below
// then look at keys that exist, not only at missing ones.
std::vector<Name> NamesIn(const std::string& content) {
    std::vector<Name> names;
    std::string section;
    std::size_t start = 0;
    while (start < content.size() && names.size() < 24) {
        std::size_t stop = content.find('\n', start);
        if (stop == std::string::npos) stop = content.size();
        const std::string_view line =
            Trimmed(std::string_view(content).substr(start, stop - start));
        if (!line.empty() && line.front() == '[') {
            section = std::string(line.substr(1, line.find(']') - 1));
        } else if (const auto equals = line.find('='); equals != std::string_view::npos) {
            names.push_back({section, std::string(line.substr(0, equals))});
        }
        start = stop + 1;
    }
    return names;
}

std::vector<std::string> ReadAll(const std::vector<Name>& names) {
    const IniFile ini(kFile);
    std::vector<std::string> values;
    for (const Name& n : names) values.push_back(ini.ReadString(n.section, n.key, kMissing));
    return values;
}

// One write; on success the written pair reads back as checked by readBack,
// and every other name keeps its value.
template <class Write, class ReadBack>
void CheckWrite(std::vector<Name> names, const Name& target, Write&& write, ReadBack&& readBack) {
    const std::string before = testing::ReadBytes(kFile);
    const std::vector<std::string> valuesBefore = ReadAll(names);
    IniFile ini(kFile);
    try {
        write(ini);
    } catch (const IniWriteError& error) {
        THOLEX_FUZZ_CHECK(error.path() == kFile);
        THOLEX_FUZZ_CHECK(testing::ReadBytes(kFile) == before);
        return;
    }
    readBack(IniFile(kFile));
    const std::vector<std::string> valuesAfter = ReadAll(names);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (SameName(names[i].section, target.section) && SameName(names[i].key, target.key))
            continue;
        THOLEX_FUZZ_CHECK(valuesAfter[i] == valuesBefore[i]);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    testing::EnterWorkFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const Name target{input.ConsumeRandomLengthString(40), input.ConsumeRandomLengthString(40)};
    const std::string value = input.ConsumeRandomLengthString(200);
    const std::int32_t number = input.ConsumeIntegral<std::int32_t>();
    const std::string content = input.ConsumeRemainingBytesAsString();
    testing::WriteBytes(kFile, content.data(), content.size());

    std::vector<Name> names = NamesIn(content);
    names.push_back(target);
    {
        const IniFile ini(kFile);
        for (const Name& n : names) {
            (void)ini.ReadString(n.section, n.key, "");
            (void)ini.ReadInteger(n.section, n.key, -1);
        }
    }

    CheckWrite(
        names, target, [&](IniFile& ini) { ini.WriteString(target.section, target.key, value); },
        [&](const IniFile& ini) {
            THOLEX_FUZZ_CHECK(ini.ReadString(target.section, target.key, kMissing) ==
                              Trimmed(value));
        });
    const Name numbered{target.section, target.key + "n"};
    names.push_back(numbered);
    CheckWrite(
        names, numbered,
        [&](IniFile& ini) { ini.WriteInteger(numbered.section, numbered.key, number); },
        [&](const IniFile& ini) {
            THOLEX_FUZZ_CHECK(ini.ReadInteger(numbered.section, numbered.key, number ^ 1) ==
                              number);
        });
    return 0;
}
