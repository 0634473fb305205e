#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tholex::launcher {

// A fault that stops the start: the play folder cannot be made or written
// (no room, no right). Its text is the whole message.
class LaunchError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What stands at a name in a folder, seen without following a link.
struct Entry {
    enum class Kind : unsigned char { Absent, Link, Regular, Folder, Other };
    Kind kind = Kind::Absent;
    uid_t owner = 0;
    mode_t mode = 0;

    bool Exists() const { return kind != Kind::Absent; }
};

// The play folder as the launcher writes it, whoever prepared it. The folder
// itself and every folder below that the launcher goes into are opened once,
// each relative to its checked parent and without following a link, and
// must belong to the user running the launcher (root included); every name
// the launcher makes or replaces is made in such a folder, under a fresh
// name nobody can guess, created exclusively, and renamed into place. So the
// launcher writes nothing outside the play folder: a link, a file or folder
// of another user, or a file where a folder belongs, is left as it is and
// told once, on one line on stderr.
class PlayFolder {
  public:
    // Opens the folder at path, making it and its missing parents as
    // "mkdir -p" does (the path's own links are the person's choice and are
    // followed, but the folder's last name may be a link only of this user's).
    // Nullopt when the folder is another user's, told; throws when it cannot
    // be made or opened.
    static std::optional<PlayFolder> Open(const std::string& path);

    PlayFolder(PlayFolder&& other) noexcept;
    PlayFolder& operator=(PlayFolder&&) = delete;
    PlayFolder(const PlayFolder&) = delete;
    PlayFolder& operator=(const PlayFolder&) = delete;
    ~PlayFolder();

    // The folder at relative ("skinz/moyen", "" for the play folder itself):
    // its descriptor, or -1 when it is missing and create is false, or when
    // something is in its way (told the first time). Made with its missing
    // parents when create is true.
    int Folder(const std::string& relative, bool create);
    // Whether the folder at relative is in the way (told), as far as known.
    bool Blocked(const std::string& relative) const;

    // What stands at name in the folder fd.
    static Entry At(int fd, const std::string& name);
    // The content of name in fd when it is a regular file of this user's
    // (opened without following a link and without waiting on a FIFO).
    static std::optional<std::string> ReadOwnFile(int fd, const std::string& name);
    // The content of name in fd when it is a regular file, whoever owns it.
    static std::optional<std::string> ReadFile(int fd, const std::string& name);
    // The content of the open file fd when it is a regular file.
    static std::optional<std::string> ReadOpenFile(int fd);
    // Where the link name in fd points.
    static std::optional<std::string> LinkTarget(int fd, const std::string& name);

    // Whether the launcher may replace or remove what stands at name in the
    // folder at relative: nothing, or (when allowed) a regular file or link
    // of this user's. Otherwise it is told and left, and false is returned.
    bool MayReplace(int fd, const std::string& relative, const std::string& name, bool linkAllowed);

    // Puts at name in fd a new link to target, or a new file holding data
    // with mode (less the umask), replacing what is there; relative names
    // the folder for the messages. Throws when it cannot.
    void PlaceLink(int fd, const std::string& relative, const std::string& name,
                   const std::string& target);
    void PlaceFile(int fd, const std::string& relative, const std::string& name,
                   std::string_view data, mode_t mode);
    // Removes name in fd, which MayReplace allowed.
    void Remove(int fd, const std::string& relative, const std::string& name);

    // The folder's descriptor, to start the program in it.
    int Descriptor() const { return fd_; }
    // The path of relative (and name) below the play folder, for messages.
    std::string PathOf(const std::string& relative, const std::string& name = {}) const;
    // Tells on stderr that what stands at the path is left as it is.
    static void Tell(const std::string& path, std::string_view why);

  private:
    PlayFolder(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}

    struct Node {
        int fd = -1;
        bool blocked = false;
    };
    Node OpenChild(int parent, const std::string& relative, const std::string& name, bool create);

    std::string path_;
    int fd_ = -1;
    std::map<std::string, Node> folders_;
};

}  // namespace tholex::launcher
