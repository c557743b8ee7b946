/*
 * Describes where each rotor frame lies on its sheet and turns a frame's name into the number a
 * sprite uses.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/geometry.h"

/// The layout of the ATP-synthase rotor's image sheet.
namespace zuve::lightreactions::atpasesprite {

inline constexpr const char* PATH = "lightreactions/interact/60/atpasesprite.png";
inline constexpr Size CONTENT_SIZE{454, 1042};

constexpr Box frameAt(double left, double top) {
    return Box{0, 0, 225, 519}.moved({left, top});
}

// Right column first, each from the bottom up; the names below follow the same order.
inline constexpr std::array FRAMES{frameAt(228, 522), frameAt(228, 1), frameAt(1, 522), frameAt(1, 1)};
inline constexpr std::array<std::string_view, 4> FRAME_NAMES{"atpase1", "atpase2", "atpase3", "atpase4"};

/// From 1.
constexpr int frameNumber(std::string_view name) {
    // "atpase3" is found at index 2 and gives 3; an unknown name gives 5, one past the last frame.
    return static_cast<int>(std::ranges::find(FRAME_NAMES, name) - FRAME_NAMES.begin()) + 1;
}

}  // namespace zuve::lightreactions::atpasesprite
