#pragma once

#include <cstdint>

#include "platform/Assert.h"

namespace tholex {

// The system's one pseudo-random source: the classic linear congruential
// generator. Every random choice of the game draws from a single instance, in
// an order that is part of the behaviour (two faithful builds make the same
// games from the same seed).
class RandomSource {
  public:
    static constexpr int kMax = 32767;

    // Sets the state to seed, then draws once.
    void Seed(std::uint32_t seed) {
        state_ = seed;
        Draw();
    }

    // state := state * 22695477 + 1 (mod 2^32); returns (state >> 16) & 32767.
    int Draw() {
        state_ = state_ * 22695477u + 1u;
        return static_cast<int>((state_ >> 16) & 0x7fffu);
    }

    // A draw mod n. Every caller draws among a fixed number of choices; a
    // count of zero would divide by zero.
    int DrawMod(int n) {
        THOLEX_ASSERT(n > 0);
        return Draw() % n;
    }

    std::uint32_t State() const { return state_; }
    void SetState(std::uint32_t state) { state_ = state; }

  private:
    std::uint32_t state_ = 0;
};

}  // namespace tholex
