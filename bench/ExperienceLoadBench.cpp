// Measures loading and saving two experience files of the same size, as the
// game does at start-up and at its quit, against what the disk and the
// kernel cost at least for the same bytes:
//   - load: LoadExperience of both files against one read() of each whole
//     file into a malloc'd buffer (warm cache), the two alternating in
//     every run;
//   - save: SaveExperience of both bases (through the atomic writer) against
//     one write() of the same bytes into a fresh file and its fsync;
//   - memory: the resident bytes per loaded entry (anonymous and file-backed
//     pages alike) once both bases are loaded, and the peak during the load.
// Prints, for each size, the median, the fastest and the slowest of the runs
// of each time and of each run's ratio, then one RESULT line per figure.
//
// The files are written once into the folder and reused by later runs (a
// file is rewritten only when its size is not the expected one).
//
// Usage: tholex_experience_load_bench [--dir FOLDER] [--runs N] [ENTRIES...]
//   ENTRIES defaults to 1000000 7000000, N to 10, FOLDER to a folder under
//   the system's temporary folder.

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BoardRows.h"
#include "learning/ExperienceBase.h"
#include "learning/ExperienceFile.h"
#include "learning/LearningPlayer.h"

namespace tholex {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// A small fast generator: the files only need varied positions.
struct SplitMix {
    std::uint64_t state;
    std::uint64_t operator()() {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
};

// n entries of positions with one to seven moves each, in random order so
// that the entries of one position lie apart as in a base grown by play,
// then the trailing record.
void WriteBaseFile(const std::string& path, std::size_t n, std::uint64_t seed) {
    SplitMix rng{seed};
    std::vector<PositionRecord> entries;
    entries.reserve(n + 1);
    while (entries.size() < n) {
        const PositionRecord position = testing::RandomBoard(rng);
        const int moves = 1 + static_cast<int>(rng() % kColumns);
        for (int c = 0; c < kColumns && entries.size() < n; ++c) {
            if (static_cast<int>(rng() % kColumns) >= moves) continue;
            PositionRecord e = position;
            e.column = c;
            e.plays = 1 + static_cast<std::int32_t>(rng() % 9);
            e.wins = static_cast<std::int32_t>(rng() % static_cast<std::uint64_t>(e.plays + 1));
            e.padding = {0, 0};
            entries.push_back(e);
        }
    }
    for (std::size_t i = n; i > 1; --i) std::swap(entries[i - 1], entries[rng() % i]);
    entries.push_back(ZeroRecord());
    static_assert(sizeof(PositionRecord) == kRecordSize);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(entries.data()),
              static_cast<std::streamsize>(entries.size() * kRecordSize));
}

std::string EnsureFile(const std::filesystem::path& folder, std::size_t n, char which) {
    const std::string path =
        (folder / ("base-" + std::to_string(n) + "-" + which + ".npm")).string();
    std::error_code ec;
    if (std::filesystem::file_size(path, ec) != (n + 1) * kRecordSize) {
        const auto start = Clock::now();
        WriteBaseFile(path, n, n * 2 + static_cast<std::uint64_t>(which));
        std::printf("  wrote %s in %.2f s\n", path.c_str(), Seconds(start));
    }
    return path;
}

// One read() of the whole file into a fresh malloc'd buffer: what the bytes
// cost to bring into the process, faults of the fresh memory included.
std::size_t PlainRead(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    struct stat info {};
    ::fstat(fd, &info);
    const auto size = static_cast<std::size_t>(info.st_size);
    char* buffer = static_cast<char*>(std::malloc(size + 1));
    std::size_t at = 0;
    while (buffer != nullptr && at < size) {
        const ssize_t got = ::read(fd, buffer + at, size - at);
        if (got <= 0) break;
        at += static_cast<std::size_t>(got);
    }
    volatile char keep = buffer != nullptr && size > 0 ? buffer[size / 2] : 0;
    (void)keep;
    std::free(buffer);
    ::close(fd);
    return at;
}

// The other way to bring the bytes in, for comparison: a private map of the
// whole file, faulted in at once.
void MapFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat info {};
    ::fstat(fd, &info);
    const auto size = static_cast<std::size_t>(info.st_size);
    void* p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (p != MAP_FAILED) {
        volatile char keep = static_cast<const char*>(p)[size / 2];
        (void)keep;
        ::munmap(p, size);
    }
    ::close(fd);
}

// One write() of the bytes into a fresh file and its sync.
void PlainWrite(const std::string& path, const std::vector<char>& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + at, bytes.size() - at);
        if (put <= 0) break;
        at += static_cast<std::size_t>(put);
    }
    ::fsync(fd);
    ::close(fd);
}

std::vector<char> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A field of /proc/self/status or smaps_rollup, in bytes.
std::uint64_t ProcKilobytes(const char* file, const char* field) {
    std::ifstream in(file);
    std::string line;
    const std::size_t length = std::strlen(field);
    while (std::getline(in, line)) {
        if (line.compare(0, length, field) == 0) return std::stoull(line.substr(length)) * 1024;
    }
    return 0;
}

// Resident memory of the process: anonymous and file-backed pages alike.
std::uint64_t Resident() {
    return ProcKilobytes("/proc/self/smaps_rollup", "Rss:");
}

// Starts a new measure of the peak resident memory.
void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

std::uint64_t Peak() {
    return ProcKilobytes("/proc/self/status", "VmHWM:");
}

struct Spread {
    double median = 0, min = 0, max = 0;
};

Spread SpreadOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {median, v.front(), v.back()};
}

void PrintSpread(const char* what, const Spread& s, const char* unit, double scale) {
    std::printf("  %-22s median %8.3f   min %8.3f   max %8.3f %s\n", what, s.median * scale,
                s.min * scale, s.max * scale, unit);
}

void Measure(std::size_t n, const std::filesystem::path& folder, int runs) {
    std::printf("2 x %zu entries\n", n);
    const std::string a = EnsureFile(folder, n, 'a');
    const std::string b = EnsureFile(folder, n, 'b');
    const std::string savedA = (folder / "saved-a.npm").string();
    const std::string savedB = (folder / "saved-b.npm").string();
    const std::string plainA = (folder / "plain-a.npm").string();
    const std::string plainB = (folder / "plain-b.npm").string();

    // Warm the cache.
    PlainRead(a);
    PlainRead(b);

    std::vector<double> read, map, load, loadRatio, write, save, saveRatio, perEntry, peakPerEntry;
    LearningPlayer sideA{}, sideB{};
    InitPlayer(sideA, kMachineToken, kPersonToken, a);
    InitPlayer(sideB, kPersonToken, kMachineToken, b);
    const std::vector<char> bytesA = FileBytes(a);
    const std::vector<char> bytesB = FileBytes(b);
    for (int run = 0; run < runs; ++run) {
        sideA.experience.Clear();
        sideB.experience.Clear();
        const std::uint64_t before = Resident();

        auto start = Clock::now();
        PlainRead(a);
        PlainRead(b);
        read.push_back(Seconds(start));

        start = Clock::now();
        MapFile(a);
        MapFile(b);
        map.push_back(Seconds(start));

        ResetPeak();
        const std::uint64_t peakBase = Resident();
        start = Clock::now();
        LoadExperience(sideA);
        LoadExperience(sideB);
        load.push_back(Seconds(start));
        const double entries = static_cast<double>(ExperienceCount(sideA)) +
                               static_cast<double>(ExperienceCount(sideB));
        if (ExperienceCount(sideA) != static_cast<std::int32_t>(n) ||
            ExperienceCount(sideB) != static_cast<std::int32_t>(n)) {
            std::printf("  load failed: %d and %d entries\n", ExperienceCount(sideA),
                        ExperienceCount(sideB));
            return;
        }
        perEntry.push_back(static_cast<double>(Resident() - before) / entries);
        peakPerEntry.push_back(static_cast<double>(Peak() - peakBase) / entries);
        loadRatio.push_back(load.back() / read.back());

        start = Clock::now();
        PlainWrite(plainA, bytesA);
        PlainWrite(plainB, bytesB);
        write.push_back(Seconds(start));
        start = Clock::now();
        SaveExperience(sideA, savedA);
        SaveExperience(sideB, savedB);
        save.push_back(Seconds(start));
        saveRatio.push_back(save.back() / write.back());
    }
    if (FileBytes(savedA) != bytesA || FileBytes(savedB) != bytesB) {
        std::printf("  the saved files differ from the loaded ones\n");
    }
    for (const auto& p : {savedA, savedB, plainA, plainB}) std::filesystem::remove(p);

    const Spread r = SpreadOf(read), l = SpreadOf(load), lr = SpreadOf(loadRatio);
    const Spread w = SpreadOf(write), s = SpreadOf(save), sr = SpreadOf(saveRatio);
    const Spread m = SpreadOf(perEntry), pm = SpreadOf(peakPerEntry);
    PrintSpread("plain read", r, "ms", 1e3);
    PrintSpread("memory map (populated)", SpreadOf(map), "ms", 1e3);
    PrintSpread("load", l, "ms", 1e3);
    PrintSpread("load / read", lr, "", 1);
    std::printf("  slowest load / median read %.2f\n", l.max / r.median);
    PrintSpread("plain write + sync", w, "ms", 1e3);
    PrintSpread("save", s, "ms", 1e3);
    PrintSpread("save / write", sr, "", 1);
    PrintSpread("resident bytes/entry", m, "", 1);
    PrintSpread("peak bytes/entry", pm, "", 1);
    std::printf(
        "RESULT load entries=%zu runs=%d read_ms=%.1f load_ms=%.1f ratio_median=%.2f "
        "ratio_min=%.2f ratio_max=%.2f slowest_over_median_read=%.2f\n",
        n, runs, r.median * 1e3, l.median * 1e3, lr.median, lr.min, lr.max, l.max / r.median);
    std::printf(
        "RESULT save entries=%zu runs=%d write_ms=%.1f save_ms=%.1f ratio_median=%.2f "
        "ratio_min=%.2f ratio_max=%.2f\n",
        n, runs, w.median * 1e3, s.median * 1e3, sr.median, sr.min, sr.max);
    std::printf(
        "RESULT memory entries=%zu resident_bytes_per_entry=%.1f peak_bytes_per_entry=%.1f\n\n", n,
        m.median, pm.median);
    std::fflush(stdout);
}

}  // namespace
}  // namespace tholex

int main(int argc, char** argv) {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "tholex-load-bench";
    std::vector<std::size_t> sizes;
    int runs = 10;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--dir" && i + 1 < argc) {
            folder = argv[++i];
        } else if (arg == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (!arg.empty() && arg.find_first_not_of("0123456789") == std::string::npos) {
            sizes.push_back(std::stoull(arg));
        } else {
            std::fprintf(stderr, "usage: %s [--dir FOLDER] [--runs N] [ENTRIES...]\n", argv[0]);
            return 2;
        }
    }
    if (sizes.empty()) sizes = {1000000, 7000000};
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (std::size_t n : sizes) tholex::Measure(n, folder, runs);
    return 0;
}
