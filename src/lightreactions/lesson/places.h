#pragma once

#include "lightreactions/pair.h"
#include "shell/constants.h"

/// The places at which one chapter of the lesson hands its picture over to the next.
namespace zuve::lightreactions::lesson {

inline constexpr Vector PS_TWO_CLOSE_UP = centre(0, -25);
inline constexpr Vector OXYGEN_ON_OEC = centre(-10, 65);
inline constexpr Pair PROTONS_IN_LUMEN{centre(130, 80), centre(100, 76)};
inline constexpr Pair PAIR_ON_QB{centre(50, -105), centre(40, -105)};

}  // namespace zuve::lightreactions::lesson
