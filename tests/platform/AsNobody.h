#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tholex::testing {

// Root ignores permissions, so what a user may not do is tried by a small
// program run as "nobody" through runuser. Where that cannot be done (not
// root, or no runuser) a test says so; under CI it fails, as a permission
// case that was never run must not pass there, and otherwise it is skipped.
inline bool CanRunAsNobody(std::string& why) {
    if (::geteuid() != 0) {
        why = "not running as root: runuser cannot switch to nobody";
        return false;
    }
    if (::access("/usr/sbin/runuser", X_OK) != 0 && ::access("/sbin/runuser", X_OK) != 0) {
        why = "runuser is not installed";
        return false;
    }
    return true;
}

inline bool UnderCi() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::string(ci) == "true";
}

// Fails under CI, skips otherwise. A macro, as GTEST_SKIP returns from the test.
#define THOLEX_REQUIRE_NOBODY()                                                                   \
    do {                                                                                          \
        std::string tholexWhy;                                                                    \
        if (!::tholex::testing::CanRunAsNobody(tholexWhy)) {                                      \
            if (::tholex::testing::UnderCi()) FAIL() << "permission case not run: " << tholexWhy; \
            GTEST_SKIP() << "permission case not run: " << tholexWhy;                             \
        }                                                                                         \
    } while (false)

// Root alone can give files to other users or make device nodes.
#define THOLEX_REQUIRE_ROOT()                                                          \
    do {                                                                               \
        if (::geteuid() != 0) {                                                        \
            if (::tholex::testing::UnderCi()) FAIL() << "root case not run: not root"; \
            GTEST_SKIP() << "root case not run: not root";                             \
        }                                                                              \
    } while (false)

struct ProbeResult {
    int exitCode = -1;
    std::string output;
};

inline std::string Quoted(const std::string& word) {
    std::string quoted = "'";
    for (const char c : word) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

// Runs the program as nobody with the arguments and returns its exit code
// and standard output.
inline ProbeResult RunAsNobody(const std::string& program, const std::vector<std::string>& args) {
    std::string command = "runuser -u nobody -- " + Quoted(program);
    for (const std::string& arg : args) command += " " + Quoted(arg);
    ProbeResult result;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    char chunk[512];
    while (const std::size_t got = std::fread(chunk, 1, sizeof chunk, pipe)) {
        result.output.append(chunk, got);
    }
    const int status = ::pclose(pipe);
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    while (!result.output.empty() && result.output.back() == '\n') result.output.pop_back();
    return result;
}

}  // namespace tholex::testing
