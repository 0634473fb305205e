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
// are stored as they stand, with no quoting or escaping.
class IniFile {
public:
    explicit IniFile(std::string path);

    const std::string& Path() const { return path_; }

    // The stored integer; the default when the value is missing or is not an
    // integer (surrounding blanks allowed).
    std::int32_t ReadInteger(const std::string& section, const std::string& key,
                             std::int32_t defaultValue) const;
    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& defaultValue) const;

    // Throw IniWriteError when the file cannot be written.
    void WriteInteger(const std::string& section, const std::string& key, std::int32_t value);
    void WriteString(const std::string& section, const std::string& key, const std::string& value);

private:
    void Load() const;
    void Store();

    std::string path_;
    mutable bool loaded_ = false;
    mutable std::vector<std::string> lines_;
    mutable std::string lineEnd_ = "\n";
};

}  // namespace tholex
