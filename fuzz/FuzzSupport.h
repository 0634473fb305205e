#pragma once

// Shared support of the fuzz targets: every target works in one private
// folder, made current at start and removed at exit, so that the files it
// writes (and the relative paths the game uses) stay inside it.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "TempFolder.h"

namespace tholex::testing {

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

// Creates the private folder and makes it current, for the rest of the run;
// it is removed at exit. Called once, from LLVMFuzzerInitialize.
inline void EnterWorkFolder() {
    static const CurrentTempFolder folder("fuzz");
}

// Writes the bytes to the file (relative to the work folder), replacing it;
// a failure stops the run.
inline void WriteBytes(const std::string& name, const void* data, std::size_t size) {
    WriteAll(name, std::string_view(static_cast<const char*>(data), size));
}

// The file's content, empty when it cannot be read.
inline std::string ReadBytes(const std::string& name) {
    return ReadAll(name).value_or("");
}

}  // namespace tholex::testing
