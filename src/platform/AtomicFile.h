#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/FileChecks.h"

namespace tholex {

// Replaces a file atomically: the data goes to a hidden temporary file in the
// target's folder, is flushed and synced to disk, and is then renamed over the
// target (and the folder is synced). A reader therefore sees either the whole
// old file or the whole new one, never a mix, and a failure at any step leaves
// the target byte for byte as it was and removes the temporary. The writer
// never creates a folder.
//
// The replacement must not change what the file is, so before it renames:
//  - a symbolic link, dangling or not, is never followed: the save is refused
//    (SymbolicLink) and the link and the file it names stay as they are, so
//    that a link planted in a folder cannot have a file elsewhere replaced
//    or created (a hard link is safe: the rename gives the folder's name a
//    new file and leaves the other name's file as it was);
//  - an existing target must be a regular file that this user may write, as
//    an open for writing would decide, and more: its mode must give its
//    owner the write bit and its owner must be this user, so that root
//    replaces no read-only file and no file of another user;
//  - the new file gets the old one's owner, group and mode; when it cannot
//    (a group this user is not in) the save is refused;
//  - the temporary must fit in the target's folder: a folder this user may
//    not write refuses the save, which is never done in place instead.
// The temporary's name is "." + the target's name (shortened, with a hash of
// the full name, when that is long) + "." + the writer's pid + "." + a random
// tail + ".tmp", within NAME_MAX. Open removes the temporaries of the same
// target whose writer no longer runs (a killed save), and no other file.
//
// Overlapping saves of one file: Commit takes an exclusive lock (flock) on
// the file at the target, after the temporary is complete and flushed, and
// holds it while it checks the target (and RequireTarget's identity) and
// renames; so of two saves of the same loaded file, the second is refused
// (NotTheLoadedFile) whatever the timing. A program that holds a lock on the
// file for long makes the save fail (InUse) rather than wait for ever.
//
// The new file gets the old one's extended attributes, its access control
// list included; where one cannot be set the save still goes ahead, no one
// gets more than the old list allowed, and AttributesFailure says so.
//
// Use: Open, any number of Write, then Commit. Once a step fails every later
// step fails too, and Failure() says why. A writer that is destroyed without a
// successful Commit removes its temporary and leaves the target alone.
class AtomicFileWriter {
  public:
    explicit AtomicFileWriter(std::string targetPath);
    ~AtomicFileWriter();  // discards the temporary when not committed

    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Checks the target and creates the temporary. False when the target may
    // not be replaced or the temporary cannot be created (missing or
    // unwritable folder, empty path, name too long), or when called twice.
    bool Open();

    // Makes Commit refuse (NotTheLoadedFile) unless the file on disk is still
    // the one the caller read: loadedFrom is its identity then, or nullopt for
    // "no file may exist there". Without a call any file is replaced.
    void RequireTarget(std::optional<FileIdentity> loadedFrom);

    // Appends data to the temporary (buffered). False after any failure, and
    // when the writer is not open.
    bool Write(const void* data, std::size_t size);

    // Checks the target again, flushes, syncs and renames the temporary over
    // the target. True only when the target now holds exactly the written
    // data; on false the target is untouched and the temporary is gone. The
    // writer is finished afterwards.
    bool Commit();

    // The errno of the first failure, 0 when none happened yet (or when the
    // failure had none, such as a target that is not a regular file).
    int Error() const { return failure_.error; }
    // The first failure; its fault is None while none happened.
    const FileFailure& Failure() const { return failure_; }
    // After a successful Commit: why an extended attribute or the access
    // control list of the replaced file was not kept (fault None when all were).
    const FileFailure& AttributesFailure() const { return attributesFailure_; }
    // After a successful Commit: the identity of the file now at the target.
    std::optional<FileIdentity> WrittenIdentity() const { return written_; }

    // Test hooks, process-wide, sampled by Open.
    // failAfterBytes: the device accepts that many bytes in total and fails
    // every operation after them (writes beyond them, and the sync), as a full
    // or failing disk would; so a limit equal to the data size fails at sync.
    // exitBeforeRename: the process ends (_exit(0)) after the temporary is
    // complete and synced, right before the rename, to show that a kill
    // between write and rename loses nothing.
    struct TestHooks {
        std::optional<std::size_t> failAfterBytes{};
        bool exitBeforeRename = false;
        // Every extended attribute fails to be set, as on a file system that
        // keeps none for this user.
        bool failAttributeCopy = false;
    };
    static void SetTestHooks(const TestHooks& hooks);  // tests only

  private:
    bool Fail(FileFault fault, int error);
    bool FailSystem(int error);     // the fault chosen by the error number
    bool FailTemporary(int error);  // the temporary could not be made in the folder
    bool CheckTarget();             // fills the target's owner and mode
    bool KeepOwnerAndMode();
    class HeldFile;  // an open descriptor of the target, closed (unlocked) with it
    bool LockTarget(HeldFile& held);
    bool MeetsRequirement(int lockedFd);
    bool SyncAndClose();
    bool RenameIntoPlace();
    bool FlushBuffer();
    bool WriteToDevice(const char* data, std::size_t size);
    void Discard();

    enum class State : unsigned char { Idle, Open, Failed, Done };

    struct TargetState {
        bool exists = false;
        unsigned owner = 0;
        unsigned group = 0;
        unsigned mode = 0;
    };
    struct Requirement {
        bool set = false;
        std::optional<FileIdentity> identity;
    };

    std::string given_;      // the path as the caller gave it, for messages
    std::string target_;     // the path renamed over
    std::string temporary_;  // empty until Open succeeded
    std::string buffer_;
    int fd_ = -1;
    FileFailure failure_;
    FileFailure attributesFailure_;
    TargetState targetState_;
    Requirement requirement_;
    std::optional<FileIdentity> written_;
    std::size_t deviceBytes_ = 0;  // bytes handed to the device so far
    State state_ = State::Idle;
    TestHooks hooks_;
};

// Writes the whole data atomically to path; false on failure (target intact).
bool WriteFileAtomically(const std::string& path, std::string_view data);
// The same, telling why it failed.
bool WriteFileAtomically(const std::string& path, std::string_view data, FileFailure& failure);

}  // namespace tholex
