/*
 * Builds lumpy closed outlines and paints them as softly shaded bodies, with faint striped rods
 * for inner texture. The irregularities come from `wobble`, so equal arguments give an equal
 * picture each time. Clips, layers and placements last as long as the local objects that hold
 * them, so the scopes decide what each stroke is cut or moved by.
 */
#include "art/kit/protein.h"

#include "art/kit/shapes.h"

namespace zuve::art {
namespace {

/// A darker shade that keeps its hue, where `darker` alone would turn a pale protein grey.
Colour deepened(Colour colour, double power) {
    // Powers above 1 lower the weak channels more than the strong: squared, 0.9 becomes 0.81 but
    // 0.5 becomes 0.25, so the colour grows more saturated as it darkens.
    return Colour{std::pow(colour.red, power), std::pow(colour.green, power), std::pow(colour.blue, power)}.darker(
        0.14);
}

}  // namespace

Path subunitOutline(const Box& box, int seed, double squareness) {
    constexpr int SAMPLES = 720;
    // At `squareness` 2 the exponent is 1 and the ellipse stays as it is; at 4 it is 0.5, which
    // lifts 0.71 to 0.84 and pushes the corners out.
    const auto bulge = [&](double value) { return std::copysign(std::pow(std::abs(value), 2 / squareness), value); };
    const auto rim = [&](int i) {
        const Vector direction = polar(1, 360.0 * i / SAMPLES);
        return c(bulge(direction.x) * box.width() / 2, bulge(direction.y) * box.height() / 2);
    };
    double perimeter = 0;
    for (int i = 0; i < SAMPLES; ++i) perimeter += rim(i).distance(rim(i + 1));

    // Always even, so that shallow and deep dents still alternate where the last knot meets the
    // first. A perimeter of 360 gives 2 * 10 = 20 knots.
    const int knots = 2 * std::clamp(static_cast<int>(perimeter / 36), 6, 16);
    const double depth = std::min(3.6, perimeter / 110);
    Points outline;
    double way = 0;
    for (int i = 0, knot = 0; i < SAMPLES && knot < knots; ++i) {
        // Knots are spaced by the length walked, not by angle, because equal angles give unequal
        // steps along a squarish rim.
        if (way >= perimeter * knot / knots) {
            const double dent = (knot % 2 == 0 ? 0.25 : 0.65) + 0.3 * wobble(seed * 97 + knot);
            outline.push_back(box.centre() + rim(i) + (rim(i + 1) - rim(i - 1)).perpCCW().scale(dent * depth));
            ++knot;
        }
        way += rim(i).distance(rim(i + 1));
    }
    return blob(outline);
}

void drawSubunit(Canvas& canvas, const Path& outline, Colour colour) {
    const Box box = canvas.boundsOf(outline);
    const double relief = std::min(11.0, std::min(box.width(), box.height()) * 0.2);
    canvas.fill(outline, Paint::linear({box.left, box.top}, {box.right, box.bottom},
                                       {{0, colour.lighter(inkOn(colour) == WHITE ? 0.12 : 0.35)}, {1, colour}}));
    {
        const auto inside = canvas.clippedTo(outline);
        const Transform towardsLight = Transform::placing(c(-0.2, -0.25) * relief);
        // The aura follows a copy moved up and left, so within the clip its shade reaches further
        // in at the lower right than at the upper left.
        drawAura(canvas, outline.transformed(towardsLight), relief, deepened(colour, 1.9).withAlpha(0.42));
    }
    // Stroked after the clip has ended, or its outer half would be lost. At a magnification of 0.2
    // the width becomes 3, which is still 0.6 once scaled.
    canvas.stroke(outline, deepened(colour, 2).darker(0.25), std::max(OUTLINE, 0.6 / canvas.magnification()));
}

void drawHelices(Canvas& canvas, const Box& box, int count, Colour protein) {
    constexpr double PITCH = 13;
    const double spacing = box.width() / count;
    const double radius = std::min(6.5, spacing * 0.32);
    const Path rod = pill(Box::around({}, {2 * radius, box.height()}));
    const Colour shade = deepened(protein, 1.7);
    const auto faint = canvas.layer(0.3);
    for (int i = 0; i < count; ++i) {
        const Vector middle{box.left + spacing * (i + 0.5), box.centre().y + 6 * wobble(i + count)};
        const auto tilted = canvas.at(middle, 1, 2.5 * wobble(7 * i + count));
        canvas.fill(rod, Paint::linear({-radius, 0}, {radius, 0}, {{0, protein}, {0.3, WHITE}, {1, shade}}));
        canvas.stroke(rod, shade, 0.8);
        const auto inside = canvas.clippedTo(rod);
        // Turns start at the rod's top, 13 apart: a height of 40 puts them at -20, -7, 6 and 19,
        // and the clip trims the last.
        for (int turn = 0; turn * PITCH < box.height(); ++turn) {
            const double y = turn * PITCH - box.height() / 2;
            canvas.stroke(spline({{-radius, y + 6}, {0, y + 4.4}, {radius, y}}), shade, 1);
        }
    }
}

}  // namespace zuve::art
