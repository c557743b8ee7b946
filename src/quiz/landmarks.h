#pragma once

#include "shell/constants.h"

/// What the questions and their pictures must agree on.
namespace zuve::quiz {

/// The parts of the photosystem II that is taken apart, by their offsets from its base picture.
namespace parts {
inline constexpr Vector OEC{-30, 150};
/// The complex and the halo that marks it once it is chosen: its picture reaches further, beneath the protein.
inline constexpr Size OEC_BOX{115, 71};
inline constexpr Vector SPECIAL_PAIR{17, 16};
inline constexpr Vector QA{-30, -100};
inline constexpr Vector QB{50, -100};
inline constexpr Vector PHEOPHYTIN{-15, -40};

/// The base picture draws the photosystem this much larger than its own layout, in which the pigments below are given.
inline constexpr double ENLARGED = 1.3;
/// The antennae's accessory pigments, from the photosystem's middle: ten chlorophyll b, five in each antenna, then four
/// carotenoids, the first two standing in the left antenna and the others lying in the right one.
inline constexpr std::array<Vector, 10> CHLOROPHYLL_B{
    {{-80, -84}, {-81, -44}, {-81, 0}, {-81, 44}, {-80, 82}, {88, -86}, {88, -61}, {88, 14}, {88, 44}, {88, 76}}};
/// The right antenna's two lie high in it, the lower one level with the carotenoid's tick, and the chlorophyll b below
/// them begin level with the other tick, so that each tick stands beside a molecule of its kind.
inline constexpr std::array<Vector, 4> CAROTENOIDS{{{-107, -35}, {-107, 35}, {97, -39}, {97, -17}}};
/// What each of them covers as it is drawn, in the same units: a chlorophyll's ring, and each carotenoid's chain turned
/// as it lies.
inline constexpr Size CHLOROPHYLL_B_BOX{21, 21};
inline constexpr std::array<Size, 4> CAROTENOID_BOXES{{{15, 38}, {14, 38}, {38, 15}, {39, 20}}};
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
/// Wider than the photosystems, so that their membrane runs off both edges of the widest screen.
inline constexpr Size PICTURE_SIZE{700, 257};
inline constexpr Vector PS_TWO{129.5, 105};
inline constexpr Vector P680{30, 264};
inline constexpr Vector PS_ONE{292, 105};
inline constexpr Vector P700{393, 202};
}  // namespace slots

}  // namespace zuve::quiz
