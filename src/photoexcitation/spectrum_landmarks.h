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
/// The curve along which the handle runs, from violet down to red.
inline constexpr Bezier ENERGY_CURVE{{450, -25}, {445, -10}, {440, 215}, {275, 231}};
inline constexpr double ENERGY_POINTER_X = 238.9;

}  // namespace zuve::spectrum
