/*
 * Builds a flat, round-edged disc from hand-set curves, whole or with a wedge cut out, and piles
 * copies of it into a stack. The outline is both filled and used as a clip, and the lid and cut
 * faces are then laid over it, so their corners must agree with its own. One foreshortening factor
 * ties them together: it flattens the lid's ellipse and tilts the planes of the cut. Angles grow
 * clockwise from the right, since y points down.
 */
#include "art/kit/granum.h"

namespace zuve::art {
namespace {

constexpr double HALF = THYLAKOID_THICKNESS / 2;
constexpr double FLAT_RADIUS = THYLAKOID_RADIUS - HALF;
constexpr double FORESHORTENING = 0.29;
constexpr Size FLAT{FLAT_RADIUS, (FLAT_RADIUS * FORESHORTENING)};
constexpr double MEMBRANE = 2.7;
/// The wedge is missing from angle 0, on the right, to this one.
constexpr double WEDGE_END = 112;

/// Lays a half section, drawn to the right of the axis, into the upright plane at the given angle.
Transform sectionPlane(double degrees) {
    // Only the outward direction is foreshortened; heights stay as they are. At 112° the rim point
    // (18, 5) lands at about (-6.7, 9.8), while at 0° a section is left unchanged.
    const Vector outwards = polar(1, degrees);
    return {{outwards.x, outwards.y * FORESHORTENING}, {0, 1}, {}};
}

// The rounded end reaches FLAT_RADIUS + half: 23 for the whole disc and 20.3 for the lumen, so the
// membrane is 2.7 thick at the rim as well as above and below.
Path halfSection(double half) {
    return Path().lineTo({0, -half}).arc({FLAT_RADIUS, 0}, {half, half}, -90, 90).lineTo({0, half}).close();
}

/// The disc's outline as far as its far side and left edge, which cutting it open leaves alone.
Path farSide() {
    return Path()
        .lineTo({-19.5, 6.2})
        .curveTo({-24.2, 3.6}, {-24.2, -3.6}, {-19.5, -6.2})
        .curveTo({-11, -11.6}, {11, -11.6}, {19.5, -6.2});
}

Path openedOutline() {
    const Transform plane = sectionPlane(WEDGE_END);
    return farSide()
        .curveTo({23.6, -3.8}, {25.2, 4.6}, {FLAT_RADIUS, HALF})
        .lineTo({0, HALF})
        .lineTo(plane(Vector{FLAT_RADIUS, HALF}))
        .curveTo({-12, 9.6}, {-16.5, 8.2}, {-19.5, 6.2})
        .close();
}

void drawCutFace(Canvas& canvas, double degrees, Colour colour, double shade) {
    const Transform plane = sectionPlane(degrees);
    const Path face = halfSection(HALF).transformed(plane);
    const Path lumen = halfSection(HALF - MEMBRANE).transformed(plane);
    canvas.fill(face, colour.lighter(0.22).darker(shade));
    canvas.fill(lumen, palette::lumen.mixed(palette::oxygen, 0.1 + shade));
    canvas.stroke(lumen, colour.darker(0.3), 0.35);
    canvas.stroke(face, colour.darker(0.5), 0.55);
}

}  // namespace

Path thylakoidOutline(const ThylakoidLook& look) {
    if (look.opened) return openedOutline();
    return farSide()
        .curveTo({24.2, -3.6}, {24.2, 3.6}, {19.5, 6.2})
        .curveTo({11, 11.6}, {-11, 11.6}, {-19.5, 6.2})
        .close();
}

void drawThylakoid(Canvas& canvas, const ThylakoidLook& look) {
    const Colour colour = look.colour;
    const Path outline = thylakoidOutline(look);
    canvas.fill(outline,
                Paint::linear({-THYLAKOID_RADIUS, 0}, {THYLAKOID_RADIUS, 0},
                              {{0, colour.darker(0.14)}, {0.28, colour.lighter(0.14)}, {1, colour.darker(0.3)}}));
    {
        // The dark arc dips to about y = 10.9, past the outline's 10.3, so without the clip its
        // broad stroke would spill below the disc.
        const auto inside = canvas.clippedTo(outline);
        const Size rim{THYLAKOID_RADIUS, THYLAKOID_RADIUS * FORESHORTENING};
        canvas.stroke(Path().arc({0, 4.2}, rim, 0, 180), BLACK.withAlpha(0.14), 4);
        canvas.stroke(Path().arc({0, -3.2}, rim, 75, 160), WHITE.withAlpha(0.2), 1.3);
    }

    const Vector top{0, -HALF};
    const Colour lit = colour.mixed(Colour::hex(0xE4F7A1), 0.5);
    const Path lid = look.opened ? Path().lineTo(top).arc(top, FLAT, WEDGE_END, 360).close() : ellipse(top, FLAT);
    canvas.fill(lid, Paint::linear({-14, -10}, {14, 2}, {{0, lit.lighter(0.15)}, {1, lit.mixed(colour, 0.6)}}));
    canvas.stroke(outline, colour.darker(0.5), 0.65);
    if (look.opened) {
        drawCutFace(canvas, 0, colour, 0);
        drawCutFace(canvas, WEDGE_END, colour, 0.16);
    }
}

void drawGranum(Canvas& canvas, const ThylakoidLook& look) {
    // Goes from the lowest disc, at y = 20, to the highest, at y = -20, so that each disc covers
    // part of the lid beneath it.
    for (int disc = 0; disc < GRANUM_DISCS; ++disc) {
        const auto placed = canvas.at(discOfGranum(disc));
        drawThylakoid(canvas, look);
    }
}

Drawing granum(const ThylakoidLook& look) {
    // The look is copied, because the drawing may run after the caller's own has gone.
    return [look](Canvas& canvas) { drawGranum(canvas, look); };
}

Path granumOutline(const ThylakoidLook& look) {
    Path outline;
    for (int disc = 0; disc < GRANUM_DISCS; ++disc) outline.add(thylakoidOutline(look).moved(discOfGranum(disc)));
    return outline;
}

}  // namespace zuve::art
