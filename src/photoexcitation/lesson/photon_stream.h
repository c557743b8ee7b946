#pragma once

#include <array>

#include "shell/constants.h"

/// The photons of the beam under the magnifier, where its pictures draw them and where the lesson lets them be seen.
///
/// The stream slides under a round window that stands (almost) still over the lens. The window's edge lies under the
/// lens's rim, so that a photon comes in and goes out under the rim as under the rim of a real magnifier, and no
/// photon is seen cut off on the clear glass.
namespace zuve::photoexcitation::photon_stream {

/// The stream picture, and its place on screen.
inline constexpr Size PICTURE_SIZE{338, 208};
inline constexpr Vector PICTURE_PLACE = centre(-84, -197);
/// The window's centre in the stream picture, from the picture's centre, when a pass begins: beyond its bottom right
/// corner.
inline constexpr Vector WINDOW_START = c(PICTURE_SIZE.width, PICTURE_SIZE.height) / 2 + c(50, 17);
/// The middle of the magnifier's lens, where the window stands when a pass begins.
inline constexpr Vector LENS = PICTURE_PLACE + WINDOW_START;
inline constexpr double LENS_RADIUS = 56;
/// How far the window runs over the picture in a pass, up and to the left.
inline constexpr Vector WINDOW_RUN{-445, -257};
/// The way that the photons run through the window in a pass: against the window's run, divided by its length.
inline constexpr Vector ALONG = -WINDOW_RUN / 513.8813;
inline constexpr Vector ACROSS{ALONG.y, -ALONG.x};
/// The clear glass, which ends a unit inside the lens's radius, where the rim begins.
inline constexpr double GLASS_RADIUS = LENS_RADIUS - 1;
/// Under the rim, with room for the window's drift.
inline constexpr double WINDOW_RADIUS = GLASS_RADIUS + 3;

inline constexpr double HALF_LENGTH = 12;
inline constexpr double HALF_WIDTH = 6.5;

struct Photon {
    double along;  ///< How far the window has run when it is centred on the photon.
    double lane;
    int nanometres;
};

/// In pairs, close enough that, with the two streams a little over two thirds of a pass apart, a photon is always
/// wholly on the glass; the first comes in and the last goes out while the window runs, so that none stands still in
/// the lens while a stream waits for its next pass.
inline constexpr double PAIR_SPACING = 78;
inline constexpr double FIRST_PAIR = 100;
inline constexpr std::array<Photon, 10> PHOTONS{{{FIRST_PAIR, -8, 660},
                                                 {FIRST_PAIR, 8, 470},
                                                 {FIRST_PAIR + PAIR_SPACING, -8, 580},
                                                 {FIRST_PAIR + PAIR_SPACING, 8, 410},
                                                 {FIRST_PAIR + 2 * PAIR_SPACING, -8, 530},
                                                 {FIRST_PAIR + 2 * PAIR_SPACING, 8, 615},
                                                 {FIRST_PAIR + 3 * PAIR_SPACING, -8, 450},
                                                 {FIRST_PAIR + 3 * PAIR_SPACING, 8, 690},
                                                 {FIRST_PAIR + 4 * PAIR_SPACING, -8, 640},
                                                 {FIRST_PAIR + 4 * PAIR_SPACING, 8, 500}}};

/// The photon's middle in the stream picture, from the picture's centre.
constexpr Vector placeOf(const Photon& photon) {
    return WINDOW_START - ALONG * photon.along + ACROSS * photon.lane;
}

}  // namespace zuve::photoexcitation::photon_stream
