#pragma once

#include "lightreactions/pair.h"
#include "lightreactions/staging.h"
#include "shell/constants.h"

/// The places at which one chapter of the lesson hands its picture over to the next.
namespace zuve::lightreactions::lesson {

inline constexpr Vector PS_TWO_CLOSE_UP = centre(0, -25);
inline constexpr Vector OXYGEN_ON_OEC = centre(-10, 61);
inline constexpr Pair PROTONS_IN_LUMEN{centre(130, 80), centre(100, 76)};
/// Across the lower half of Q_B's hexagon, which still shows above them, as the pair rides on it when the view widens.
inline constexpr Pair PAIR_ON_QB{centre(38, -97), centre(52, -97)};
/// Stretched so that photosystems and cytochrome b6f stand in it at their own scales.
inline constexpr double MEMBRANE_SCALE = 1.18;
/// Where a proton that has crossed F0 is seen in the stroma before it mixes with it, from the rotor's middle: beyond
/// the stator arm, at the membrane's stroma face, below the head.
inline constexpr Vector CROSSED_PROTON_FROM_ROTOR{44, 0};
/// Where that proton is seen: out in the stroma, clear of the phosphate on the head above it.
inline constexpr Vector CROSSED_PROTON_IN_STROMA = synthase::ROTOR + CROSSED_PROTON_FROM_ROTOR;
/// Beside the stalk, a little lower than the simulation's place, so that a proton leaving F0 stands below the rotor's
/// turning arrow, clear of its head, rather than on it.
inline constexpr Vector OUT_BESIDE_STALK = synthase::BESIDE_STALK + Vector{1, 7};

}  // namespace zuve::lightreactions::lesson
