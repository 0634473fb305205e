#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tholex::launcher {

// The checks by which the launcher recognises what it shipped, computed as
// the earlier launchers computed them with the system's tools, so that the
// notes and lists they left keep their meaning.

// The SHA-256 of data, as 64 lower-case hexadecimal digits (sha256sum).
std::string Sha256Hex(std::string_view data);

// The POSIX checksum of a file's bytes, fed in pieces, and its text as
// "cksum < file" prints it: "<crc> <length>".
class Cksum {
  public:
    void Add(std::string_view bytes);
    std::string Text() const;

  private:
    std::uint32_t crc_ = 0;
    std::uint64_t length_ = 0;
};

// A preset without the picture paths the game writes into its [global]
// section at every quit (flash=, grille=, jeton_ordinateur=, jeton_joueur=):
// those lines are dropped from a "[global]" line (a carriage return before
// the end allowed) up to and including the next line that opens a section.
// Every other byte stays, the last line's missing newline included.
std::string WithoutPicturePaths(std::string_view preset);

// The text as "$(cat file)" gives it: without its trailing newlines.
std::string_view WithoutTrailingNewlines(std::string_view text);

}  // namespace tholex::launcher
