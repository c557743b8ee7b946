#pragma once

#include <array>

#include "engine/colour.h"
#include "engine/geometry.h"

/// What the lesson's pages on light and pigments share with their pictures. Places are in the 480 by 320 content area.
namespace zuve::pigments {

/// Each photon's colour glows over the sun before the photon sets out.
inline constexpr Vector SUN{78.5, 69};
inline constexpr double SUN_RADIUS = 53;

/// The photons that the pigments meet, in turn, by their wavelengths in nanometres: blue-green is taken by the
/// carotenoids alone, blue by all three pigments, orange-red by chlorophyll b and red by chlorophyll a; green and
/// yellow by none of them.
struct PhotonLight {
    double nanometres;
    Colour colour;
};
inline constexpr std::array<PhotonLight, 6> PHOTON_LIGHTS{{{490, Colour::hex(0x14B0CF)},
                                                           {440, Colour::hex(0x2470B7)},
                                                           {530, Colour::hex(0x64BE46)},
                                                           {580, Colour::hex(0xFFDC1F)},
                                                           {635, Colour::hex(0xF36E1F)},
                                                           {670, Colour::hex(0xEE2D24)}}};
/// Chlorophyll b's loop begins with this light in place of blue-green, which chlorophyll b partly takes in: the
/// first photon that it sends the eye is of the yellow-green that it looks.
inline constexpr PhotonLight YELLOW_GREEN_LIGHT{560, Colour::hex(0xA4C437)};
inline constexpr const char* YELLOW_GREEN_PHOTON = "19/yellowGreenReflected.png";
inline constexpr const char* BLUE_GREEN_PHOTON = "19/purpleReflected.png";

/// The sky behind each pigment's photons, in the lesson's pictures: the way to the eye takes the colour that the
/// pigment reflects, and its wavelength scale marks the bands that the pigment absorbs.
inline constexpr const char* SKY_OVER_CHLOROPHYLL_A = "19/background18.png";
inline constexpr const char* SKY_OVER_CHLOROPHYLL_B = "19/skyOverChlorophyllB.png";
inline constexpr const char* SKY_OVER_CAROTENOID = "19/skyOverCarotenoid.png";

/// Where a reflected photon goes.
inline constexpr Vector EYE{110.5, 240};

/// Where the lesson shows chlorophyll a on the left and either chlorophyll on the right, their magnesium ions from the
/// centres of their pictures, and the radius of the ring of alternating bonds round each: the ring that glows when it
/// absorbs, along which its delocalised electrons move.
inline constexpr double CHLOROPHYLL_LEFT = 140;
inline constexpr double CHLOROPHYLL_RIGHT = 340;
inline constexpr double CHLOROPHYLL_Y = 165;
inline constexpr Vector MAGNESIUM_OF_A{-0.7, -17.5};
inline constexpr Vector MAGNESIUM_OF_B{-0.7, -11.7};
inline constexpr double DELOCALISED_RING_RADIUS = 31.85;
/// Ring D, below and left of the magnesium, has saturated outer carbons, which take no part in the alternating bonds:
/// there the electrons' way bends in, past the ring's nitrogen, to this least distance from the magnesium.
inline constexpr double RING_D_DIRECTION = 135;
inline constexpr double RING_D_HALF_WIDTH = 24;
inline constexpr double PAST_RING_D = 26;
/// The saturated carbons of ring D, from the magnesium.
inline constexpr std::array<Vector, 2> RING_D_OUTER_CARBONS{{{-23.2, 32.6}, {-32.6, 23.2}}};

inline constexpr Box CAROTENOID_PICTURE = Box::around({350, 133}, {115.65, 225});
inline constexpr Vector CAROTENOID_MIDDLE{347, 135};
inline constexpr double CAROTENOID_ANGLE = 108;

/// Photosystem II on its own, and the extent of the pictures that explain it.
inline constexpr Vector PS_TWO_PLACE{240, 150};
inline constexpr double PS_TWO_SCALE = 0.85;
inline constexpr Box PS_TWO_NOTES{30, 10, 450, 256};

}  // namespace zuve::pigments
