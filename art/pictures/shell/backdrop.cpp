/*
 * Fades a set of leaves as one, and whitens a background towards both sides, which must lie either
 * side of x = 0.
 */
#include "art/pictures/shell/backdrop.h"

#include "art/frame/drawing.h"
#include "art/kit/leaf.h"

namespace zuve::art {

void drawFoliage(Canvas& canvas, const std::vector<Sprig>& sprigs, double opacity) {
    // The opacity applies to the layer as a whole, so overlapping leaves do not build up.
    const auto hazy = canvas.layer(opacity);
    for (const Sprig& sprig : sprigs) {
        drawAt(canvas, sprig.centre, sprig.scale, turned(sprig.degrees, drawLeaf));
    }
}

void meltSides(Canvas& canvas) {
    const Box frame = canvas.frame();
    for (const double edge : {frame.left, frame.right}) {
        // An edge at 200 fades from 166 outwards.
        canvas.fill(
            rectangle(frame),
            Paint::linear(
                {0.83 * edge, 0}, {edge, 0},
                {{0, WHITE.withAlpha(0)}, {0.25, WHITE.withAlpha(0.14)}, {0.75, WHITE.withAlpha(0.86)}, {1, WHITE}}));
    }
}

}  // namespace zuve::art
