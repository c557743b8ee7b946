#pragma once

#include <array>
#include <cstddef>

#include "lightreactions/pair.h"
#include "shell/constants.h"

/// The places at which one chapter of the simulation hands its picture over to the next.
namespace zuve::lightreactions::simulation {

/// Of either photosystem, in the close-ups that share their pigments' places.
inline constexpr Vector REACTION_CENTRE = centre(18, 14);
inline constexpr Vector ENERGY_TRAP = centre(16, 12);
inline constexpr Pair EXCITED_PAIR{centre(28, 0), centre(42, 12)};
/// The reaction centre that takes the tap is drawn at photosystem II's size; over photosystem I's smaller picture it
/// shrinks to the size of the P700 beneath it.
inline constexpr double P700_OVER_PS_ONE = 0.75 / 0.84;

/// Far enough apart for neither to hide the other.
constexpr Pair sideBySide(Vector place, double apart = 18) {
    return Pair{c(-apart / 2, 0), c(apart / 2, 0)} + place;
}
inline constexpr double ON_A_QUINONE = 14;

/// Photosystem I's close-up shows its picture at this scale. Its antenna pigments, from the middle of the picture, lie
/// closer together than photosystem II's, so that they fit between its membrane's faces.
inline constexpr double PS_ONE_SHOWN_SCALE = 0.75;
inline constexpr std::array<Vector, 10> PS_ONE_CHLOROPHYLLS{
    {{-74, -38}, {-76, -20}, {-73, -2}, {-76, 16}, {-74, 34}, {73, -38}, {67, -20}, {66, -2}, {74, 16}, {72, 34}}};
/// Photosystem I's antenna chlorophylls lie closer together than photosystem II's, so each accessory chlorophyll b is
/// drawn there at the size of the chlorophyll a beside it, and each stands apart from the next as one to tap.
inline constexpr double PS_ONE_CHLOROPHYLL_B_SCALE = 0.66;
/// The right-hand one lies beside the two chlorophylls that make room for it.
inline constexpr std::array<Vector, 3> PS_ONE_CAROTENOIDS{{{-89, -11}, {-89, 25}, {86, -11}}};

/// Photosystem II's close-up stands this much higher than its places say, so that the oxygen-evolving complex and the
/// water split in it clear the top of the caption box.
inline constexpr Vector PS_TWO_LIFT{0, -14};
/// Side by side across QB's lower half, as on QA, clear of its name above it. The close-up draws both quinones a
/// little lower than their places.
inline constexpr Pair PAIR_ON_QB = sideBySide(centre(46, -71.5), ON_A_QUINONE);

/// In photosystem I's close-up the membrane is as thick as the photosystem's core: it holds the pigments, the
/// acceptor and vitamin K, and leaves the iron–sulphur ridge in the stroma.
inline constexpr Placement PS_ONE_MEMBRANE{.at = {0, -33}, .scale = 0.97};
inline constexpr Vector STROMA_BY_PS_ONE = centre(170, -72);
inline constexpr Vector LUMEN_BY_PS_ONE = centre(170, 43);

/// The photon steps before photosystem I's close-up show their picture here, from the middle, larger than photosystem
/// II's so that its membrane reaches both edges of a wide screen. Photosystem I stands in it, in the content area's
/// units, drawn as in the close-up, with plastocyanin docked under its lumen face.
inline constexpr Vector SUNLIT_SHOWN_AT{0, 30};
inline constexpr double SUNLIT_PS_ONE_SCALE = 0.9;
inline constexpr Placement SUNLIT_PS_ONE{.at = {0, -35}, .scale = 0.62};
inline constexpr Vector SUNLIT_PLASTOCYANIN = centre(0, 19);
/// The ray picture's photon runs along the picture's length, this long, above its middle line. Turned to fall from
/// under a wavelength onto an antenna, each ray's picture, and the touch area it makes, then lie along that ray alone.
inline constexpr double RAY_LENGTH = 76;
inline constexpr double RAY_ABOVE_MIDDLE = 20;
/// The label's three wavelengths stand this far apart, middle to middle.
inline constexpr double WAVELENGTHS_APART = 92.75;
/// Where the three rays, 680, 700 and 720 nm, fall over one picture: each from right under the middle of its own
/// wavelength onto an antenna, the 700 nm and 720 nm rays meeting the same antenna from either side without crossing.
struct RaysOver {
    Vector wavelengthsAt;
    std::array<Vector, 3> ends;

    /// Right under the middle of the ray's own wavelength.
    constexpr Vector start(std::size_t ray) const {
        return {wavelengthsAt.x + ((static_cast<double>(ray) - 1) * WAVELENGTHS_APART), wavelengthsAt.y + 14};
    }
};
/// Each ray falls onto a chlorophyll a, since chlorophyll b takes in almost no light beyond 660 nm: the 680 nm ray onto
/// the left-hand antenna's outer file, clear of the core; the 700 nm ray, right of the iron–sulphur cap, onto the top
/// of the right-hand antenna's inner file, and the 720 nm ray onto the one at its outer corner.
inline constexpr RaysOver RAYS_OVER_SUNLIT_PS_ONE{.wavelengthsAt = centre(42, -144),
                                                  .ends = {{{168, 98}, {285, 95}, {311.5, 98}}}};

/// The light that falls on photosystem I's close-up reaches into its membrane, so that each ray ends on the chlorophyll
/// a at the outer edge of an antenna. There the left one passes clear of the core's shoulder, which stands over the
/// inner file of the left-hand antenna, and the right one clear of the accessory chlorophyll b beside it. The light is
/// drawn larger than over photosystem II, so that its rays lie as far apart as those two chlorophylls. It still hangs
/// down from above the top edge.
inline constexpr Placement LIGHT_INTO_PS_ONE{.at = {2, 33}, .scale = 1.05};
/// The wavelength stands beside the right-hand ray, as between the rays it would stand on ferredoxin, where that docks.
inline constexpr double WAVELENGTH_BESIDE_RAY = 142;

/// P700's ++ mark in photosystem I's close-up.
inline constexpr Vector OXIDISED_IN_CLOSE_UP = centre(20, 15);

inline constexpr Vector FERREDOXIN_DOCK = centre(17, -110);
/// Low on ferredoxin, either side of its cluster, where they hide neither its name, its cluster nor each other; it
/// carries them so to FNR.
inline constexpr Pair PAIR_ON_CARRIED_FERREDOXIN{c(-14, 9), c(14, 9)};
inline constexpr Pair PAIR_ON_FERREDOXIN = PAIR_ON_CARRIED_FERREDOXIN + FERREDOXIN_DOCK;

/// On ferredoxin's body, either side of its cluster and below its name.
inline constexpr Pair CYCLING_PAIR_ON_FERREDOXIN{centre(-5, -107), centre(29, -107)};

}  // namespace zuve::lightreactions::simulation
