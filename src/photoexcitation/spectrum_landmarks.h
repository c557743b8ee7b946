#pragma once

#include <array>

#include "engine/bezier.h"
#include "engine/colour.h"
#include "engine/geometry.h"

/// What the wavelength slider and the energy curve share with their pictures. Places are in the 480 by 320 content
/// area.
namespace zuve::spectrum {

inline constexpr Box SLIDER_CHART = Box::around({240, 133}, {459, 269});
inline constexpr double SLIDER_Y = 111;
inline constexpr Vector SLIDER_START{170, SLIDER_Y};
/// Visible light in the strip of all radiation at the top of the chart.
inline constexpr Box VISIBLE_LIGHT = Box::around({182, 43}, {10, 20});
/// The strip ends here: the simulation covers what lies below while the learner looks for visible light.
inline constexpr double STRIP_BOTTOM = 48;

/// Where the slider stands for a wavelength.
constexpr double sliderX(double nanometres) {
    return 402 + (nanometres - 680) * 1.4;
}

struct ColourBand {
    const char* name;
    double from;  ///< The slider's x; the band ends where the next begins.
    Colour colour;
};

inline constexpr std::array<ColourBand, 6> COLOUR_BANDS{{{"Violet", 10, Colour::hex(0x4B3EA4)},
                                                         {"Blue", 71, Colour::hex(0x3082AF)},
                                                         {"Green", 141, Colour::hex(0x65C63A)},
                                                         {"Yellow", 231, Colour::hex(0xEFE45B)},
                                                         {"Orange", 301, Colour::hex(0xEF773F)},
                                                         {"Red", 371, Colour::hex(0xC52C28)}}};

inline constexpr Box ENERGY_CHART = Box::around({240, 138}, {436.5, 248.32});
/// The handle's track, from top right down to bottom left. Two of its points end the handle's way; between them the
/// handle stands, at each height, on the energy curve below, which falls the other way.
inline constexpr Bezier HANDLE_TRACK{{450, -25}, {445, -10}, {440, 215}, {275, 231}};
/// The ends of the handle's way along its track, in hundredths of the track.
inline constexpr int HANDLE_HIGHEST = 24;
inline constexpr int HANDLE_LOWEST = 98;
inline constexpr double ENERGY_POINTER_X = 238.9;

/// The energy chart is a true graph: a photon's energy, E = hc / wavelength, rises evenly up its height, and
/// wavelength runs evenly along its width, shortest on the left as on every other chart of the spectrum. Its ends of
/// the visible band, 400 nm and 700 nm, stand at the heights of the ends of the handle's way, and between the sides of
/// the track's two ends.
inline constexpr double CHART_SHORTEST = 400;
inline constexpr double CHART_LONGEST = 700;
inline constexpr Vector CHART_SHORTEST_POINT = HANDLE_TRACK.at(HANDLE_HIGHEST / 100.0);
inline constexpr Vector CHART_LONGEST_POINT = HANDLE_TRACK.at(HANDLE_LOWEST / 100.0);

/// Planck's constant times the speed of light, in electronvolt nanometres.
inline constexpr double HC = 1239.84;

/// Where a photon's energy, in electronvolts, stands up the chart.
constexpr double energyChartY(double electronvolts) {
    const double most = HC / CHART_SHORTEST;
    const double least = HC / CHART_LONGEST;
    return CHART_SHORTEST_POINT.y +
           (CHART_LONGEST_POINT.y - CHART_SHORTEST_POINT.y) * (most - electronvolts) / (most - least);
}

/// The energy whose place up the chart is this height.
constexpr double energyAtChartY(double y) {
    const double most = HC / CHART_SHORTEST;
    const double least = HC / CHART_LONGEST;
    return most - (most - least) * (y - CHART_SHORTEST_POINT.y) / (CHART_LONGEST_POINT.y - CHART_SHORTEST_POINT.y);
}

/// The left and right ends of the chart's wavelength scale.
inline constexpr double CHART_LEFT = CHART_LONGEST_POINT.x;
inline constexpr double CHART_RIGHT = CHART_SHORTEST_POINT.x;

/// Where a wavelength, in nanometres, stands along the chart.
constexpr double wavelengthChartX(double nanometres) {
    return CHART_LEFT + (CHART_RIGHT - CHART_LEFT) * (nanometres - CHART_SHORTEST) / (CHART_LONGEST - CHART_SHORTEST);
}

/// The point of the energy curve at this height.
constexpr Vector energyCurveAt(double y) {
    return {wavelengthChartX(HC / energyAtChartY(y)), y};
}

/// The point of the energy curve for photons of this wavelength.
constexpr Vector energyCurvePoint(double nanometres) {
    return {wavelengthChartX(nanometres), energyChartY(HC / nanometres)};
}

}  // namespace zuve::spectrum
