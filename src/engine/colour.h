/*
 * Represents a colour, with constexpr helpers that return a new one and leave the original
 * unchanged.
 */
#pragma once

#include <cstdint>

namespace zuve {

/// Fractions from 0 to 1, not premultiplied.
struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    // Takes 0xRRGGBB: 0xff8000 gives red 1, green 128 / 255, about 0.502, and blue 0, with alpha
    // left at 1.
    static constexpr Colour hex(std::uint32_t rgb) {
        return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
    }

    constexpr bool operator==(const Colour&) const = default;

    // A share of 0 keeps this colour and 1 gives the other: red 0.2 mixed with 0.6 by 0.25 gives
    // 0.3.
    constexpr Colour mixed(Colour other, double share) const {
        return {red + (other.red - red) * share, green + (other.green - green) * share,
                blue + (other.blue - blue) * share, alpha + (other.alpha - alpha) * share};
    }
    constexpr Colour lighter(double share) const { return mixed({1, 1, 1, alpha}, share); }
    constexpr Colour darker(double share) const { return mixed({0, 0, 0, alpha}, share); }
    constexpr Colour withAlpha(double value) const { return {red, green, blue, value}; }
};

inline constexpr Colour WHITE{1, 1, 1};
inline constexpr Colour BLACK{0, 0, 0};
inline constexpr Colour CLEAR{0, 0, 0, 0};

}  // namespace zuve
