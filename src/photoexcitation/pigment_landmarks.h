#pragma once

#include "engine/geometry.h"

/// What the lesson's pages on light and pigments share with their pictures. Places are in the 480 by 320 content area.
namespace zuve::pigments {

/// Each photon's colour flashes over the sun before the photon sets out.
inline constexpr Vector SUN{78.5, 69};
inline constexpr double SUN_RADIUS = 53;
/// The light of that colour, which fades out towards its edge.
inline constexpr Box SUN_GLOW = Box::around(SUN, {3.4 * SUN_RADIUS, 3.4 * SUN_RADIUS});
/// Where a reflected photon goes.
inline constexpr Vector EYE{110.5, 240};

inline constexpr Box CAROTENOID_PICTURE = Box::around({350, 133}, {115.65, 225});
inline constexpr Vector CAROTENOID_MIDDLE{347, 135};
inline constexpr double CAROTENOID_ANGLE = 108;

/// Photosystem II on its own, and the extent of the pictures that explain it.
inline constexpr Vector PS_TWO_PLACE{240, 150};
inline constexpr double PS_TWO_SCALE = 0.85;
inline constexpr Box PS_TWO_NOTES{30, 10, 450, 256};

}  // namespace zuve::pigments
