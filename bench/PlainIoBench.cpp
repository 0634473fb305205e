// What the bytes of some files cost at least, as the measure that the whole
// program's load and save of its experience files are compared with
// (scripts/bench):
//   read FILE...   each file read whole by one read() into fresh memory
//                  (malloc'd, so every page of it is faulted in by the read);
//   write FILE...  each file's bytes (read first, not timed) written by one
//                  write() over FILE.plain, a file of the same size made
//                  beforehand, and synced: a replacement frees the old
//                  blocks as the save's rename does.
// Prints one line: "read_ms=<x>" or "write_ms=<x>", the time of all files.
// Exit status 1 when a file cannot be read or written, 2 for a bad command.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

bool ReadWhole(const char* path, std::vector<char>* keep) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        return false;
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    char* buffer = static_cast<char*>(std::malloc(size + 1));
    std::size_t at = 0;
    while (buffer != nullptr && at < size) {
        const ssize_t got = ::read(fd, buffer + at, size - at);
        if (got <= 0) break;
        at += static_cast<std::size_t>(got);
    }
    ::close(fd);
    const bool ok = buffer != nullptr && at == size;
    if (ok && keep != nullptr) keep->assign(buffer, buffer + size);
    std::free(buffer);
    return ok;
}

bool WriteWhole(const std::string& path, const std::vector<char>& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + at, bytes.size() - at);
        if (put <= 0) break;
        at += static_cast<std::size_t>(put);
    }
    const bool ok = at == bytes.size() && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || (std::strcmp(argv[1], "read") != 0 && std::strcmp(argv[1], "write") != 0)) {
        std::fprintf(stderr, "usage: %s read|write FILE...\n", argv[0]);
        return 2;
    }
    const bool reading = std::strcmp(argv[1], "read") == 0;
    if (reading) {
        const auto start = Clock::now();
        for (int i = 2; i < argc; ++i) {
            if (!ReadWhole(argv[i], nullptr)) return 1;
        }
        std::printf("read_ms=%.1f\n", MillisecondsSince(start));
        return 0;
    }
    std::vector<std::vector<char>> contents(static_cast<std::size_t>(argc - 2));
    for (int i = 2; i < argc; ++i) {
        std::vector<char>& bytes = contents[static_cast<std::size_t>(i - 2)];
        if (!ReadWhole(argv[i], &bytes) || !WriteWhole(std::string(argv[i]) + ".plain", bytes))
            return 1;
    }
    const auto start = Clock::now();
    for (int i = 2; i < argc; ++i) {
        if (!WriteWhole(std::string(argv[i]) + ".plain", contents[static_cast<std::size_t>(i - 2)]))
            return 1;
    }
    std::printf("write_ms=%.1f\n", MillisecondsSince(start));
    for (int i = 2; i < argc; ++i) ::unlink((std::string(argv[i]) + ".plain").c_str());
    return 0;
}
