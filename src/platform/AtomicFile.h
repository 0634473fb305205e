#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tholex {

// Replaces a file atomically: the data goes to a hidden temporary file in the
// target's folder, is flushed and synced to disk, and is then renamed over the
// target (and the folder is synced). A reader therefore sees either the whole
// old file or the whole new one, never a mix, and a failure at any step leaves
// the target byte for byte as it was and removes the temporary. The writer
// never creates a folder. A target that is a symbolic link is replaced through
// the link (the file it points at is replaced; the link stays). An existing
// target's permission bits are carried over to the new file.
//
// Use: Open, any number of Write, then Commit. Once a step fails every later
// step fails too. A writer that is destroyed without a successful Commit
// removes its temporary and leaves the target alone.
class AtomicFileWriter {
  public:
    explicit AtomicFileWriter(std::string targetPath);
    ~AtomicFileWriter();  // discards the temporary when not committed

    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Creates the temporary. False when it cannot be created (missing or
    // unwritable folder, empty path, name too long) or when called twice.
    bool Open();

    // Appends data to the temporary (buffered). False after any failure, and
    // when the writer is not open.
    bool Write(const void* data, std::size_t size);

    // Flushes, syncs and renames the temporary over the target. True only when
    // the target now holds exactly the written data; on false the target is
    // untouched and the temporary is gone. The writer is finished afterwards.
    bool Commit();

    // The errno of the first failure, 0 when none happened yet.
    int Error() const { return error_; }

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
    };
    static void SetTestHooks(const TestHooks& hooks);  // tests only

  private:
    bool Fail(int error);
    bool FlushBuffer();
    bool WriteToDevice(const char* data, std::size_t size);
    void Discard();

    enum class State : unsigned char { Idle, Open, Failed, Done };

    std::string target_;     // the path renamed over (symlinks resolved at Open)
    std::string temporary_;  // empty until Open succeeded
    std::string buffer_;
    int fd_ = -1;
    int error_ = 0;
    std::size_t deviceBytes_ = 0;  // bytes handed to the device so far
    State state_ = State::Idle;
    TestHooks hooks_;
};

// Writes the whole data atomically to path; false on failure (target intact).
bool WriteFileAtomically(const std::string& path, std::string_view data);

}  // namespace tholex
