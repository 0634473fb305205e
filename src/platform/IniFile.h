#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace tholex {

// Raised when a write to an .ini file fails; the message names the file and,
// where known, the reason ("Cannot write the file skinz/x/tholex.ini: the
// folder does not exist").
class IniWriteError : public std::runtime_error {
  public:
    explicit IniWriteError(const std::string& path, const std::string& reason = {});
    const std::string& path() const { return path_; }
    const std::string& reason() const { return reason_; }

  protected:
    IniWriteError(const std::string& path, const std::string& reason, const std::string& message);

  private:
    std::string path_;
    std::string reason_;
};

// A write refused for what it would store, not for the file: a value with a
// line break, or a section or key name that could not be read back. The
// message names the key and the value; path() is still the file's.
class IniValueError : public IniWriteError {
  public:
    IniValueError(const std::string& path, const std::string& section, const std::string& key,
                  const std::string& value, const std::string& reason);
    const std::string& section() const { return section_; }
    const std::string& key() const { return key_; }
    const std::string& value() const { return value_; }

  private:
    std::string section_;
    std::string key_;
    std::string value_;
};

// An .ini file opened on a path. Sections and keys match case-insensitively;
// lines starting with ';' are comments; LF and CRLF read alike. Reads of a
// missing file, section or key give the default. Each write goes to the file
// at once: it keeps every other line in place and in order, replaces a key's
// value in place, appends a new key at the end of its section and a new
// section at the end of the file, and creates the file but no folder. Values
// are stored as they stand, with no quoting or escaping; a value with a line
// break, or a name that could not be read back, is refused with IniValueError.
// Several keys written together go through IniBatch (below), which reads and
// writes the file once and gives the same bytes.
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
    // Whether the section holds the key, whatever its value.
    bool HasKey(const std::string& section, const std::string& key) const;

    // Throw IniValueError when the value or a name cannot be stored, and
    // IniWriteError when the file cannot be written.
    void WriteInteger(const std::string& section, const std::string& key, std::int32_t value);
    void WriteString(const std::string& section, const std::string& key, const std::string& value);

  private:
    // Reads the file into lines_ (empty when it is missing or unreadable);
    // false only when it exists but cannot be read.
    bool Load() const;
    // Replaces the file atomically with the lines; throws IniWriteError.
    void Store(std::vector<std::string> lines);

    friend class IniBatch;

    std::string path_;
    mutable bool loaded_ = false;
    mutable std::vector<std::string> lines_;
    mutable std::string lineEnd_ = "\n";
};

// Several writes to one .ini file in one go. The file is read once, when the
// batch is made; each write changes the lines in memory exactly as a single
// IniFile write would change the file, and Commit replaces the file once,
// atomically. The bytes written are those that the same accepted writes, made
// one by one through IniFile, would leave.
//
// A write that IniFile would refuse (a value with a line break, a name that
// could not be read back) is left out: the key keeps its old value and the
// later writes still go in. Commit then writes the file and throws an
// IniValueError naming the first refused key and value.
class IniBatch {
  public:
    explicit IniBatch(std::string path);

    const std::string& Path() const { return file_.Path(); }

    void WriteInteger(const std::string& section, const std::string& key, std::int32_t value);
    void WriteString(const std::string& section, const std::string& key, const std::string& value);

    // Whether the key is in the section, as the file and the writes so far
    // leave it.
    bool HasKey(const std::string& section, const std::string& key) const;

    // A refused write, as kept until Commit.
    struct Refusal {
        std::string section;
        std::string key;
        std::string value;
        std::string reason;
    };
    const std::vector<Refusal>& Refusals() const { return refusals_; }

    // Writes the file when any write was accepted. Throws IniWriteError
    // (naming the file and the reason) when the file cannot be read or
    // written, which leaves it as it was; otherwise IniValueError when a
    // write was refused. The batch is finished afterwards.
    void Commit();

  private:
    IniFile file_;
    bool readable_ = true;
    bool committed_ = false;
    std::size_t accepted_ = 0;
    std::vector<Refusal> refusals_;
};

}  // namespace tholex
