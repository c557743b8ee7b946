/*
 * Draws a tree, a fern, a flower, toadstools, a robin, a fish and kelp, each around the origin
 * with y growing downwards. Later shapes cover earlier ones, so the order of calls matters: a body
 * or a stalk often hides the roots of the parts drawn before it. Single shapes are fixed points,
 * while repeated parts such as leaflets, petals and blades are computed in loops along a curve or
 * round a centre.
 */
#include "art/kit/organisms.h"

#include "art/kit/shapes.h"

namespace zuve::art {
namespace {

constexpr Colour BARK = Colour::hex(0x8A6240);

/// A pointed oval from one end to the other: a leaflet, a petal, a fin.
Path pointedOval(Vector from, Vector to, double width) {
    // A cubic curve whose two control points are offset by h bulges 0.75 h at its middle, so 0.67
    // of the width gives about half of it on either side. The ends must differ, or there is no
    // direction to turn into a side.
    const Vector side = (to - from).perpCW().scale(width * 0.67);
    return Path()
        .moveTo(from)
        .curveTo(lerp(from, to, 0.2) + side, lerp(from, to, 0.7) + side, to)
        .curveTo(lerp(from, to, 0.7) - side, lerp(from, to, 0.2) - side, from)
        .close();
}

void drawClump(Canvas& canvas, Vector centre, double radius, Colour colour) {
    // Clumps at different centres start from different seeds, which may be negative: {-14, 0}
    // gives -182 and {14, -1} gives 181. The rim uses seed to seed + 21, and the leaves start at +
    // 30 and + 50, so these runs do not overlap.
    const int seed = static_cast<int>(centre.x * 13 + centre.y);
    Points edge;
    for (int i = 0; i < 22; ++i) {
        // Full and 0.87 radii alternate, so the number of points must stay even, or two full ones
        // would meet where the outline closes.
        const Vector ray = polar(radius * ((i % 2 == 0 ? 1 : 0.87) + 0.06 * wobble(seed + i)), 360.0 * i / 22);
        edge.push_back(centre + c(ray.x, ray.y * 0.82));
    }
    drawBody(canvas, blob(edge), colour, 0.4);
    for (int i = 0; i < 9; ++i) {
        const Vector leaf = centre + c(wobble(seed + 30 + i), wobble(seed + 50 + i) * 0.7 - 0.15) * (radius * 0.6);
        canvas.fill(ellipse(leaf, {1.3, 0.7}, -30), colour.lighter(0.3));
    }
}

void drawToadstool(Canvas& canvas) {
    const Colour flesh = Colour::hex(0xF4EBD7);
    drawBody(canvas, ellipse({0, -5}, {16, 4}), flesh.darker(0.12), FINE_OUTLINE);
    for (int gill = 0; gill <= 12; ++gill) {
        const Vector ray = polar(1, 15.0 * gill);
        canvas.stroke(line({0, -6}, {15.5 * ray.x, -5 + 3.7 * ray.y}), flesh.darker(0.36), 0.3);
    }
    drawBody(canvas,
             blob({{-2.6, -6}, {2.6, -6}, {3, 6}, {4, 15}, {5, 20}, {0, 21.5}, {-5, 20}, {-3.6, 14}, {-2.8, 6}}), flesh,
             FINE_OUTLINE);
    drawBody(canvas, polygon({{-3, 2}, {3, 2}, {5, 6.5}, {2, 5.8}, {0, 7}, {-2.4, 5.8}, {-5, 6.5}}), flesh.lighter(0.4),
             0.4);
    const Path cap =
        Path().moveTo({-17, -5}).curveTo({-16, -26}, {16, -26}, {17, -5}).curveTo({8, -7.5}, {-8, -7.5}, {-17, -5});
    // The cap covers the back of the underside. Its lower edge rises to 0.75 × -7.5 + 0.25 × -5 ≈
    // -6.9 in the middle, which leaves the front gills in view.
    drawBody(canvas, cap, Colour::hex(0xD2452F), FINE_OUTLINE);
    for (const Vector wart :
         Points{{-11, -10}, {-7, -16}, {-3.5, -11}, {0.5, -17.5}, {4, -12}, {8.5, -15}, {12, -9.5}}) {
        canvas.fill(ellipse(wart, {1.7, 1.1}, wart.x * 3), flesh.lighter(0.5));
    }
}

void drawEye(Canvas& canvas, Vector centre, double radius) {
    canvas.fill(circle(centre, radius), palette::ink);
    canvas.fill(circle(centre - c(0.3, 0.3) * radius, radius * 0.3), WHITE);
}

}  // namespace

void drawTree(Canvas& canvas) {
    // The darkest clump lies behind the trunk; the later ones cover the ends of the branches.
    drawClump(canvas, {0, -4}, 15, palette::leaf.darker(0.3));
    drawBody(canvas,
             polygon({{-6, 26},
                      {-3, 22},
                      {-2.4, 11},
                      {-11, 1},
                      {-9.5, 0},
                      {-1.4, 6.5},
                      {-1, -6},
                      {1.2, -6},
                      {1.8, 6},
                      {10, -1},
                      {11, 0.6},
                      {2.8, 11},
                      {3.2, 22},
                      {6.5, 26}}),
             BARK, FINE_OUTLINE);
    for (const Vector clump : Points{{-14, 0}, {14, -1}}) drawClump(canvas, clump, 9, palette::leaf.darker(0.12));
    drawClump(canvas, {0, -17}, 10.5, palette::leaf.lighter(0.08));
    for (const Vector clump : Points{{11, -11}, {-11, -11}}) drawClump(canvas, clump, 10, palette::leaf);
    drawClump(canvas, {0, -7}, 8.5, palette::leaf.lighter(0.1));
}

void drawFern(Canvas& canvas) {
    constexpr int PAIRS = 12;
    const auto rachis = [](double share) { return c(-2 + 9 * share * share - 3 * share, 21 - 40 * share); };
    const Colour green = palette::leaf.darker(0.12);
    for (int pair = 0; pair < PAIRS; ++pair) {
        // The stalk stays bare below 0.22, and the last pair sits at 0.22 + 0.78 × 11 / 12 =
        // 0.935, short of the tip.
        const double share = 0.22 + 0.78 * pair / PAIRS;
        const Vector base = rachis(share);
        const Vector up = (rachis(share + 0.01) - base).norm();
        // Leaflets shorten towards the tip, but the two lowest pairs are held back: pair 0 is 2 +
        // 12 × 0.78 × 0.8 ≈ 9.5 long, pair 2 is 9.8 and the last 2.8.
        const double length = 2 + 12 * (1 - share) * std::min(1.0, 0.8 + 0.1 * pair);
        for (const Vector side : {up.perpCW(), up.perpCCW()}) {
            drawBody(canvas, pointedOval(base, base + (side + up * 0.4).scale(length), 1.3 + 0.13 * length), green,
                     0.3);
        }
    }
    canvas.stroke(spline({rachis(0), rachis(0.25), rachis(0.5), rachis(0.75), rachis(1)}), green.darker(0.35), 0.8);
}

void drawFlower(Canvas& canvas) {
    const Vector head{0, -10};
    canvas.stroke(spline({head, {1, 4}, {0, 20}}), palette::leaf.darker(0.25), 1.3);
    drawBody(canvas, pointedOval({0.5, 14}, {-9, 6}, 5), palette::leaf, 0.4);
    drawBody(canvas, pointedOval({1, 10}, {10, 2.5}, 5), palette::leaf, 0.4);
    // Petals start 2.5 from the middle, under the ball of radius 3.8 drawn after them. Where they
    // are widest, about 6 out, they stand 2π × 6 / 14 ≈ 2.7 apart but are 3.2 wide, so neighbours
    // overlap.
    for (int petal = 0; petal < 14; ++petal) {
        const double angle = 360.0 * petal / 14;
        drawBody(canvas, pointedOval(head + polar(2.5, angle), head + polar(10, angle), 3.2), palette::sun, 0.3);
    }
    drawBall(canvas, head, 3.8, BARK.darker(0.2));
}

void drawToadstools(Canvas& canvas) {
    drawAt(canvas, {13, 10}, 0.55, turned(12, drawToadstool));
    drawAt(canvas, {-6, 0}, 1, turned(-4, drawToadstool));
}

void drawRobin(Canvas& canvas) {
    const Colour back = Colour::hex(0x8C7050);
    canvas.stroke(spline({{-14, 16}, {0, 14.6}, {16, 15.4}}), BARK.darker(0.2), 1.5);
    canvas.stroke(polyline({{0, 7}, {-1, 10.5}, {1, 14}}).add(polyline({{4, 7}, {3.4, 10.5}, {5.6, 14}})),
                  BARK.darker(0.5), 0.7);
    drawBody(canvas, polygon({{-7, -1}, {-21, 1}, {-20.4, 4}, {-6, 4.5}}), back.darker(0.15), FINE_OUTLINE);
    drawBody(canvas, polygon({{15, -11.4}, {20.5, -9.8}, {15, -8.4}}), palette::ink, 0.2);
    const Path body = blob({{10, -15},
                            {15, -12},
                            {15.6, -7},
                            {15, -1},
                            {10, 6},
                            {2, 8.6},
                            {-6, 6},
                            {-11, 1.6},
                            {-5, -3.6},
                            {2, -8},
                            {5, -13}});
    canvas.fill(body, back);
    {
        // The clip lasts as long as `within`, and trims a breast that reaches x = 18 to a body
        // that ends near 15.6. The block must close before the outline is stroked, or the outer
        // half of that line would be cut off.
        const auto within = canvas.clippedTo(body);
        canvas.fill(ellipse({4, 6}, {13, 7}, -10), Colour::hex(0xF1ECE2));
        drawBody(canvas, blob({{15, -13}, {10, -12}, {8, -7}, {7, -1}, {12, 2.4}, {18, 0}}), Colour::hex(0xE8742C), 0);
    }
    canvas.stroke(body, back.darker(0.4), FINE_OUTLINE);
    drawBody(canvas, blob({{5, -5}, {4, 0.6}, {-3, 3.4}, {-13, 3}, {-7, -1.6}, {0, -5.6}}), back.darker(0.12), 0.4);
    canvas.stroke(line({0, -1.6}, {-9, 1.8}).add(line({1, 0.6}, {-6, 2.6})), back.darker(0.42), 0.35);
    drawEye(canvas, {12, -10.6}, 1.1);
}

void drawFish(Canvas& canvas) {
    const Colour scales = Colour::hex(0x5E93BC);
    const Colour fin = scales.lighter(0.3);
    // The tail and these fins go under the body, which hides their roots; the side fin is drawn
    // later, on top of it.
    drawBody(canvas, polygon({{11, 0}, {20.5, -7}, {18, 0}, {20.5, 7}}), fin, 0.4);
    drawBody(canvas, polygon({{-7, -5}, {-2, -10.6}, {6, -7}, {7, -3}}), fin, 0.4);
    drawBody(canvas, polygon({{2, 4}, {7.5, 8.4}, {8.5, 2}}).add(polygon({{-7, 5}, {-2.5, 9.6}, {-2, 5}})), fin, 0.4);
    const Path body = Path()
                          .moveTo({-20, 0.6})
                          .curveTo({-13, -10}, {2, -7}, {14, -1.5})
                          .lineTo({14, 1.5})
                          .curveTo({2, 7}, {-13, 9.6}, {-20, 0.6});
    canvas.fill(body,
                Paint::linear({0, -7}, {0, 7}, {{0, scales.darker(0.2)}, {0.45, scales.lighter(0.3)}, {1, WHITE}}));
    canvas.stroke(body, scales.darker(0.45), FINE_OUTLINE);
    canvas.stroke(spline({{-11.5, -4}, {-10, 0}, {-11.5, 4.4}}).add(spline({{-10, -1.4}, {0, -1.2}, {13, 0}})),
                  scales.darker(0.4), 0.35);
    drawBody(canvas, pointedOval({-9, 1.6}, {-2.5, 3.8}, 2.6), fin, 0.3);
    drawEye(canvas, {-15, -1}, 1.2);
}

void drawKelp(Canvas& canvas) {
    const Colour olive = Colour::hex(0x9A8B2E);
    // The angle is in radians, so the stipe sways through nearly one full wave (6 of 2π) as it
    // climbs from y = 28 to -16.
    const auto stipe = [](double share) { return c(2 * std::sin(share * 6), 28 - 44 * share); };
    canvas.stroke(polyline({{-5, 31}, stipe(0), {5, 31}}).add(line(stipe(0), {0, 31})), olive.darker(0.35), 1.2);
    for (int blade = 0; blade < 7; ++blade) {
        // The last blade lands at 0.14 + 6 × 0.143 = 0.998, practically on the tip.
        const Vector base = stipe(0.14 + blade * 0.143);
        const double side = blade % 2 == 0 ? 1 : -1;
        // A side of -1 mirrors the blade. `placed` ends with each pass, so no blade is placed
        // relative to the one before.
        const auto placed = canvas.transformed(Transform::placing(base, {side, 1}, blade == 6 ? -25 : 0));
        drawBody(canvas, blob({{2, -2}, {3, -7}, {6, -10}, {7.6, -14}, {12, -17}, {11, -12}, {10, -8}, {6.6, -5}}),
                 olive, 0.4);
        canvas.stroke(spline({{2, -2}, {7, -8.6}, {10.6, -15}}), olive.darker(0.25), 0.3);
        drawBall(canvas, {1.8, -1.8}, 1.6, olive.lighter(0.2));
    }
    canvas.stroke(spline({stipe(0), stipe(0.2), stipe(0.4), stipe(0.6), stipe(0.8), stipe(1)}), olive.darker(0.35),
                  1.1);
}

}  // namespace zuve::art
