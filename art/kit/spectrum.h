#pragma once

#include "art/frame/canvas.h"

/// Light by its wavelength, in nanometres.
namespace zuve::art {

inline constexpr double VIOLET_END = 400;
inline constexpr double RED_END = 700;

Colour wavelengthColour(double nanometres);
/// In electronvolts.
constexpr double photonEnergy(double nanometres) {
    return 1239.84 / nanometres;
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
};

/// The colours fill the scale's box; ticks, numbers and the axis title hang below it.
void drawVisibleBand(Canvas& canvas, const VisibleBand& options);

/// The kinds of radiation in a strip, with a wave and the wavelengths of their borders in the 28 units above it.
/// Not to scale: visible light gets the stretch from `visibleLeft` to `visibleRight`, and needs 90 units to its left.
void drawElectromagneticSpectrum(Canvas& canvas, const Box& strip, double visibleLeft, double visibleRight);

}  // namespace zuve::art
