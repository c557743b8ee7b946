/*
 * Draws a leaf whose parts are all placed through one mapping from blade coordinates, a share of
 * the length and a share of the half width, to the picture. The toothed edge, the midrib, the side
 * veins and the veinlets between them therefore bend and narrow together when that mapping
 * changes. Veins are painted inside a clip to the blade, and the midrib goes on last, over their
 * roots.
 */
#include "art/kit/leaf.h"

#include "art/kit/shapes.h"

namespace zuve::art {
namespace {

constexpr Colour VEIN = Colour::hex(0xCFE89A);
constexpr int SIDE_VEINS = 8;

/// A point of the blade: `along` runs from 0 at its base to 1 at its tip, `across` from -1 to 1 between its edges.
Vector onBlade(double along, double across) {
    // The clamp and the floor at zero keep negative numbers out of the fractional powers, which
    // would give NaN. The blade is widest, 57 to either side, where share^0.68 is 0.5, at about
    // 0.36 of its length. The exponent below grows towards the tip and so draws it out to a point.
    const double share = std::clamp(along, 0.0, 1.0);
    const double swell = std::max(0.0, std::sin(std::numbers::pi * std::pow(share, 0.68)));
    const double halfWidth = 57 * std::pow(swell, 0.8 + 0.55 * share);
    return {-112 + 262 * along, 3 - 5 * std::sin(along * 4.4) + across * halfWidth};
}

Path bladeOutline() {
    constexpr int TEETH = 27;
    Path outline;
    for (const double side : {-1.0, 1.0}) {
        Points edge{onBlade(0, 0), onBlade(0.004, side), onBlade(0.012, side), onBlade(0.025, side)};
        for (int tooth = 1; tooth < TEETH - 1; ++tooth) {
            // A tooth rises slowly to a point pushed outwards and forwards, then drops back within
            // 0.05 of its pitch. Tooth 10 has its points at about 0.383, 0.404 and 0.406 of the
            // length.
            edge.push_back(onBlade((tooth + 0.35) / TEETH, side));
            edge.push_back(onBlade((tooth + 0.9) / TEETH, side * 1.005) + c(0.8, side * 0.6));
            edge.push_back(onBlade((tooth + 0.95) / TEETH, side * 0.975));
        }
        edge.push_back(onBlade(1, 0));
        // The lower edge is turned round to run from tip to base, so that it carries on from the
        // upper one in a single loop.
        if (side > 0) std::ranges::reverse(edge);
        for (const Vector point : edge) outline.lineTo(point);
    }
    return outline.close();
}

/// `out` runs from 0 at the midrib to 1 near the edge.
Vector onSideVein(int vein, double side, double out) {
    // The lower veins start 0.025 further along, about 6.5 units, so that they do not leave the
    // midrib in opposite pairs. The cubic term below bends a vein towards the tip mainly near the
    // edge.
    const double start = 0.02 + 0.103 * vein + (side > 0 ? 0.025 : 0);
    return onBlade(start + (0.1 + 0.008 * vein) * out + 0.07 * std::pow(out, 3), side * 0.92 * out);
}

void drawTaperingVein(Canvas& canvas, const Points& course, double width, Colour colour) {
    for (std::size_t i = 1; i < course.size(); ++i) {
        // A stroke has one width, so the taper is made of separate segments. With 15 points the
        // last one is about a fifth of the full width.
        const double share = static_cast<double>(i) / static_cast<double>(course.size());
        canvas.stroke(line(course[i - 1], course[i]), colour, width * (1 - 0.85 * share));
    }
}

void drawVeinlets(Canvas& canvas, int vein, double side) {
    for (int rung = 1; rung <= 6; ++rung) {
        // Seeds above the midrib go no higher than 301, so adding 500 gives the lower side values
        // of its own.
        const int seed = 40 * vein + 3 * rung + (side > 0 ? 500 : 0);
        const double out = rung / 6.3;
        const Vector from = onSideVein(vein, side, out + 0.04 * wobble(seed));
        // For the last vein this is a ninth course that is not drawn itself. It can run past the
        // tip, to about 1.04 of the length, where the blade's width is held at zero.
        const Vector to = onSideVein(vein + 1, side, out - 0.14);
        const Vector knee = lerp(from, to, 0.5) + c(3 * wobble(seed + 1), 2.5 * wobble(seed + 2));
        const Vector twig = knee + c(4 + 2 * wobble(seed + 3), side * 5);
        canvas.stroke(spline({from, knee, to}).add(line(knee, twig)), VEIN.withAlpha(0.38), 0.45);
    }
}

void drawSideVeins(Canvas& canvas, double side) {
    for (int vein = 0; vein < SIDE_VEINS; ++vein) {
        Points course;
        for (int i = 0; i <= 14; ++i) course.push_back(onSideVein(vein, side, i / 14.0));
        drawAura(canvas, spline(course).moved({3, 0}), 6, palette::leaf.darker(0.5).withAlpha(0.2));
        drawVeinlets(canvas, vein, side);
        drawTaperingVein(canvas, course, 1.9 - 0.1 * vein, VEIN.mixed(palette::leaf, 0.2));
    }
}

}  // namespace

void drawLeaf(Canvas& canvas) {
    const Path stalk =
        blob({{-150, 9}, {-146, 7.5}, {-130, 3}, {-108, 0.6}, {-108, 5}, {-130, 7.6}, {-144, 13}, {-149, 15}});
    drawBody(canvas, stalk, VEIN.mixed(palette::leaf, 0.45));

    const Path blade = bladeOutline();
    canvas.fill(blade, Paint::linear({-20, -62}, {-14, 62},
                                     {{0, palette::leaf.mixed(VEIN, 0.1)},
                                      {0.2, palette::leaf.mixed(VEIN, 0.32)},
                                      {0.5, palette::leaf.darker(0.1)},
                                      {0.7, palette::leaf},
                                      {1, palette::leaf.darker(0.25)}}));
    {
        const auto within = canvas.clippedTo(blade);
        for (const double side : {-1.0, 1.0}) drawSideVeins(canvas, side);
    }
    canvas.stroke(blade, palette::leaf.darker(0.45), OUTLINE);

    Points midrib;
    // Stops at 39/41 of the length, short of the tip.
    for (int i = 0; i < 40; ++i) midrib.push_back(onBlade(i / 41.0, 0));
    drawTaperingVein(canvas, midrib, 4.2, VEIN.mixed(palette::leaf, 0.15));
}

}  // namespace zuve::art
