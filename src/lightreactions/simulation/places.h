#pragma once

#include "lightreactions/pair.h"
#include "shell/constants.h"

/// The places at which one chapter of the simulation hands its picture over to the next.
namespace zuve::lightreactions::simulation {

/// Of either photosystem, in the close-ups that share their pigments' places.
inline constexpr Vector REACTION_CENTRE = centre(18, 14);
inline constexpr Vector ENERGY_TRAP = centre(16, 12);
inline constexpr Pair EXCITED_PAIR{centre(30, 2), centre(40, 10)};

/// Far enough apart for neither to hide the other.
constexpr Pair sideBySide(Vector place) {
    return Pair{c(-7, 0), c(7, 0)} + place;
}

inline constexpr Pair PAIR_ON_QB = sideBySide(centre(46, -82));

inline constexpr Vector STROMA_BY_PS_ONE = centre(170, -34);
inline constexpr Vector LUMEN_BY_PS_ONE = centre(170, 43);

inline constexpr Vector FERREDOXIN_DOCK = centre(17, -110);
inline constexpr Pair PAIR_ON_FERREDOXIN{centre(0, -100), centre(20, -100)};

inline constexpr Pair CYCLING_PAIR_ON_FERREDOXIN{centre(-4, -116), centre(25, -112)};

}  // namespace zuve::lightreactions::simulation
