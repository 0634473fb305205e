#pragma once

#include <array>
#include <cstdint>

#include "learning/LearningPlayer.h"

namespace tholex::testing {

// A side's nine options in the order SetParameters takes them.
using Nine = std::array<std::int32_t, 9>;

// The side's fields read by their names, in that order: the oracle for which
// value went where, so that two options exchanged both ways still show.
inline Nine FieldsOf(const LearningPlayer& side) {
    const PlayerParameters& p = side.parameters;
    return {p.maxratio,      p.mincoup,          p.improvisation, p.filtrechoix, p.massacre,
            p.apprentissage, p.anti_enemi_lines, p.antiperdant,   p.auxiliaire};
}

inline void SetFields(LearningPlayer& side, const Nine& v) {
    PlayerParameters& p = side.parameters;
    p.maxratio = v[0];
    p.mincoup = v[1];
    p.improvisation = v[2];
    p.filtrechoix = v[3];
    p.massacre = v[4];
    p.apprentissage = v[5];
    p.anti_enemi_lines = v[6];
    p.antiperdant = v[7];
    p.auxiliaire = v[8];
}

}  // namespace tholex::testing
