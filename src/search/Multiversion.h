#pragma once

// The search counts bits at every position it visits, and the baseline of
// x86-64 that distributions build for has no instruction for it: there
// std::popcount becomes a call into the compiler's runtime. A function marked
// THOLEX_POPCOUNT_CLONES is compiled twice, with the instruction and without,
// and the loader picks the one the processor can run (GCC's function
// multiversioning; a recursive call stays within its own version). Elsewhere
// (other processors, other compilers) it is one ordinary function.

#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__linux__)
#define THOLEX_POPCOUNT_CLONES __attribute__((target_clones("popcnt", "default")))
#else
#define THOLEX_POPCOUNT_CLONES
#endif

// A helper of such a function that must be compiled into each version: a
// call out of it would reach the helper's one version, without the
// instruction.
#if defined(__GNUC__)
#define THOLEX_ALWAYS_INLINE [[gnu::always_inline]] inline
#else
#define THOLEX_ALWAYS_INLINE inline
#endif
