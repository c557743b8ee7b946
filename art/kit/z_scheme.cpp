#include "art/kit/z_scheme.h"

#include <array>
#include <initializer_list>
#include <string>

#include "art/kit/cofactors.h"
#include "art/kit/labels.h"
#include "art/kit/particles.h"
#include "art/kit/shapes.h"
#include "art/kit/spectrum.h"

namespace zuve::art {
namespace {

constexpr double AXIS_X = -164;
constexpr double ZERO_VOLTS_Y = 18;
constexpr double UNITS_PER_VOLT = 80;

/// Where a potential lies on the axis.
constexpr double atVolts(double volts) {
    return ZERO_VOLTS_Y + volts * UNITS_PER_VOLT;
}

constexpr Vector P680_EXCITED{-89, atVolts(-0.8)};
constexpr Vector P700_EXCITED{44, -78};
/// Where the last arrow ends: at NADP⁺'s potential, and at the edge of the NADP⁺ that the lesson brings there.
constexpr Vector NADP{155, atVolts(-0.32)};

constexpr Lettering NAME{.size = 10, .align = Align::left};

/// Where a carrier's name stands from it, across the line of the descent so that it is nearer its own carrier than
/// either neighbour: above and to the right, or below and to the left. Close carriers take turns. Where neither is
/// nearer, the name stands level with its carrier, on its left.
enum class Name { aboveRight, belowLeft, left };

struct Carrier {
    const char* name;  ///< Empty for a carrier named with its neighbour.
    Vector place;      ///< At its potential on the axis, so that each step down is one the electron really takes.
    Colour colour;
    Name side = Name::aboveRight;
};

void drawPotentialAxis(Canvas& canvas) {
    constexpr std::array NUMBERS{"−1.2", "−0.8", "−0.4", "0", "+0.4", "+0.8", "+1.2"};
    double volts = -1.2;
    for (const char* number : NUMBERS) {
        drawGraduation(canvas, number, {AXIS_X, ZERO_VOLTS_Y + volts * UNITS_PER_VOLT}, 190, 9.5);
        volts += 0.4;
    }
    drawArrow(canvas, {{AXIS_X, 121}, {AXIS_X, -112}}, palette::ink, 1.1);
    canvas.text("Electrons have more energy", {AXIS_X + 8, -105}, noteLettering(9.5, Align::left));
    canvas.text("Potentials are approximate", {190, 106}, noteLettering(8.5, Align::right));
}

void drawExcitation(Canvas& canvas, Vector rest, Vector excited, const char* name, Colour photosystem) {
    const Box column{rest.x - 21, excited.y - 27, rest.x + 21, rest.y - 4};
    canvas.fill(roundedRectangle(column, 9), photosystem.withAlpha(0.6));
    drawArrow(canvas, {rest - c(0, 19), excited + c(0, 8)}, palette::chlorophyllA, 3);
    drawGlow(canvas, excited, 17);
    drawBall(canvas, excited, 6.5, palette::chlorophyllA);
    canvas.text(name, excited - c(0, 17), {.size = 10});
}

/// An arrow from each carrier down to the next, ending short of `to` by `stopShort`; where carriers stand close, a
/// short shaft with a small head.
void drawDescent(Canvas& canvas, Vector from, Vector to, double stopShort, std::initializer_list<Carrier> carriers) {
    constexpr double RADIUS = 4;
    constexpr double CLEARANCE = 6.5;
    constexpr double SHORTEST_ARROW = 9;
    const auto drawStep = [&](Vector start, Vector end, double endClearance) {
        const Vector first = start + (end - start).scale(CLEARANCE);
        const Vector last = end - (end - start).scale(endClearance);
        if (first.distance(last) >= SHORTEST_ARROW) {
            drawArrow(canvas, {first, last}, palette::ink, 1.2);
        } else {
            // A short shaft from ball to ball, with a small head.
            const Vector direction = (end - start).norm();
            const Vector tip = end - direction * std::max(endClearance, RADIUS + 1.2);
            canvas.stroke(line(start + direction * (RADIUS + 1), tip - direction * 2), palette::ink, 1);
            drawArrowhead(canvas, tip, direction, 4.2, palette::ink);
        }
    };
    Vector previous = from;
    for (const Carrier& carrier : carriers) {
        drawStep(previous, carrier.place, CLEARANCE);
        previous = carrier.place;
    }
    drawStep(previous, to, std::max(stopShort, 3.0));
    for (const Carrier& carrier : carriers) {
        drawBall(canvas, carrier.place, RADIUS, carrier.colour);
        // Far enough that the electron passing through the carrier leaves its name clear.
        if (carrier.side == Name::left) {
            canvas.text(carrier.name, carrier.place + c(-7, 1), {.size = NAME.size, .align = Align::right});
            continue;
        }
        const Vector across = carrier.side == Name::aboveRight ? c(6, -13) : c(-6, 13);
        canvas.text(carrier.name, carrier.place + across, {.size = NAME.size});
    }
}

void drawLight(Canvas& canvas, Vector target, int nanometres) {
    const Vector source = target + c(48, 0);
    drawPhoton(canvas, {.from = source,
                        .to = target,
                        .colour = wavelengthColour(nanometres),
                        .wavelength = 11,
                        .amplitude = 3.5,
                        .width = 1.6});
    canvas.text("Light, " + std::to_string(nanometres) + " nm", source + c(5, 0), NAME);
}

void drawMark(Canvas& canvas, const char* name, Colour photosystem) {
    drawBody(canvas, roundedRectangle(Box::around({}, Z_SCHEME_MARK_SIZE).grown(-0.6), 7), photosystem);
    drawAt(canvas, {0, -4.5}, 0.76, drawSpecialPair);
    canvas.text(name, {0, 12.6}, {.size = 9.5});
}

}  // namespace

void drawZScheme(Canvas& canvas) {
    drawPotentialAxis(canvas);
    drawExcitation(canvas, Z_SCHEME_P680, P680_EXCITED, "P680*", palette::psII);
    drawExcitation(canvas, Z_SCHEME_P700, P700_EXCITED, "P700*", palette::psI);
    // The reaction centres, the carriers and NADP⁺ stand at about their real potentials, each below the one before, so
    // that every step down is one that the electron really takes.
    drawDescent(canvas, P680_EXCITED, Z_SCHEME_P700, 19,
                {{"Pheo", {-61, atVolts(-0.55)}, palette::acceptor},
                 {"Q<sub>A</sub>", {-51, atVolts(-0.1)}, palette::quinone},
                 {"Q<sub>B</sub>", {-36, atVolts(0)}, palette::quinone, Name::belowLeft},
                 {"PQ", {-21, atVolts(0.1)}, palette::quinone},
                 {"b<sub>6</sub>f", {-5, atVolts(0.27)}, palette::b6f.darker(0.15), Name::belowLeft},
                 {"Pc", {12, atVolts(0.37)}, palette::plastocyanin, Name::belowLeft}});
    // Photosystem I's primary acceptor is a chlorophyll a; vitamin K hands the electron to the three Fe–S clusters.
    drawDescent(canvas, P700_EXCITED, NADP, 0,
                {{"Chl a", {72, atVolts(-1.0)}, palette::chlorophyllA},
                 // Beside its own ball, not above it, where its name would stand level with the acceptor's.
                 {"Vit K", {85, atVolts(-0.8)}, palette::quinone, Name::left},
                 {"", {98, atVolts(-0.7)}, palette::ironSulphur.lighter(0.25)},
                 {"", {107, atVolts(-0.55)}, palette::ironSulphur.lighter(0.25)},
                 {"", {116, atVolts(-0.55)}, palette::ironSulphur.lighter(0.25)},
                 {"Fd", {128, atVolts(-0.43)}, palette::ironSulphur, Name::belowLeft},
                 {"FNR", {142, atVolts(-0.38)}, palette::fnr.darker(0.1)}});
    // The three clusters share one name, beside a bracket that runs under all three and up past the first.
    canvas.stroke(
        polyline(
            {{92, atVolts(-0.7) - 1}, {92, atVolts(-0.55) + 7}, {116, atVolts(-0.55) + 7}, {116, atVolts(-0.55) + 5}}),
        palette::ink, 0.9);
    canvas.text("Fe–S", {89, atVolts(-0.62) + 4}, {.size = NAME.size, .align = Align::right});
    // Below where NADP⁺ comes in, clear of ferredoxin's name.
    canvas.text("to NADP<sup>+</sup>", {190, NADP.y + 15}, {.size = 10, .align = Align::right, .halo = WHITE});

    canvas.text("Photosystem II", P680_EXCITED - c(0, 37), {.size = 11});
    canvas.text("Photosystem I", P700_EXCITED - c(0, 37), {.size = 11});
    drawLight(canvas, Z_SCHEME_P680 + c(22, -2), 680);
    drawLight(canvas, Z_SCHEME_P700 + c(25, 4), 700);

    // Water, at +0.82 V, replaces the electrons that P680 loses.
    const Vector water{-144, atVolts(0.82)};
    canvas.text("H<sub>2</sub>O", water, {.size = 10, .colour = palette::oxygen.darker(0.15)});
    drawArrow(canvas, {water + c(10, 8), Z_SCHEME_P680 - c(20, 3)}, palette::ink, 1.4);
}

void drawP680Mark(Canvas& canvas) {
    drawMark(canvas, "P680", palette::psII);
}

void drawP700Mark(Canvas& canvas) {
    drawMark(canvas, "P700", palette::psI);
}

}  // namespace zuve::art
