#pragma once

#include <algorithm>
#include <array>

#include "engine/geometry.h"
#include "shell/landmarks.h"

/// The sockets of the two photosystems that the simulation builds, and the orbits of its atom.
namespace zuve::simulation {

/// In screen units from the middle of the protein, which is shown at this scale.
inline constexpr double PS_TWO_SCALE = 0.8;
/// Each of the places, `scale` times as far from the middle.
template <std::size_t N>
constexpr std::array<Vector, N> scaledBy(const std::array<Vector, N>& places, double scale) {
    std::array<Vector, N> scaled{};
    for (std::size_t i = 0; i < N; ++i) scaled.at(i) = places.at(i) * scale;
    return scaled;
}

/// The antenna of photosystem II as the simulation draws it, at scale 1: the upright carotenoids lie further apart,
/// towards the ends of their antenna, clear of the chlorophyll a between them, and the slanting ones a little further
/// out, clear of the chlorophyll b beside them.
inline constexpr landmarks::PsTwo PS_TWO_ANTENNA = [] {
    landmarks::PsTwo layout = landmarks::PS_TWO;
    layout.chlorophylls.at(6) = c(78, -77);
    layout.chlorophylls.at(9) = c(82, 4);
    layout.carotenoids.at(0) = c(-100, -70);
    layout.carotenoids.at(1) = c(-100, 0);
    layout.carotenoids.at(2) = c(98, -64);
    layout.carotenoids.at(3) = c(98, -14);
    return layout;
}();

/// Its antenna pigments lie where the photosystem's picture has them.
inline constexpr landmarks::PsTwo PS_TWO{
    .specialPair = {8, -13},
    .pheophytin = {-10, -45},
    .pheophytinName = {14, -61},
    .qA = {-25, -75},
    .qB = {30, -75},
    .oec = {-19, 70},
    .chlorophylls = scaledBy(PS_TWO_ANTENNA.chlorophylls, PS_TWO_SCALE),
    .carotenoids = scaledBy(PS_TWO_ANTENNA.carotenoids, PS_TWO_SCALE),
    .lumenFace = landmarks::PS_TWO_LUMEN_FACE * PS_TWO_SCALE,
};

/// Where the learner excites photosystem II, its carriers lie here, a little apart from their sockets in the build.
struct OpenCarriers {
    Vector qB;
    Vector qA;
    Vector pheophytin;
    Vector specialPair;
};
inline constexpr OpenCarriers PS_TWO_OPEN_CARRIERS{{28, -75}, {-22, -75}, {-9, -45}, {8, -12}};

/// Close up, the photosystems stand in their membrane shown at this scale, and their own pictures at 0.8.
inline constexpr double CLOSE_UP_MEMBRANE_SCALE = 1.15;

/// Photosystem II is built in its membrane, which runs from edge to edge and is as thick as where its antenna is then
/// excited. Its picture stands here, in content units from the middle of the screen: its stromal face on the
/// protein's, which stands 10 above the middle.
inline constexpr Vector PS_TWO_BUILD_MEMBRANE_AT = c(
    35, -10 + landmarks::PS_TWO_STROMAL_FACE * PS_TWO_SCALE - landmarks::STRIP_STROMAL_FACE * CLOSE_UP_MEMBRANE_SCALE);

/// Where photosystem II is built, its membrane's lumen face, in content units below the middle of the screen.
inline constexpr double PS_TWO_BUILD_LUMEN_FACE =
    PS_TWO_BUILD_MEMBRANE_AT.y + landmarks::STRIP_LUMEN_FACE * CLOSE_UP_MEMBRANE_SCALE;

/// The molecules that wait for the learner lie on trays over the membrane, so that none seems to lie in the bilayer or
/// in the lumen yet. In content units from the middle of the screen, each step's trays. Those at the right stand in
/// the lumen, below the bilayer, and keep this margin from the content area's edge, which every screen shows: the
/// loose complex and the quinones are moved in, where they need it, to wait on them.
inline constexpr double BUILD_TRAY_MARGIN = 8;
struct BuildTrays {
    int step;
    std::array<Box, 2> trays;  ///< An empty box for a step that needs one tray only.
};
inline constexpr std::array<BuildTrays, 6> PS_TWO_BUILD_TRAYS{{
    {14, {{{-125, 9, -76, 51}, {}}}},
    {15, {{{154, 22, 240 - BUILD_TRAY_MARGIN, 74}, {}}}},
    {16, {{{135, 21, 240 - BUILD_TRAY_MARGIN, 106}, {}}}},
    {17, {{{-101, -111, -59, 51}, {129, -111, 171, 51}}}},
    {18, {{{-141, 10, -99, 50}, {}}}},
    {19, {{{168, 44, 240 - BUILD_TRAY_MARGIN, 76}, {}}}},
}};
/// The trays of one of the steps above.
constexpr const BuildTrays& psTwoBuildTraysOf(int step) {
    return *std::ranges::find(PS_TWO_BUILD_TRAYS, step, &BuildTrays::step);
}

/// Photosystem I is built here, in content units from the middle of the screen; its loose molecules wait in a column on
/// one tray.
inline constexpr Vector PS_ONE_BUILD_AT = c(0, -40);
inline constexpr Box PS_ONE_BUILD_TRAY{143, -141, 200, 80};

/// Where the whole membrane is shown, its picture is drawn this much narrower than it is shown, so that its bilayer
/// runs out to the edges of the widest screens while all on it keeps its shape.
inline constexpr double MEMBRANE_WIDENED = 1.6;

/// Where photosystem II stands beside photosystem I, it is shown this much wider, its antennae set further out, so that
/// at one scale it is as large as photosystem I; its picture is drawn as much narrower, so that nothing on it changes
/// shape.
inline constexpr double PS_TWO_WIDENED = 1.18;

/// The antenna of photosystem I as the simulation draws it: the upright carotenoids lie further apart, towards the
/// ends of their antenna, clear of the chlorophyll a between them, and the slanting one a little higher and further
/// out, with the chlorophyll b below it lower, so that it clears both of its neighbours.
inline constexpr landmarks::PsOne PS_ONE_ANTENNA = [] {
    landmarks::PsOne layout = landmarks::PS_ONE;
    layout.chlorophylls.at(7) = c(94, -1);
    layout.carotenoids = {c(-111, -47), c(-111, 40), c(114, -18)};
    return layout;
}();

inline constexpr landmarks::PsOne PS_ONE = [] {
    landmarks::PsOne sockets = PS_ONE_ANTENNA;
    sockets.specialPair = {9, 45};
    sockets.acceptor = {-40, 16};
    sockets.acceptorName = {3, 8};
    sockets.vitaminK = {-18, -26};
    return sockets;
}();

/// The plants' card in the tree of life, from the tree's centre: only a tap on it chooses the plants, although the
/// card's picture reaches over the fungi and the protists.
inline constexpr Box PLANT_CARD{-123, -87, -37, -19};
/// In the leaf section, from its centre: the chloroplast that the label "Chloroplast" names, up to halfway to its
/// neighbours, and beside it, beyond the edge of the leaf, the same chloroplast enlarged over its name.
inline constexpr Box LABELLED_CHLOROPLAST{13.7, -43.2, 22, -34.3};
inline constexpr Box NAMED_CHLOROPLAST_ENLARGED{29, -62.3, 71, -35.7};
inline constexpr double CHLOROPLAST_NAME_Y = -28;
/// The enlargement and its name, with the lines that lead to it from the chloroplast: more than a fingertip.
inline constexpr Box CHLOROPLAST_LABEL{22, -65, 75, -22};

/// The photosystems wait beside the spectrum chart in pictures of their own, whose names are this large, so that they
/// stay 8 units high down to a scale of 0.164.
inline constexpr double NAME_SIZE_BESIDE_CHART = 49;

/// The panel of the spectrum chart in which the wave of dots runs, in content units.
inline constexpr Box WAVE_PANEL{22, 178, 435, 236};

/// The letters on the head of chlorophyll a, from the middle of its picture: the magnesium, the four nitrogens and the
/// methyl group above them. An electron that roams the ring comes to rest at least this far from each, so that its
/// disc leaves them readable; from the methyl group's, which stands wider, far enough that it also keeps off the
/// carbon that bears the group.
struct Lettered {
    Vector at;
    double clearance;
};
inline constexpr std::array<Lettered, 6> CHLOROPHYLL_A_LETTERS{{{{-0.7, -17.5}, 16},
                                                                {{13.1, -31.3}, 12.5},
                                                                {{-14.5, -31.3}, 12.5},
                                                                {{13.1, -3.7}, 12.5},
                                                                {{-14.5, -3.7}, 12.5},
                                                                {{29.9, -63}, 22}}};

inline constexpr double ATOM_SCALE = 1.6;
inline constexpr double GROUND_ORBIT = 50;
inline constexpr double EXCITED_ORBIT = 90;

}  // namespace zuve::simulation
