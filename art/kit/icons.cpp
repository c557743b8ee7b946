/*
 * Draws small signs in a single colour, at a fixed size around the origin, so that callers place
 * and scale them through the canvas. The round button does just that: it paints its face first,
 * then sets the sign on it in a colour chosen to suit the ground. The pointing hand stands apart,
 * with its own colours, scale and tilt.
 */
#include "art/kit/icons.h"

#include "art/kit/shapes.h"

namespace zuve::art {
namespace {

constexpr double PEN = 3;

Path arcOf(Vector centre, double radius, double from, double to) {
    return Path().arc(centre, {radius, radius}, from, to);
}

void drawNotes(Canvas& canvas, Colour colour) {
    for (const Vector head : {c(-6.4, 6.6), c(4.6, 4.4)}) {
        canvas.fill(ellipse(head, {3.9, 3}, -20), colour);
        // The stems end inside the beam, whose ends at x = -4.6 and 8.4 are flush with the outer
        // edges of these 2-wide strokes, centred on -3.6 and 7.4.
        canvas.stroke(line(head + c(2.8, -0.6), head + c(2.8, -13)), colour, 2);
    }
    canvas.fill(polygon({{-4.6, -7.8}, {8.4, -10.4}, {8.4, -5.8}, {-4.6, -3.2}}), colour);
}

void drawLoudspeaker(Canvas& canvas, Colour colour) {
    const Path horn = polygon({{-10, -3}, {-6, -3}, {-0.5, -7.5}, {-0.5, 7.5}, {-6, 3}, {-10, 3}});
    canvas.fill(horn, colour);
    canvas.stroke(horn, colour, 1.4);
    for (const double radius : {5.0, 9.8}) canvas.stroke(arcOf({}, radius, -45, 45), colour, 2.1);
}

}  // namespace

void drawIcon(Canvas& canvas, Icon icon, Colour colour) {
    switch (icon) {
        case Icon::next: return canvas.stroke(polyline({{-3, -8.5}, {5.5, 0}, {-3, 8.5}}), colour, 4);
        case Icon::previous: return canvas.stroke(polyline({{3, -8.5}, {-5.5, 0}, {3, 8.5}}), colour, 4);
        case Icon::menu:
            for (const double y : {-8.0, 0.0, 8.0}) canvas.stroke(line({-11, y}, {11, y}), colour, 3.4);
            return;
        case Icon::restart:
            // The upper left stays open from 185° to 270°. The arrowhead sits where the arc
            // starts, at the top, and points left into that gap.
            canvas.stroke(arcOf({0, 1}, 8.5, -90, 185), colour, PEN);
            return canvas.fill(polygon({{-7, -7.2}, {0.8, -12.6}, {0.8, -2}}), colour);
        case Icon::info:
            canvas.fill(circle({0, -8}, 2.5), colour);
            return canvas.stroke(polyline({{-3, -2}, {0.3, -2}, {0.3, 8.5}}).add(line({-3.6, 8.5}, {4.2, 8.5})), colour,
                                 PEN);
        case Icon::close: return canvas.stroke(line({-7, -7}, {7, 7}).add(line({-7, 7}, {7, -7})), colour, 3.6);
        case Icon::tick: return canvas.stroke(polyline({{-8, 0.8}, {-2.6, 6.4}, {8, -6}}), colour, 4);
        // Running from -52° to 232° leaves a gap of 76° centred on the top, through which the bar
        // passes.
        case Icon::power: return canvas.stroke(arcOf({0, 1}, 8.6, -52, 232).add(line({0, -10}, {0, 0})), colour, PEN);
        case Icon::music: return drawNotes(canvas, colour);
        case Icon::sound: return drawLoudspeaker(canvas, colour);
        case Icon::mail:
            canvas.stroke(roundedRectangle(Box::around({}, {22, 16}), 2.5), colour, 2.2);
            return canvas.stroke(polyline({{-10, -6.5}, {0, 1.5}, {10, -6.5}}), colour, 2.2);
    }
}

void drawIconButton(Canvas& canvas, Icon icon, double radius, const Button& button) {
    // The signs are sized for a button of radius 19, so a radius of 38 doubles them. Painting the
    // button also yields the place for the sign, which keeps the two in the right order.
    const auto face = canvas.at(drawRoundButton(canvas, radius, button), radius / 19);
    drawIcon(canvas, icon, inkOn(button.colour) == WHITE ? WHITE : palette::brand);
}

void drawPointingHand(Canvas& canvas) {
    const auto placed = canvas.at({}, 0.62, -22);
    Path hand;
    hand.arc({0, 2}, {3.6, 3.6}, 180, 360).lineTo({3.6, 14});
    // Three folded fingers, each a half circle traced over its top from left to right and set
    // lower than the one before. The path then rounds the wrist and the thumb, and closing it
    // draws the forefinger's left side.
    hand.arc({6.8, 14}, {3.2, 3.2}, 180, 360).arc({13, 16}, {3, 3}, 180, 360).arc({18.8, 18.5}, {2.8, 2.8}, 180, 360);
    hand.curveTo({22, 28}, {21, 33}, {17, 39}).lineTo({1, 39}).curveTo({-4, 34}, {-8, 28}, {-12, 22});
    hand.curveTo({-13, 18}, {-8, 16}, {-3.6, 23}).close();
    canvas.fill(hand, WHITE);
    canvas.stroke(hand, palette::ink, 1.4);
}

}  // namespace zuve::art
