#pragma once

#include "shell/constants.h"

/// What the questions and their pictures must agree on.
namespace zuve::quiz {

/// The parts of the photosystem II that is taken apart, by their offsets from its base picture.
namespace parts {
inline constexpr Vector OEC{-30, 150};
inline constexpr Vector SPECIAL_PAIR{17, 16};
inline constexpr Vector QA{-30, -100};
inline constexpr Vector QB{50, -100};
inline constexpr Vector PHEOPHYTIN{-15, -40};
}  // namespace parts

/// On screen: the photosystem II with four spots to tap, and the middles of their marks.
namespace spots {
inline constexpr Vector PICTURE = centre(0, 36);
inline constexpr double SCALE = 0.95;
inline constexpr Vector PHEOPHYTIN = centre(-9.1, -15.3);
inline constexpr Vector QA = centre(-21.5, -53.2);
inline constexpr Vector QB = centre(32.5, -53.8);
inline constexpr Vector SPECIAL_PAIR = centre(9.5, 20.9);
}  // namespace spots

/// On screen: the picture of both photosystems, and the slots in it that take their labels.
namespace slots {
inline constexpr Vector PICTURE = centre(-28, 35);
inline constexpr double SCALE = 0.9;
inline constexpr Vector PS_TWO{129.5, 105};
inline constexpr Vector P680{30, 264};
inline constexpr Vector PS_ONE{292, 105};
inline constexpr Vector P700{393, 202};
}  // namespace slots

}  // namespace zuve::quiz
