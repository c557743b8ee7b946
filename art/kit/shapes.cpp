/*
 * Supplies the shared finish: shaded bodies, soft bands of light or shade, arrows, label lines,
 * fades and a repeatable source of irregularity. Most of the painters stack strokes or fills from
 * the widest or palest to the narrowest, so the order of their calls is part of the look. Sizes
 * are in the canvas's current units and scale with it.
 */
#include "art/kit/shapes.h"

#include <cstdint>

namespace zuve::art {
namespace {

double luminance(Colour colour) {
    // The power curve serves the whole range, without the straight piece that sRGB has near black.
    // Black gives about 0.0008 instead of 0, which hardly counts beside the 0.05 that `inkOn`
    // adds.
    const auto linear = [](double value) { return std::pow((value + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

}  // namespace

void drawBody(Canvas& canvas, const Path& path, Colour colour, double outline) {
    const Box box = canvas.boundsOf(path);
    canvas.fill(path, Paint::linear({box.left, box.top}, {box.left, box.bottom},
                                    {{0, colour.lighter(0.2)}, {0.5, colour}, {1, colour.darker(0.08)}}));
    if (outline > 0) canvas.stroke(path, colour.darker(0.36), outline);
}

void drawBall(Canvas& canvas, Vector centre, double radius, Colour colour) {
    const Path disc = circle(centre, radius);
    canvas.fill(disc,
                Paint::radial(centre, radius, {{0, colour.lighter(0.4)}, {0.55, colour}, {1, colour.darker(0.12)}},
                              c(-0.35, -0.45) * radius));
    // Below a radius of about 6.4 the outline thins with the ball, so that it does not swamp it: a
    // radius of 3 gets 0.42.
    canvas.stroke(disc, colour.darker(0.36), std::min(OUTLINE, radius * 0.14));
}

void drawGlow(Canvas& canvas, Vector centre, double radius, Colour colour) {
    // Shares multiply the colour's own alpha, so a translucent colour gives a proportionally
    // weaker glow.
    const auto faded = [&](double share) { return colour.withAlpha(colour.alpha * share); };
    canvas.fill(circle(centre, radius),
                Paint::radial(centre, radius, {{0, colour}, {0.4, faded(0.6)}, {0.75, faded(0.15)}, {1, faded(0)}}));
}

void drawAura(Canvas& canvas, const Path& path, double reach, Colour colour) {
    constexpr int RINGS = 8;
    for (int ring = 1; ring <= RINGS; ++ring) {
        // Every ring is centred on the path, so they pile up there and only the widest gets as far
        // as `reach`, on both sides. With a reach of 8 the half-widths run from 1 to 8.
        canvas.stroke(path, colour.withAlpha(colour.alpha / RINGS), 2 * reach * ring / RINGS);
    }
}

void drawHighlight(Canvas& canvas, const Path& path) {
    drawAura(canvas, path, 5, palette::sun.withAlpha(0.9));
    canvas.stroke(path, palette::sun.darker(0.25), 3.2);
    canvas.stroke(path, palette::sun, 2.2);
}

void drawArrow(Canvas& canvas, const Points& through, Colour colour, double width) {
    const double headLength = 3 + 2.4 * width;
    // Needs at least two points, the last two of them distinct, or there is no direction to take.
    const Vector direction = (through.back() - through[through.size() - 2]).norm();
    Points shaft = through;
    // The shaft must end inside the head, neither poking through the tip nor leaving a gap. At
    // width 2 the head is 7.8 long: the shaft stops 5.46 short of the tip, and the notch lies 6.24
    // behind it.
    shaft.back() = through.back() - direction * (headLength * 0.7);
    canvas.stroke(spline(shaft), colour, width);
    drawArrowhead(canvas, through.back(), direction, headLength, colour);
}

void drawCasedArrow(Canvas& canvas, const Points& through, Colour colour, double width) {
    canvas.stroke(spline(through), WHITE.withAlpha(0.75), width + 2.6);
    drawArrow(canvas, through, colour, width);
}

void drawArrowhead(Canvas& canvas, Vector tip, Vector direction, double length, Colour colour) {
    const Vector back = direction.scale(-length);
    const Vector wing = back.perpCW() * 0.48;
    canvas.fill(polygon({tip, tip + back + wing, tip + back * 0.8, tip + back - wing}), colour);
}

void drawLeader(Canvas& canvas, Vector label, Vector thing) {
    drawLeader(canvas, {label, thing});
}

void drawLeader(Canvas& canvas, const Points& route) {
    drawLeaderLine(canvas, route);
    canvas.fill(circle(route.back(), 1.6), palette::ink);
}

void drawLeaderLine(Canvas& canvas, const Points& route) {
    const Path leader = polyline(route);
    canvas.stroke(leader, WHITE.withAlpha(0.7), 2);
    canvas.stroke(leader, palette::ink, 0.8);
}

Drawing mask(const Path& opening) {
    // Captures a copy of the path, because the drawing may run after the caller's path is gone.
    return [opening](Canvas& canvas) { canvas.fill(opening, WHITE); };
}

void fadeEnds(Canvas& canvas, const Box& box, double length) {
    // `length` may be at most half the width, or the stops would cross. For 40 in a box of 400
    // they lie at 0, 0.1, 0.9 and 1.
    const double share = length / box.width();
    canvas.keep(
        Paint::linear({box.left, 0}, {box.right, 0}, {{0, CLEAR}, {share, BLACK}, {1 - share, BLACK}, {1, CLEAR}}));
}

Colour inkOn(Colour ground) {
    const double level = luminance(ground) + 0.05;
    // Compares two contrast ratios, ground to ink and white to ground. A ground darker than the
    // ink makes the first less than 1, so white wins there, as it does in a tie.
    return level / (luminance(palette::ink) + 0.05) > 1.05 / level ? palette::ink : WHITE;
}

double wobble(int seed) {
    // Unsigned arithmetic wraps on overflow, so negative and large seeds are fine. Changing a
    // constant here reshapes everything that is drawn with `wobble`.
    std::uint32_t bits = static_cast<std::uint32_t>(seed) * 0x9E3779B9U + 0x7F4A7C15U;
    bits = (bits ^ (bits >> 16)) * 0x85EBCA6BU;
    bits = (bits ^ (bits >> 13)) * 0xC2B2AE35U;
    // The divisor is half the largest 32-bit value, which maps 0 to -1 and the largest to exactly
    // 1.
    return (bits ^ (bits >> 16)) / 2147483647.5 - 1;
}

}  // namespace zuve::art
