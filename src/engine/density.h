#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zuve {

/// One of the resolutions at which every picture exists.
struct Density {
    std::string_view suffix;
    double fromDisplayScale;  ///< Chosen by displays with at least this many pixels a unit.
    double pixelsPerUnit;

    /// "menu/x.png" becomes "menu/x@2x.png".
    std::string fileFor(std::string_view path) const { return std::string(path).insert(path.rfind('.'), suffix); }
};

/// Coarsest first. "@3x" really does come before "@2x": a suffix is a name, not a factor.
inline constexpr std::array<Density, 4> DENSITIES{{{"", 0, 1.5}, {"@3x", 1.5, 2}, {"@2x", 2, 3.5}, {"@4x", 4, 5}}};

constexpr Density densityFor(double displayScale) {
    Density chosen = DENSITIES.front();
    for (const Density& density : DENSITIES) {
        if (displayScale >= density.fromDisplayScale) chosen = density;
    }
    return chosen;
}

/// Lies among the pictures and gives each one's own size in units, a line each: path, width, height, fingerprint.
inline constexpr std::string_view PICTURE_INDEX = "pictures.tsv";

}  // namespace zuve
