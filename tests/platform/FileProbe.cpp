// Does one file operation of the platform layer and prints its outcome, so
// that a test can run it as an unprivileged user.
//   file_probe write PATH TEXT   prints "ok" or the reason of the refusal
//   file_probe check PATH        prints "loadable", "missing" or the reason
//   file_probe lock FOLDER       prints "locked", "busy" or the reason
//   file_probe hold PATH         opens the file read-only and flocks it, as
//                                any user could try with a lock file: prints
//                                "held", "busy" or "cannot open"
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/AtomicFile.h"
#include "platform/FileChecks.h"
#include "platform/FolderLock.h"

int main(int argc, char** argv) {
    using namespace tholex;
    if (argc == 4 && std::strcmp(argv[1], "write") == 0) {
        FileFailure failure;
        if (WriteFileAtomically(argv[2], argv[3], failure)) {
            std::puts("ok");
            return 0;
        }
        std::puts(failure.Reason().c_str());
        return 1;
    }
    if (argc == 3 && std::strcmp(argv[1], "check") == 0) {
        const LoadCheck check = CheckLoadable(argv[2], 1 << 20);
        switch (check.verdict) {
            case LoadCheck::Verdict::Loadable:
                std::puts("loadable");
                return 0;
            case LoadCheck::Verdict::Missing:
                std::puts("missing");
                return 0;
            case LoadCheck::Verdict::Refused:
                std::puts(check.failure.Reason().c_str());
                return 1;
        }
    }
    if (argc == 3 && std::strcmp(argv[1], "lock") == 0) {
        const FolderLockAttempt attempt = TryLockFolder(argv[2]);
        switch (attempt.outcome) {
            case FolderLockAttempt::Outcome::Acquired:
                std::puts("locked");
                return 0;
            case FolderLockAttempt::Outcome::Busy:
                std::puts("busy");
                return 1;
            case FolderLockAttempt::Outcome::Failed:
                std::puts(attempt.failure.Reason().c_str());
                return 1;
        }
    }
    if (argc == 3 && std::strcmp(argv[1], "hold") == 0) {
        const int fd = ::open(argv[2], O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            std::puts("cannot open");
            return 1;
        }
        const bool held = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        std::puts(held ? "held" : "busy");
        ::close(fd);
        return held ? 0 : 1;
    }
    std::fputs("usage: file_probe write PATH TEXT | check PATH | lock FOLDER | hold PATH\n",
               stderr);
    return 2;
}
