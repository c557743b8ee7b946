/*
 * Draws light, particles and small molecules, mostly as a shaded ball or rounded token with its
 * symbol on top. Water and dioxygen are put together from the same atoms that are drawn singly, so
 * a change to an atom shows in them too. The energy burst, the spark and the sun share one star
 * outline with different proportions. A photon is described first, by its ends, colour and wave,
 * and then drawn from that description.
 */
#include "art/kit/particles.h"

#include "art/kit/shapes.h"
#include "art/kit/spectrum.h"

namespace zuve::art {
namespace {

constexpr double ELECTRON_RADIUS = 8;
constexpr double ATOM_RADIUS = 11;
constexpr double PHOSPHATE_RADIUS = 4.9;
constexpr double TOKEN_HEIGHT = 25;

void drawLetteredBall(Canvas& canvas, double radius, Colour colour, std::string_view symbol, double size) {
    drawBall(canvas, {}, radius, colour);
    canvas.text(symbol, {}, {.size = size, .colour = inkOn(colour)});
}

Path star(int points, double inner, double outer, double shortShare) {
    Points corners;
    for (int i = 0; i < points; ++i) {
        // Long and short rays alternate, with a notch halfway to the next ray, so `points` must be
        // even or two long rays would meet at the join. With 12 points, an outer radius of 24 and
        // a share of 0.78, the short rays reach 18.7. A share of 1 makes them all alike.
        corners.push_back(polar(i % 2 == 0 ? outer : outer * shortShare, 360.0 * i / points));
        corners.push_back(polar(inner, 360.0 * (i + 0.5) / points));
    }
    return polygon(corners);
}

/// ADP and ATP are named in letters alone, as a textbook's overview writes them: the phosphates they
/// carry are in the name, so none is drawn beside it to be counted twice.
void drawNucleotide(Canvas& canvas, std::string_view name, Colour colour) {
    constexpr double WIDTH = 44;
    drawBody(canvas, roundedRectangle(Box::around({}, {WIDTH, TOKEN_HEIGHT}), 10), colour);
    canvas.text(name, {}, {.size = 14});
}

void drawCoenzyme(Canvas& canvas, std::string_view name, Colour colour) {
    const Path body = pill(Box::around({}, {83, TOKEN_HEIGHT}));
    drawBody(canvas, body, colour, 0);
    // The rim has one fixed shade, whatever the fill, so the pale and the full token keep the same
    // edge.
    canvas.stroke(body, palette::nadph.darker(0.2), 1.2);
    canvas.text(name, {}, {.size = 17.5, .colour = inkOn(colour)});
}

}  // namespace

void drawElectron(Canvas& canvas) {
    drawBall(canvas, {}, ELECTRON_RADIUS, palette::electron);
    canvas.text("e", {-1.8, -0.6}, {.size = 11.5});
    canvas.stroke(line({2.2, -2.6}, {5.2, -2.6}), palette::ink, 1.2);
}

void drawProton(Canvas& canvas) {
    drawLetteredBall(canvas, ATOM_RADIUS, palette::proton.darker(0.08), "H⁺", 12.5);
}

void drawHydrogen(Canvas& canvas) {
    drawLetteredBall(canvas, ATOM_RADIUS - 1, palette::proton.lighter(0.8), "H", 12.5);
}

void drawOxygen(Canvas& canvas) {
    drawLetteredBall(canvas, ATOM_RADIUS + 0.8, palette::oxygen.darker(0.12), "O", 14);
}

void drawWater(Canvas& canvas) {
    for (const double side : {-1, 1}) drawAt(canvas, {14 * side, 8}, 0.85, drawHydrogen);
    // Drawn last, to overlap the hydrogens: their centres are about 17.8 away, while the scaled
    // radii add up to 13 + 8.5 = 21.5.
    drawAt(canvas, {0, -3}, 1.1, drawOxygen);
}

void drawDioxygen(Canvas& canvas) {
    for (const double side : {-1, 1}) drawAt(canvas, {10.5 * side, 0}, 1.1, drawOxygen);
}

void drawChargeMark(Canvas& canvas) {
    const Path badge = pill(Box::around({}, {20.6, 13}));
    canvas.fill(badge, WHITE);
    canvas.stroke(badge, palette::proton, 1.1);
    for (const double x : {-4.2, 4.2}) {
        canvas.stroke(line({x - 2.7, 0}, {x + 2.7, 0}).add(line({x, -2.7}, {x, 2.7})), palette::proton, 1.7);
    }
}

void drawEnergyBurst(Canvas& canvas) {
    constexpr double RADIUS = 30;
    drawGlow(canvas, {}, RADIUS, palette::sun.withAlpha(0.75));
    const Path burst = star(12, RADIUS * 0.42, RADIUS * 0.8, 0.78);
    // The gradient's radius equals that of the long rays, so its last stop falls on their tips.
    // Change the two together.
    canvas.fill(burst, Paint::radial({}, RADIUS * 0.8,
                                     {{0, WHITE.withAlpha(0.35)},
                                      {0.35, palette::sun.lighter(0.6).withAlpha(0.5)},
                                      {0.6, palette::sun},
                                      {1, palette::carotenoid}}));
    canvas.stroke(burst, palette::carotenoid.withAlpha(0.8), RADIUS * 0.022);
}

void drawSpark(Canvas& canvas) {
    const Path spark = star(8, 4.6, 7.9, 1);
    canvas.fill(spark, Paint::radial({}, 7.9, {{0, WHITE}, {0.35, palette::electron}, {1, palette::carotenoid}}));
    canvas.stroke(spark, palette::carotenoid.darker(0.35), 0.7);
}

void drawSun(Canvas& canvas, Vector centre, double radius) {
    // Moves the origin to the centre for as long as `placed` lives; everything below is drawn
    // around {}.
    const auto placed = canvas.at(centre);
    const Colour rim = palette::sun.mixed(palette::carotenoid, 0.45);
    drawGlow(canvas, {}, radius, palette::sun);
    canvas.fill(star(16, radius * 0.56, radius * 0.97, 0.84),
                Paint::radial({}, radius, {{0.5, rim}, {1, palette::sun.lighter(0.25)}}));
    // The disc has the radius of the star's notches, so the rays rise straight from its edge.
    const Path disc = circle({}, radius * 0.56);
    canvas.fill(disc,
                Paint::radial({}, radius * 0.56,
                              {{0, palette::sun.lighter(0.8)}, {0.7, palette::sun.lighter(0.15)}, {1, palette::sun}},
                              c(-0.12, -0.15) * radius));
    canvas.stroke(disc, palette::sun.lighter(0.6), radius * 0.025);
}

Photon photonOf(double nanometres, Vector from, Vector to) {
    // The drawn wavelength is in canvas units: 9 at the violet end, 19 at the red end and 14
    // midway. Nothing clamps it, so values outside that range carry on along the same line.
    return {.from = from,
            .to = to,
            .colour = wavelengthColour(nanometres).darker(0.16),
            .wavelength = std::lerp(9, 19, (nanometres - VIOLET_END) / (RED_END - VIOLET_END)),
            .amplitude = 7,
            .width = 2.4};
}

void drawPhoton(Canvas& canvas, const Photon& photon) {
    const Vector along = (photon.to - photon.from).norm();
    const double headLength = 3.5 + 2.6 * photon.width;
    // The wave stops under the arrowhead, short of the tip. The ends must lie further apart than
    // this allowance, or the length turns negative.
    const double length = photon.from.distance(photon.to) - headLength * 0.7;
    // About twelve samples to a wave keep the spline round. A default photon 100 long has a wave
    // of 93.9, so 86 + 2 = 88 steps. The added 2 also keeps a very short wave from dividing by
    // zero below.
    const int samples = static_cast<int>(length / photon.wavelength * 12) + 2;
    Points wave;
    for (int i = 0; i <= samples; ++i) {
        const double way = length * i / samples;
        // The wave dies away before the head, which would otherwise sit askew.
        const double swell = std::clamp((length - way - 2) / (photon.wavelength * 0.5), 0.0, 1.0);
        // For the default wavelength of 13, the swing is full until 8.5 before the wave's end,
        // then shrinks to nothing at 2 before it.
        const double swing = photon.amplitude * swell * std::sin(radians(360 * way / photon.wavelength));
        wave.push_back(photon.from + along * way + along.perpCW() * swing);
    }
    const Path path = spline(wave);
    drawAura(canvas, path, photon.width * 1.6, photon.colour.lighter(0.4).withAlpha(0.5));
    canvas.stroke(path, photon.colour, photon.width);
    drawArrowhead(canvas, photon.to, along, headLength, photon.colour);
}

void drawPhosphate(Canvas& canvas) {
    drawBody(canvas, circle({}, PHOSPHATE_RADIUS), palette::phosphate, 0.6);
    canvas.text("P<sub>i</sub>", {0.1, 0.2}, {.size = 6.8, .colour = WHITE});
}

void drawAdp(Canvas& canvas) {
    drawNucleotide(canvas, "ADP", palette::atp.lighter(0.7));
}

void drawAtp(Canvas& canvas) {
    drawNucleotide(canvas, "ATP", palette::atp);
}

void drawNadp(Canvas& canvas) {
    drawCoenzyme(canvas, "NADP⁺", palette::nadph.lighter(0.88));
}

void drawNadph(Canvas& canvas) {
    drawCoenzyme(canvas, "NADPH", palette::nadph);
}

}  // namespace zuve::art
