#pragma once

#include "art/frame/drawing.h"

/// Thylakoids, seen from a little above: single discs, and the stacks that they form.
namespace zuve::art {

inline constexpr double THYLAKOID_RADIUS = 23;
inline constexpr double THYLAKOID_THICKNESS = 10;
inline constexpr int GRANUM_DISCS = 5;

struct ThylakoidLook {
    Colour colour = palette::thylakoid;
    bool opened = false;  ///< A wedge is cut out of the front right, to show the lumen.
};

/// 46 by 21.
void drawThylakoid(Canvas& canvas, const ThylakoidLook& look = {});
Path thylakoidOutline(const ThylakoidLook& look = {});

/// 46 by 61.
void drawGranum(Canvas& canvas, const ThylakoidLook& look = {});
Drawing granum(const ThylakoidLook& look);
/// The overlapping outlines of its discs.
Path granumOutline(const ThylakoidLook& look = {});

/// The centre of a granum's disc, counted from the lowest.
constexpr Vector discOfGranum(int index) {
    return {0, ((GRANUM_DISCS - 1) / 2.0 - index) * THYLAKOID_THICKNESS};
}

}  // namespace zuve::art
