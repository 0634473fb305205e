#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace tholex::testing {

// A fresh, empty folder of its own under the system's temporary folder, for
// one test; it is removed with everything in it when the object goes. The
// name is made unique by mkdtemp, so tests running in parallel never share
// a folder, and a folder that cannot be made throws rather than letting a
// test run in some other place. Its path is canonical (links resolved), as
// the system reports the current folder, so that a path the code under test
// builds from the current folder compares equal to one built from Path().
class TempFolder {
  public:
    // label goes into the folder's name, to tell which tests left it behind
    // after a crash.
    explicit TempFolder(std::string_view label = "test");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // The path of a name (or a relative path) inside the folder.
    std::string File(std::string_view relative) const;

    // The names directly in the folder, hidden ones included.
    std::set<std::string> Names() const;

  private:
    std::filesystem::path path_;
};

// Makes a folder current for its lifetime and then restores the folder that
// was current before, even when the test moved elsewhere in between; a
// folder that cannot be entered throws, so that no test runs in the wrong
// place.
class CurrentFolderGuard {
  public:
    explicit CurrentFolderGuard(const std::filesystem::path& folder);
    ~CurrentFolderGuard();
    CurrentFolderGuard(const CurrentFolderGuard&) = delete;
    CurrentFolderGuard& operator=(const CurrentFolderGuard&) = delete;

  private:
    std::filesystem::path previous_;
};

// A fresh temporary folder that is the current folder for its lifetime: for
// code that reads and writes its files relative to where it runs. The
// previous folder is current again before this one is removed.
class CurrentTempFolder : public TempFolder {
  public:
    explicit CurrentTempFolder(std::string_view label = "test")
        : TempFolder(label), current_(Path()) {}

  private:
    CurrentFolderGuard current_;
};

// The whole content of a file, or nothing when it cannot be opened; an empty
// file gives an empty text, which is not the same.
std::optional<std::string> ReadAll(const std::filesystem::path& path);

// Replaces the file's content by exactly these bytes; throws
// std::runtime_error when they cannot all be written, so that a test never
// goes on from a setup it did not get.
void WriteAll(const std::filesystem::path& path, std::string_view bytes);

// WriteAll, after making the folders on the way to the file that are
// missing: for laying out a tree of files in one step.
void WriteAllCreatingFolders(const std::filesystem::path& path, std::string_view bytes);

}  // namespace tholex::testing
