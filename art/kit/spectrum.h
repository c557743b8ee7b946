#pragma once

#include "art/frame/canvas.h"

/// Light by its wavelength, in nanometres.
namespace zuve::art {

inline constexpr double VIOLET_END = 400;
inline constexpr double RED_END = 700;

// The wavelengths whose colours stand for the light that the pigments absorb.
inline constexpr double VIOLET_LIGHT = 410;
inline constexpr double BLUE_LIGHT = 460;
inline constexpr double ORANGE_LIGHT = 610;
inline constexpr double RED_LIGHT = 670;

Colour wavelengthColour(double nanometres);
/// In electronvolts.
constexpr double photonEnergy(double nanometres) {
    return 1239.84 / nanometres;
}

constexpr double wavelengthOf(double electronvolts) {
    return photonEnergy(1) / electronvolts;
}

/// A linear scale of wavelengths along the width of a box.
struct WavelengthScale {
    Box box;
    double shortest = VIOLET_END;
    double longest = RED_END;

    constexpr double xOf(double nanometres) const {
        return box.left + box.width() * (nanometres - shortest) / (longest - shortest);
    }
};

struct VisibleBand {
    WavelengthScale scale;
    int numberEvery = 50;  ///< Nanometres.
    double tickLength = 4;
    Lettering lettering{.size = 9};
    /// Where the box begins at the picture's edge, which would cut its left side in half, the band is closed just
    /// inside it, and its first number stands to the right of its tick.
    bool beginsAtEdge = false;
};

/// The colours fill the scale's box; ticks, numbers and the axis title hang below it.
void drawVisibleBand(Canvas& canvas, const VisibleBand& options);

/// The kinds of radiation in a strip, with a wave and the wavelengths of their borders in the 28 units above it.
/// Not to scale: visible light gets the stretch from `visibleLeft` to `visibleRight`, and needs 90 units to its left.
void drawElectromagneticSpectrum(Canvas& canvas, const Box& strip, double visibleLeft, double visibleRight);

}  // namespace zuve::art
