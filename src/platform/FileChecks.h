#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tholex {

// Why a file could not be written or loaded. Each fault has a short reason
// text (FileFailure::Reason) that a message can put after the file's name.
enum class FileFault : std::uint8_t {
    None,
    ReadOnly,            // "read-only": this user may not write the file
    Unreadable,          // "cannot be read": this user may not read the file
    NotRegularFile,      // "not a regular file": a folder, device, pipe or socket
    NoTemporary,         // "no room for a temporary in the folder"
    FolderNotWritable,   // "not allowed to write in the folder": the folder's permissions
    FolderUnchangeable,  // "the folder may not be changed (immutable or append-only)"
    DiskFull,            // "disk full" (also a full quota)
    OwnerNotKept,        // "its owner, group or mode cannot be kept"
    MissingFolder,       // "the folder does not exist"
    TooBig,              // "too big"
    NotTheLoadedFile,    // "not the file that was loaded": replaced since it was read
    NotExperienceFile,   // "not an experience file": holds something else, never replaced
    NotBookFile,         // "not an opening book": read whole, but damaged or something else
    ForeignOwner,        // "owned by another user": only its owner's program replaces it
    SymbolicLink,        // "a symbolic link": where a link must not be followed
    ManyLinks,           // "more than one link": another name would be changed with it
    OutsideFolder,       // "outside the play folder, where only an experience file of this
                         // user is replaced": a name a preset gave
    InUse,               // "in use by another program": it holds a lock on the file
    AttributesNotKept,   // "its access control list or extended attributes were not kept"
    System,              // anything else: the text of the system's error number
};

// A failed file operation: the path as the caller gave it, the fault, and
// the system's error number where there was one (0 otherwise).
struct FileFailure {
    std::string path;
    FileFault fault = FileFault::None;
    int error = 0;

    bool Failed() const { return fault != FileFault::None; }
    // The reason alone, e.g. "read-only" or "No such file or directory".
    std::string Reason() const;
    // The path and the reason, e.g. "/home/a/new.npm: read-only".
    std::string Describe() const;
};

// What tells one file on disk from another: a caller keeps the identity of
// the file it loaded from and compares it with the one on disk before it
// saves over it. A file replaced by another program (a new inode) or
// rewritten in place (a new size or modification time) compares unequal.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;  // since the epoch

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The identity of the file at the path (links followed), nullopt when there
// is none or it cannot be looked at.
std::optional<FileIdentity> IdentityOf(const std::string& path);
// The identity of an open file.
std::optional<FileIdentity> IdentityOf(int fd);

// Whether a file of that owner is this user's own: only its owner's program
// writes it, whoever runs this one (root included).
bool OwnedByThisUser(unsigned owner);

// Whether what stands at a path, as lstat sees it (mode), is a file that may
// be written in its own place: a symbolic link is never written through, as
// it would change a file elsewhere (another folder, or another of the play
// folder's files), and anything but a regular file is no file to write.
// None when it may; SymbolicLink or NotRegularFile otherwise.
FileFault WritableKind(unsigned mode);

// Whether the mode and owner of a file let this user's program replace it,
// whoever runs it: a file without its owner's write bit is read-only even to
// root, and a file of another user is left to that user (root included). None
// when they do; ReadOnly or ForeignOwner otherwise.
FileFault ReplaceableByMode(unsigned mode, unsigned owner);

// The folder that holds path: "." for a bare name, "/" for a file at the root.
std::string FolderOf(const std::string& path);

// Whether the file at path lies in the play folder (the current directory)
// or a folder below it, links in its folders resolved: where a name given by
// a file of the folder may make a new file. False when the folder that holds
// it cannot be resolved.
bool InPlayFolder(const std::string& path);

// Whether the folder that holds path is still there: a play folder deleted
// while a program works in it is still the current directory, but holds
// nothing and takes nothing.
bool FolderOfPathExists(const std::string& path);

// A file opened for reading by OpenRegularFileForReading.
struct OpenedFile {
    int fd = -1;              // the descriptor, for the caller to close; -1 when not opened
    int error = 0;            // the open's error number when it failed, 0 otherwise
    bool notRegular = false;  // it opened, but is a folder, FIFO, device or socket (or
                              // could not be looked at)
    bool folder = false;      // of those, a folder
    unsigned mode = 0;        // the file's type and mode, as fstat saw it (0: not looked at)
    std::int64_t size = 0;    // the size of a regular file

    bool Opened() const { return fd >= 0; }
};

// Opens the file at the path (links followed) for reading without waiting
// on it, and keeps it only when it is a regular file: an ordinary open of a
// FIFO put where a file belongs waits for a writer for ever, and a device or
// a folder is no file to read. Every reader of the play folder's files and
// of the book opens through it.
OpenedFile OpenRegularFileForReading(const std::string& path);

// What ReadRegularFile met.
enum class ReadResult : std::uint8_t {
    Read,        // content holds the whole file
    Missing,     // nothing at the path
    CannotOpen,  // it could not be opened (error says why)
    NotRegular,  // a folder, FIFO, device or socket; folder tells a folder
    TooLarge,    // more than maxBytes
    ReadError,   // a read failed
};
struct ReadFile {
    ReadResult result = ReadResult::Missing;
    std::string content;  // empty unless Read
    int error = 0;        // the system's error number of CannotOpen or ReadError
    bool folder = false;  // for NotRegular
    unsigned mode = 0;    // for NotRegular: what it is (see KindOf)
};

// What a file that is not a regular file is, by its mode, for a message: "a
// folder", "a FIFO", "a device", "a socket", "a symbolic link"; "a regular
// file" for one, and "not a regular file" when the mode tells nothing.
std::string KindOf(unsigned mode);

// Reads a regular file whole, opened as OpenRegularFileForReading opens it,
// and no more than maxBytes of it (a file that grows beyond them while it is
// read is TooLarge too).
ReadFile ReadRegularFile(const std::string& path, std::uint64_t maxBytes);

// Whether a file may be loaded as a file that is later saved back in place:
// it must be a regular file, not a symbolic link (see WritableKind), that
// this user may read and write (as an open for update requires, and as its
// mode and owner allow, see ReplaceableByMode) and not exceed maxBytes.
struct LoadCheck {
    enum class Verdict : std::uint8_t {
        Loadable,  // identity is set
        Missing,   // nothing at the path
        Refused,   // failure says why
    };
    Verdict verdict = Verdict::Missing;
    FileFailure failure;
    FileIdentity identity;
};
LoadCheck CheckLoadable(const std::string& path, std::uint64_t maxBytes);

}  // namespace tholex
