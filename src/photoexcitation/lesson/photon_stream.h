#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "shell/constants.h"

/// The photons of the beam under the magnifier, where its pictures draw them and where the lesson lets them be seen.
///
/// The stream slides under a round window that stands (almost) still over the lens. A photon crossing the window's edge
/// would show as a head without its wave, or a wave without its head, so the lesson shows a stream only while each of
/// its photons in the window lies wholly inside it.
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
/// Inside the lens's glass, which begins a unit inside its radius.
inline constexpr double WINDOW_RADIUS = 52;

inline constexpr double HALF_LENGTH = 12;
inline constexpr double HALF_WIDTH = 6.5;

struct Photon {
    double along;  ///< How far the window has run when it is centred on the photon.
    double lane;
    int nanometres;
};

/// In pairs, far enough apart that one pair has left the window before the next is wholly in it.
inline constexpr double PAIR_SPACING = 106;
inline constexpr double FIRST_PAIR = 90;
inline constexpr std::array<Photon, 8> PHOTONS{{{FIRST_PAIR, -8, 660},
                                                {FIRST_PAIR, 8, 470},
                                                {FIRST_PAIR + PAIR_SPACING, -8, 580},
                                                {FIRST_PAIR + PAIR_SPACING, 8, 410},
                                                {FIRST_PAIR + 2 * PAIR_SPACING, -8, 530},
                                                {FIRST_PAIR + 2 * PAIR_SPACING, 8, 615},
                                                {FIRST_PAIR + 3 * PAIR_SPACING, -8, 450},
                                                {FIRST_PAIR + 3 * PAIR_SPACING, 8, 690}}};

/// The photon's middle in the stream picture, from the picture's centre.
constexpr Vector placeOf(const Photon& photon) {
    return WINDOW_START - ALONG * photon.along + ACROSS * photon.lane;
}

/// How clearly the stream may be seen with the window at this place in its picture: 0 while a photon is cut by the
/// window's edge, rising to 1 as the photons come well inside it. The margin allows for a frame's movement, and the
/// window's drift on screen (from the lens's middle) for a photon that the rim would cover.
inline double opacityAt(Vector window, double drift) {
    constexpr double MARGIN = 4;
    constexpr double FADE = 6;
    double opacity = 1;
    for (const Photon& photon : PHOTONS) {
        const Vector offset = placeOf(photon) - window;
        const double along = std::abs(offset.dot(ALONG));
        const double across = std::abs(offset.dot(ACROSS));
        const double nearest = std::hypot(std::max(along - HALF_LENGTH, 0.0), std::max(across - HALF_WIDTH, 0.0));
        if (nearest >= WINDOW_RADIUS + MARGIN) continue;
        const double farthest = std::hypot(along + HALF_LENGTH, across + HALF_WIDTH);
        opacity = std::min(opacity, std::clamp((WINDOW_RADIUS - MARGIN - drift - farthest) / FADE, 0.0, 1.0));
    }
    return opacity;
}

}  // namespace zuve::photoexcitation::photon_stream
