#pragma once

#include <cstdio>
#include <cstdlib>

// The project's own assertion, for internal invariants only: a broken one is
// a fault of the program, never of its input (bad input is refused where it
// is read). It is on whenever NDEBUG is not defined, whatever Qt's own
// switches say, so a build with -UNDEBUG checks every contract.

#ifdef NDEBUG
// The condition is not evaluated, but it still compiles, so that an
// assertion cannot rot in the builds that leave it out.
#define THOLEX_ASSERT(condition) static_cast<void>(sizeof(static_cast<bool>(condition)))
#else
#define THOLEX_ASSERT(condition)  \
    (static_cast<bool>(condition) \
         ? static_cast<void>(0)   \
         : ::tholex::contract::Broken(#condition, __FILE__, __LINE__, __func__))
#endif

namespace tholex::contract {

// Tells the broken condition and where it stands on stderr, then aborts.
// Header only, so that every target, whatever it links, checks its contracts.
[[noreturn]] inline void Broken(const char* condition, const char* file, int line,
                                const char* function) noexcept {
    std::fprintf(stderr, "%s:%d: %s: contract broken: %s\n", file, line, function, condition);
    std::fflush(stderr);
    std::abort();
}

}  // namespace tholex::contract
