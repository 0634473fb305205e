#include "platform/IniFile.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/Assert.h"
#include "platform/AtomicFile.h"
#include "platform/FileChecks.h"

// File layout understood here:
//   - Lines end in LF or CRLF; a file is rewritten with the line end of its
//     first line (LF for a new file), and always ends with a line end.
//   - After trimming blanks (space, tab, CR), a line is blank, a comment
//     (starts with ';'), a section header ('[' name ']', the name being the
//     trimmed text up to the first ']'; text after it is ignored), a key line
//     (key '=' value, split at the first '='), or anything else, which is kept
//     but carries no meaning. A '[' line without ']' is such a line.
//   - Key lines before the first header belong to no section and are never
//     read or written.
//   - Names match ASCII case-insensitively, after trimming the requested name
//     the same way as the stored one.
//   - With duplicate sections only the first one counts: reads look there,
//     writes change or extend it, later duplicates stay as they are. Within a
//     section the first of duplicate keys counts in the same way.
//   - A UTF-8 byte order mark at the start of the file is kept and skipped.

namespace tholex {
namespace {

// Larger files are not .ini files of ours; reading them would only cost
// memory. They read as empty and are not overwritten.
constexpr std::uint64_t kMaxFileSize = 64 * 1024 * 1024;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

enum class LineKind : unsigned char { Other, Section, Key };

struct ParsedLine {
    LineKind kind = LineKind::Other;
    std::string_view name;       // section or key name, trimmed
    std::string_view value;      // key lines: the trimmed text after the first '='
    std::size_t valueStart = 0;  // key lines: offset in the line where the new value goes
};

ParsedLine Parse(std::string_view line, bool firstLine) {
    std::size_t skipped = 0;
    if (firstLine && line.starts_with(kByteOrderMark)) skipped = kByteOrderMark.size();
    const std::string_view text = Trim(line.substr(skipped));
    ParsedLine parsed;
    if (text.empty() || text.front() == ';') return parsed;
    if (text.front() == '[') {
        const auto close = text.find(']');
        if (close != std::string_view::npos) {
            parsed.kind = LineKind::Section;
            parsed.name = Trim(text.substr(1, close - 1));
        }
        return parsed;
    }
    const auto equals = line.find('=', skipped);
    if (equals == std::string_view::npos) return parsed;
    parsed.kind = LineKind::Key;
    parsed.name = Trim(line.substr(skipped, equals - skipped));
    parsed.value = Trim(line.substr(equals + 1));
    // A value replaced in place keeps the blanks the line had after '='.
    std::size_t start = equals + 1;
    while (start < line.size() && (line[start] == ' ' || line[start] == '\t')) ++start;
    parsed.valueStart = start;
    return parsed;
}

// Where a section sits in the lines: its header and the end of its body (the
// next header or the end of the file).
struct SectionSpan {
    std::size_t header;
    std::size_t end;
};

std::optional<SectionSpan> FindSection(const std::vector<std::string>& lines,
                                       std::string_view section) {
    const std::string_view wanted = Trim(section);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ParsedLine parsed = Parse(lines[i], i == 0);
        if (parsed.kind != LineKind::Section || !SameName(parsed.name, wanted)) continue;
        std::size_t end = i + 1;
        while (end < lines.size() && Parse(lines[end], false).kind != LineKind::Section) ++end;
        return SectionSpan{i, end};
    }
    return std::nullopt;
}

// The index of the first key line named key in the span, if any.
std::optional<std::size_t> FindKey(const std::vector<std::string>& lines, SectionSpan span,
                                   std::string_view key) {
    const std::string_view wanted = Trim(key);
    for (std::size_t i = span.header + 1; i < span.end; ++i) {
        const ParsedLine parsed = Parse(lines[i], false);
        if (parsed.kind == LineKind::Key && SameName(parsed.name, wanted)) return i;
    }
    return std::nullopt;
}

// Decimal integer with an optional sign and blanks around it, within int32.
std::optional<std::int32_t> ParseInteger(std::string_view text) {
    text = Trim(text);
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

enum class ReadOutcome : unsigned char { Read, Missing, Unreadable };

// Reads a regular file whole. A FIFO or device at the path is refused
// without blocking on it.
ReadOutcome ReadWholeFile(const std::string& path, std::string& content) {
    ReadFile read = ReadRegularFile(path, kMaxFileSize);
    content = std::move(read.content);
    if (read.result == ReadResult::Read) return ReadOutcome::Read;
    return read.result == ReadResult::Missing ? ReadOutcome::Missing : ReadOutcome::Unreadable;
}

void SplitLines(const std::string& content, std::vector<std::string>& lines, std::string& lineEnd) {
    lines.clear();
    lineEnd = "\n";
    const auto firstBreak = content.find('\n');
    if (firstBreak != std::string::npos && firstBreak > 0 && content[firstBreak - 1] == '\r') {
        lineEnd = "\r\n";
    }
    std::size_t start = 0;
    while (start < content.size()) {
        auto stop = content.find('\n', start);
        if (stop == std::string::npos) stop = content.size();
        std::size_t length = stop - start;
        if (length > 0 && content[start + length - 1] == '\r') --length;
        lines.emplace_back(content, start, length);
        start = stop + 1;
    }
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != text.npos;
}

// Why a write cannot be stored as it stands, nullopt when it can. A name or
// value that would break the line structure would forge other lines when
// written, and a name that reads back otherwise would never be found again.
std::optional<std::string> RefusalOf(const std::string& section, const std::string& key,
                                     const std::string& value) {
    const std::string_view sectionName = Trim(section);
    if (HasLineBreak(section) || sectionName.find(']') != std::string_view::npos) {
        return "the section name cannot be stored";
    }
    const std::string_view keyName = Trim(key);
    if (HasLineBreak(key) || key.find('=') != std::string::npos || keyName.empty() ||
        keyName.front() == ';' || keyName.front() == '[') {
        return "the key name cannot be stored";
    }
    if (HasLineBreak(value)) return "the value holds a line break";
    return std::nullopt;
}

// Changes the lines as one write of the key changes the file.
void ApplyWrite(std::vector<std::string>& lines, const std::string& section, const std::string& key,
                const std::string& value) {
    const auto span = FindSection(lines, section);
    if (!span) {
        lines.push_back("[" + section + "]");
        lines.push_back(key + "=" + value);
    } else if (const auto line = FindKey(lines, *span, key)) {
        std::string& text = lines[*line];
        text.resize(Parse(text, false).valueStart);
        text += value;
    } else {
        // After the section's last key line, so that blank lines and comments
        // that close the section stay where they are.
        std::size_t insertAt = span->header + 1;
        for (std::size_t i = span->header + 1; i < span->end; ++i) {
            if (Parse(lines[i], false).kind == LineKind::Key) insertAt = i + 1;
        }
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), key + "=" + value);
    }
}

// What the lines and the line end become when they are stored and read back,
// without the bytes going through a file: reading strips one CR from the end
// of every line, which in a file of LF line ends takes away a CR the line
// itself ended with; and a first line ending in CR makes the file read as one
// of CRLF line ends. A batch applies this between its writes so that it gives
// the bytes of the same writes made one by one.
void AsReadBack(std::vector<std::string>& lines, std::string& lineEnd) {
    const bool crlf = lineEnd == "\r\n" || (!lines.empty() && lines.front().ends_with('\r'));
    if (lineEnd == "\n") {
        for (std::string& line : lines) {
            if (line.ends_with('\r')) line.pop_back();
        }
    }
    lineEnd = crlf ? "\r\n" : "\n";
}

// A value as a message shows it: line breaks made visible and a long value
// cut, so that a 50 MB value does not fill the message.
std::string Shown(const std::string& value) {
    constexpr std::size_t kMaxShown = 80;
    std::string shown;
    for (const char c : value) {
        if (shown.size() >= kMaxShown) {
            shown += "...";
            break;
        }
        if (c == '\r') {
            shown += "\\r";
        } else if (c == '\n') {
            shown += "\\n";
        } else {
            shown += c;
        }
    }
    return shown;
}

}  // namespace

IniWriteError::IniWriteError(const std::string& path, const std::string& reason)
    : IniWriteError(path, reason,
                    "Cannot write the file " + path + (reason.empty() ? "" : ": " + reason)) {}

IniWriteError::IniWriteError(const std::string& path, const std::string& reason,
                             const std::string& message)
    : std::runtime_error(message), path_(path), reason_(reason) {}

IniValueError::IniValueError(const std::string& path, const std::string& section,
                             const std::string& key, const std::string& value,
                             const std::string& reason)
    : IniWriteError(path, reason,
                    "Cannot write the value \"" + Shown(value) + "\" of the key \"" + Shown(key) +
                        "\" in section [" + Shown(section) + "]: " + reason),
      section_(section),
      key_(key),
      value_(value) {}

IniFile::IniFile(std::string path) : path_(std::move(path)) {}

bool IniFile::Load() const {
    std::string content;
    const ReadOutcome outcome = ReadWholeFile(path_, content);
    SplitLines(content, lines_, lineEnd_);
    loaded_ = true;
    return outcome != ReadOutcome::Unreadable;
}

std::string IniFile::ReadString(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const {
    if (!loaded_) Load();
    const auto span = FindSection(lines_, section);
    if (!span) return defaultValue;
    const auto line = FindKey(lines_, *span, key);
    if (!line) return defaultValue;
    return std::string(Parse(lines_[*line], false).value);
}

bool IniFile::HasKey(const std::string& section, const std::string& key) const {
    if (!loaded_) Load();
    const auto span = FindSection(lines_, section);
    return span && FindKey(lines_, *span, key);
}

std::int32_t IniFile::ReadInteger(const std::string& section, const std::string& key,
                                  std::int32_t defaultValue) const {
    if (!loaded_) Load();
    const auto span = FindSection(lines_, section);
    if (!span) return defaultValue;
    const auto line = FindKey(lines_, *span, key);
    if (!line) return defaultValue;
    return ParseInteger(Parse(lines_[*line], false).value).value_or(defaultValue);
}

void IniFile::WriteInteger(const std::string& section, const std::string& key, std::int32_t value) {
    WriteString(section, key, std::to_string(value));
}

void IniFile::WriteString(const std::string& section, const std::string& key,
                          const std::string& value) {
    if (const auto refusal = RefusalOf(section, key, value)) {
        throw IniValueError(path_, section, key, value, *refusal);
    }
    // Another object may have written the file since it was read here: start
    // from what is on disk now. A file that exists but cannot be read is not
    // replaced, as its content would be lost.
    if (!Load()) throw IniWriteError(path_, "it cannot be read");

    std::vector<std::string> lines = lines_;
    ApplyWrite(lines, section, key, value);
    Store(std::move(lines));
}

void IniFile::Store(std::vector<std::string> lines) {
    std::size_t size = 0;
    for (const auto& line : lines) size += line.size() + lineEnd_.size();
    std::string content;
    content.reserve(size);
    for (const auto& line : lines) {
        content += line;
        content += lineEnd_;
    }
    FileFailure failure;
    if (!WriteFileAtomically(path_, content, failure)) throw IniWriteError(path_, failure.Reason());
    lines_ = std::move(lines);
}

IniBatch::IniBatch(std::string path) : file_(std::move(path)) {
    readable_ = file_.Load();
}

void IniBatch::WriteInteger(const std::string& section, const std::string& key,
                            std::int32_t value) {
    WriteString(section, key, std::to_string(value));
}

void IniBatch::WriteString(const std::string& section, const std::string& key,
                           const std::string& value) {
    THOLEX_ASSERT(!committed_ && "a batch is written once");
    if (const auto refusal = RefusalOf(section, key, value)) {
        refusals_.push_back(Refusal{section, key, value, *refusal});
        return;
    }
    // The write made one by one would find the file as the previous one left it.
    if (accepted_ > 0) AsReadBack(file_.lines_, file_.lineEnd_);
    ApplyWrite(file_.lines_, section, key, value);
    ++accepted_;
}

bool IniBatch::HasKey(const std::string& section, const std::string& key) const {
    const auto span = FindSection(file_.lines_, section);
    return span && FindKey(file_.lines_, *span, key);
}

void IniBatch::Commit() {
    THOLEX_ASSERT(!committed_ && "a batch is written once");
    committed_ = true;
    if (accepted_ > 0) {
        if (!readable_) throw IniWriteError(file_.Path(), "it cannot be read");
        file_.Store(std::move(file_.lines_));
    }
    if (!refusals_.empty()) {
        const Refusal& first = refusals_.front();
        throw IniValueError(file_.Path(), first.section, first.key, first.value, first.reason);
    }
}

}  // namespace tholex
