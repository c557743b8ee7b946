/*
 * Draws icons of pigments, electron carriers and metal clusters as vector shapes around the
 * origin. The chlorophylls, the special pair and the two acceptors come down to `drawPorphyrin`,
 * given a colour and a choice of metal. The quinones share `drawQuinone`, which shows either a
 * fitted name or a ring formula. Functions that return a `Drawing` keep their arguments and paint
 * only when it is called. Bonds go down before the atoms that cover their ends, so the order of
 * strokes matters.
 */
#include "art/kit/cofactors.h"

#include <cmath>

#include "art/kit/shapes.h"

namespace zuve::art {
namespace {

constexpr Colour SULPHUR = Colour::hex(0xE8CE5A);
constexpr Colour MANGANESE = Colour::hex(0x7C6BB0);

}  // namespace

void drawPorphyrin(Canvas& canvas, Colour colour, bool hasMetal) {
    const Colour edge = colour.darker(0.42);
    Points macrocycle;
    // Even corners, at 0, 90, 180 and 270 degrees, stand out at 8.6; odd ones draw in to 6.4,
    // where the pyrrole rings then cover them.
    for (int i = 0; i < 8; ++i) macrocycle.push_back(polar(i % 2 == 0 ? 8.6 : 6.4, 45.0 * i));
    canvas.fill(polygon(macrocycle), colour.lighter(0.62));
    canvas.stroke(polygon(macrocycle), edge, 0.9);
    for (const double angle : {45, 135, 225, 315}) {
        // The spoke must come before its pyrrole ring, whose inner corner lies at 7.7 - 4.4 = 3.3
        // and so hides the spoke's end at 4.
        if (hasMetal) canvas.stroke(line({}, polar(4, angle)), edge, 0.7);
        drawBody(canvas, regularPolygon(polar(7.7, angle), 4.4, 5, angle + 180), colour, 0.8);
    }
    if (hasMetal) drawBall(canvas, {}, 2.1, WHITE);
}

void drawChlorophyllAIcon(Canvas& canvas) {
    drawPorphyrin(canvas, palette::chlorophyllA);
}

void drawChlorophyllBIcon(Canvas& canvas) {
    drawPorphyrin(canvas, palette::chlorophyllB);
}

void drawSpecialPair(Canvas& canvas) {
    for (const double side : {-1, 1}) {
        // Offsets of (-8.4, -3.6) and (8.4, 3.6) keep the pair balanced about the origin. The
        // second molecule's pale aura falls over the first and parts them where they overlap.
        const auto placed = canvas.at(c(8.4, 3.6) * side, 1.04, -8);
        drawAura(canvas, circle({}, 8), 4, WHITE.withAlpha(0.9));
        drawChlorophyllAIcon(canvas);
    }
}

void drawPheophytin(Canvas& canvas) {
    const auto enlarged = canvas.at({}, 1.12);
    drawPorphyrin(canvas, palette::acceptor, false);
}

void drawAcceptor(Canvas& canvas) {
    const auto enlarged = canvas.at({}, 1.12);
    drawChlorophyllAIcon(canvas);
}

Drawing carotenoidIcon(double degrees) {
    return turned(degrees, [](Canvas& canvas) {
        Points chain;
        // Nine points from x = -10.8 to 10.8. Both ends have even `i`, so they sit at the same
        // height, under end rings that reach in to about 9.4.
        for (int i = -4; i <= 4; ++i) chain.push_back({i * 2.7, i % 2 == 0 ? 1.2 : -1.6});
        canvas.stroke(polyline(chain), palette::carotenoid.darker(0.36), 2.7);
        canvas.stroke(polyline(chain), palette::carotenoid.lighter(0.1), 1.5);
        for (const double x : {-13.4, 13.4}) drawBody(canvas, regularPolygon({x, 0}, 4, 6), palette::carotenoid, 0.7);
    });
}

void drawQuinone(Canvas& canvas, std::string_view name, Colour colour, QuinoneHead head, double nameSize) {
    drawBody(canvas, regularPolygon({}, QUINONE_RADIUS, 6, 0), colour);
    if (!name.empty()) {
        Lettering lettering{.size = nameSize, .colour = inkOn(colour)};
        // Measured at full size, then only ever shrunk: a name 27.5 wide is scaled by 0.8, from 12
        // to 9.6, while one narrower than 22 keeps `nameSize`.
        lettering.size *= std::min(1.0, 22 / canvas.textWidth(name, lettering));
        canvas.text(name, {0, -0.3}, lettering);
        return;
    }
    // The formula of its head, small, with an oxygen doubly bonded on each side of the quinone ring: nothing on it
    // may look like a charge.
    const Colour bond = WHITE.withAlpha(0.9);
    const Colour oxygen = palette::oxygen.lighter(0.35);
    const auto drawCarbonyl = [&](Vector carbon, Vector outwards, double length) {
        for (const double offset : {-0.95, 0.95}) {
            const Vector side = outwards.perpCCW() * offset;
            canvas.stroke(line(carbon + side, carbon + outwards * length + side), bond, 0.8);
        }
        // The ball's centre is 1.5 past the bonds' ends and its radius 2.1, so it overlaps them.
        // For benzoquinone it ends at 5.2 + 3.2 + 1.5 + 2.1 = 12, inside the body's radius of 13.
        drawBall(canvas, carbon + outwards * (length + 1.5), 2.1, oxygen);
    };
    if (head == QuinoneHead::benzoquinone) {
        canvas.stroke(regularPolygon({}, 5.2, 6, 0), bond, 1.2);
        for (const double side : {-1, 1}) drawCarbonyl({side * 5.2, 0}, {side, 0}, 3.2);
        return;
    }
    // Vitamin K: a second ring fused to the quinone ring.
    constexpr double RING = 4;
    // The distance from a hexagon's centre to its side, about 3.46, so that the two rings share
    // the edge at x = 0.
    const double apart = RING * std::sqrt(3.0) / 2;
    for (const double side : {-1, 1}) canvas.stroke(regularPolygon({side * apart, 0}, RING, 6, 90), bond, 1.1);
    for (const double side : {-1, 1}) drawCarbonyl({-apart, side * RING}, {0, side}, 2.4);
}

Drawing quinone(std::string_view name) {
    // Only the view is captured: the name's characters must outlive the returned drawing, as a
    // string literal's do.
    return [name](Canvas& canvas) { drawQuinone(canvas, name); };
}

Drawing vitaminK(std::string_view name) {
    return [name](Canvas& canvas) { drawQuinone(canvas, name, palette::quinone, QuinoneHead::naphthoquinone); };
}

void drawIronSulphur(Canvas& canvas) {
    const auto corner = [](int i) {
        // Bits 0 and 1 of `i` choose the column and row; corners 0 to 3 form the face shifted by
        // (4.2, -3.8), and 4 to 7 are painted later, in front.
        return c((i & 1) * 9.0 - 6.6, (i >> 1 & 1) * 9.0 - 2.6) + c(4.2, -3.8) * (i < 4 ? 1 : 0);
    };
    for (int i = 0; i < 8; ++i) {
        for (const int axis : {1, 2, 4}) {
            // Starting only from the corner that lacks the bit draws each of the cube's 12 edges
            // once.
            if ((i & axis) == 0) {
                canvas.stroke(line(corner(i), corner(i | axis)), palette::ironSulphur.darker(0.3), 1.2);
            }
        }
    }
    for (int i = 0; i < 8; ++i) {
        // True when `i` has an even number of set bits. Neighbours differ in one bit, so iron and
        // sulphur alternate: 5 sums to 5 + 2 + 1 = 8, iron; 4 to 4 + 2 + 1 = 7, sulphur.
        const bool isIron = (i + (i >> 1) + (i >> 2)) % 2 == 0;
        drawBall(canvas, corner(i), isIron ? 3 : 2.3, isIron ? palette::ironSulphur : SULPHUR);
    }
}

void drawTwoIronCluster(Canvas& canvas) {
    constexpr Vector IRON{6, 0};
    constexpr Vector BRIDGE{0, 6};
    canvas.stroke(polygon({IRON, BRIDGE, -IRON, -BRIDGE}), palette::ironSulphur.darker(0.3), 1.2);
    for (const double side : {-1, 1}) {
        drawBall(canvas, IRON * side, 3, palette::ironSulphur);
        drawBall(canvas, BRIDGE * side, 2.3, SULPHUR);
    }
}

void drawManganeseCluster(Canvas& canvas) {
    const Points manganese{{-9, 3}, {-1, 6}, {3, -2}, {11, 3}};
    const Vector calcium{-5, -5};
    // Calcium and the first three manganese atoms close a ring; the fourth hangs from the third by
    // a single line.
    canvas.stroke(polygon({calcium, manganese[0], manganese[1], manganese[2]}).add(line(manganese[2], manganese[3])),
                  palette::oec.darker(0.45), 1.2);
    for (const Vector atom : manganese) drawBall(canvas, atom, 3, MANGANESE);
    drawBall(canvas, calcium, 3.2, palette::panel);
}

}  // namespace zuve::art
