#pragma once

#include <array>

#include "engine/vector.h"

/// Where the parts of the photosystems lie: offsets from a picture's position at scale 1, with the stroma above.
/// Pigments are listed down the left antenna and then down the right one.
namespace zuve::landmarks {

struct PsTwo {
    Vector specialPair;
    Vector pheophytin;
    Vector pheophytinName;
    Vector qA;
    Vector qB;
    Vector oec;
    std::array<Vector, 10> chlorophylls;
    std::array<Vector, 4> carotenoids;
    /// The membrane's lumen face. The core ends there; only the extrinsic proteins round the OEC stand out below it.
    double lumenFace;
    /// How the carotenoids are turned, in degrees. The right-hand antenna's two stand steeply beyond its column of
    /// chlorophyll b, as the left-hand one's do, since the room between two chlorophyll b is narrower than a
    /// carotenoid.
    std::array<double, 4> carotenoidAngles{96, 86, 70, 70};
};

struct PsOne {
    Vector specialPair;
    Vector acceptor;
    Vector acceptorName;
    Vector vitaminK;
    Vector fX;
    Vector fA;
    Vector fB;
    Vector ferredoxinDock;
    Vector plastocyaninDock;
    std::array<Vector, 10> chlorophylls;
    std::array<Vector, 3> carotenoids;
    /// As photosystem II's: the right-hand one slants beyond its column of chlorophyll b.
    std::array<double, 3> carotenoidAngles{96, 86, -70};
};

inline constexpr PsTwo PS_TWO{
    .specialPair = {10, -16},
    .pheophytin = {-10, -54},
    .pheophytinName = {29, -54},
    .qA = {-26, -95},
    .qB = {34, -95},
    .oec = {-24, 90},
    .chlorophylls = {c(-80, -98), c(-84, -73), c(-79, -48), c(-84, -23), c(-80, 2),  //
                     c(82, -99), c(78, -74), c(83, -49), c(78, -24), c(82, 1)},
    .carotenoids = {c(-100, -61), c(-100, -11), c(100, -62), c(100, -13)},
    .lumenFace = 17,
};

/// Photosystem II in the long membrane, where the chlorophylls and the special pair are pictures of their own.
inline constexpr PsTwo PS_TWO_CLOSE_UP{
    .specialPair = {24, 22},
    .pheophytin = {12, -46},
    .pheophytinName = {12, -25},
    .qA = {-3, -81},
    .qB = {46, -82},
    .oec = {-10, 91},
    .chlorophylls = {c(-57, -77), c(-61, -51), c(-64, -25), c(-56, 1), c(-60, 27),  //
                     c(97, -77), c(93, -51), c(89, -25), c(97, 1), c(95, 27)},
    .carotenoids = {c(-78, -40), c(-78, 10), c(115, -39), c(119, 13)},
    .lumenFace = 38,
};

/// The shared strip of membrane: from its middle, at scale 1, to the outer edges of its lipid heads.
inline constexpr double STRIP_STROMAL_FACE = -60;
inline constexpr double STRIP_LUMEN_FACE = 42;
/// Where the stromal face of the membrane lies under each photosystem, as its offsets: just above photosystem II's
/// quinones, and a little above photosystem I’s innermost cluster, below the two clusters that stand out into the
/// stroma.
inline constexpr double PS_TWO_STROMAL_FACE = -112;
inline constexpr double PS_ONE_STROMAL_FACE = -67;
/// And its lumen face: just below photosystem II's special pair, above the oxygen-evolving complex, and at the top of
/// the plastocyanin that docks under photosystem I. Every antenna pigment lies between the two faces.
inline constexpr double PS_TWO_LUMEN_FACE = PS_TWO.lumenFace;
inline constexpr double PS_ONE_LUMEN_FACE = 62;

/// How far the lesson's close-up of photosystem I is held off centre, so that its membrane crosses a wide screen.
inline constexpr Vector PS_ONE_CLOSE_UP_SHIFT{50, 0};

inline constexpr PsOne PS_ONE{
    .specialPair = {7, 45},
    .acceptor = {-38, 12},
    .acceptorName = {-53, -13},
    .vitaminK = {-16, -33},
    .fX = {19, -62},
    .fA = {5, -83},
    .fB = {40, -81},
    .ferredoxinDock = {0, -127},
    .plastocyaninDock = {0, 95},
    .chlorophylls = {c(-92, -54), c(-96, -29), c(-91, -4), c(-96, 21), c(-92, 46),  //
                     c(95, -54), c(99, -29), c(94, -4), c(99, 21), c(95, 46)},
    .carotenoids = {c(-111, -41), c(-111, 34), c(116, -17)},
};

}  // namespace zuve::landmarks
