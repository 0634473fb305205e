#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tholex {

// Raised when a write to an .ini file fails; the message names the file.
class IniWriteError : public std::runtime_error {
  public:
    explicit IniWriteError(const std::string& path);
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// An .ini file opened on a path. Sections and keys match case-insensitively;
// lines starting with ';' are comments; LF and CRLF read alike. Reads of a
// missing file, section or key give the default. Each write goes to the file
// at once: it keeps every other line in place and in order, replaces a key's
// value in place, appends a new key at the end of its section and a new
// section at the end of the file, and creates the file but no folder. Values
// are stored as they stand, with no quoting or escaping; a value with a line
// break, or a name that could not be read back, is refused with IniWriteError.
// With duplicate sections or keys the first one counts, for reads and writes.
// The file is read once per object for reads, and again before each write so
// that lines written meanwhile by another object are kept. Each write replaces
// the file atomically: a failed write leaves the previous file as it was.
class IniFile {
  public:
    explicit IniFile(std::string path);

    const std::string& Path() const { return path_; }

    // The stored integer; the default when the value is missing or is not an
    // integer. An integer is decimal with an optional sign and blanks around
    // it ("12", " 12 ", "-5", "+5"), within 32 bits; "12abc", "0x10", "1.5"
    // and values out of range give the default.
    std::int32_t ReadInteger(const std::string& section, const std::string& key,
                             std::int32_t defaultValue) const;
    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& defaultValue) const;

    // Throw IniWriteError when the file cannot be written.
    void WriteInteger(const std::string& section, const std::string& key, std::int32_t value);
    void WriteString(const std::string& section, const std::string& key, const std::string& value);

  private:
    // Reads the file into lines_ (empty when it is missing or unreadable);
    // false only when it exists but cannot be read.
    bool Load() const;
    // Replaces the file atomically with the lines; throws IniWriteError.
    void Store(std::vector<std::string> lines);

    std::string path_;
    mutable bool loaded_ = false;
    mutable std::vector<std::string> lines_;
    mutable std::string lineEnd_ = "\n";
};

}  // namespace tholex
