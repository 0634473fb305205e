#pragma once

// Shared support of the fuzz targets: every target works in one private
// folder, made current at start and removed at exit, so that the files it
// writes (and the relative paths the game uses) stay inside it.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace tholex::fuzz {

// Stops the run with a crash report when an invariant fails; libFuzzer then
// keeps the input that broke it.
#define THOLEX_FUZZ_CHECK(condition)                                                     \
    do {                                                                                 \
        if (!(condition)) {                                                              \
            std::fprintf(stderr, "invariant failed: %s (%s:%d)\n", #condition, __FILE__, \
                         __LINE__);                                                      \
            std::abort();                                                                \
        }                                                                                \
    } while (false)

inline std::filesystem::path& WorkFolder() {
    static std::filesystem::path folder;
    return folder;
}

inline void RemoveWorkFolder() {
    std::error_code ignored;
    if (!WorkFolder().empty()) std::filesystem::remove_all(WorkFolder(), ignored);
}

// Creates the private folder and makes it current. Called once, from
// LLVMFuzzerInitialize.
inline void EnterWorkFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tholex-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr || ::chdir(pattern.c_str()) != 0) {
        std::perror("tholex fuzz: cannot create the work folder");
        std::exit(1);
    }
    WorkFolder() = pattern;
    std::atexit(RemoveWorkFolder);
}

// Writes the bytes to the file (relative to the work folder), replacing it.
inline void WriteBytes(const std::string& name, const void* data, std::size_t size) {
    std::FILE* file = std::fopen(name.c_str(), "wb");
    if (file == nullptr) {
        std::perror(name.c_str());
        std::abort();
    }
    if (size != 0 && std::fwrite(data, 1, size, file) != size) std::abort();
    std::fclose(file);
}

inline std::string ReadBytes(const std::string& name) {
    std::string content;
    std::FILE* file = std::fopen(name.c_str(), "rb");
    if (file == nullptr) return content;
    char chunk[4096];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) != 0) content.append(chunk, got);
    std::fclose(file);
    return content;
}

}  // namespace tholex::fuzz
