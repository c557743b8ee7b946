#include "art/kit/atom.h"

#include <numbers>
#include <string>

#include "art/kit/labels.h"
#include "art/kit/shapes.h"

namespace zuve::art {
namespace {

constexpr Colour NEUTRON = Colour::hex(0xA9B4BE);
constexpr Colour GROUND = Colour::hex(0x2B6CA8);
constexpr Colour EXCITED = Colour::hex(0xB85A00);

/// Six protons and six neutrons, the outer ones first.
void drawNucleus(Canvas& canvas, double radius) {
    constexpr int NUCLEONS = 12;
    constexpr int OUTER = 8;
    for (int i = 0; i < NUCLEONS; ++i) {
        const Vector place = i < OUTER ? polar(0.66, 45.0 * i + 10) : polar(0.3, 90.0 * i + 35);
        drawBall(canvas, place * radius, 0.34 * radius, i % 2 == 0 ? palette::proton : NEUTRON);
    }
}

void drawOrbit(Canvas& canvas, double radius, Colour colour, Colour wash, bool occupied) {
    const Path orbit = circle({}, radius);
    canvas.fill(orbit,
                Paint::radial({}, radius, {{0.45, wash.withAlpha(0)}, {1, wash.withAlpha(occupied ? 0.38 : 0.1)}}));
    if (occupied) {
        canvas.stroke(orbit, colour, 1.7);
    } else {
        canvas.stroke(orbit, colour.lighter(0.3), 1, {3, 4});
    }
}

/// Bent round the foot of a circle of this radius about the nucleus, upright to a reader below it.
void textRoundFoot(Canvas& canvas, const std::string& name, double radius, const Lettering& lettering) {
    double along = canvas.textWidth(name, lettering) / 2;
    for (const char letter : name) {
        const std::string glyph(1, letter);
        const double width = canvas.textWidth(glyph, lettering);
        const double degrees = 90 + (along - width / 2) / radius * 180 / std::numbers::pi;
        along -= width;
        if (letter == ' ') continue;
        const auto saved = canvas.at(polar(radius, degrees), 1, degrees - 90);
        canvas.text(glyph, {}, lettering);
    }
}

}  // namespace

void drawAtomModel(Canvas& canvas, const AtomModel& options) {
    canvas.fill(circle({}, options.excitedRadius), WHITE);
    drawExcitedLevel(canvas, options);
    canvas.fill(circle({}, options.groundRadius), WHITE);
    drawGroundLevel(canvas, options);
}

// The names stand at the foot of their orbits: the electron rests at the top, and would cover them there.
void drawGroundLevel(Canvas& canvas, const AtomModel& options) {
    const double radius = options.groundRadius;
    const double size = options.lettering;
    drawOrbit(canvas, radius, GROUND, palette::oec.darker(0.05), options.occupied == EnergyLevel::ground);
    drawNucleus(canvas, 0.26 * radius);
    const Lettering groundLettering{.size = size, .colour = GROUND.darker(0.12)};
    if (options.isGroundNamedAlongOrbit) {
        // Inside the orbit, clear of an electron that circles on it.
        constexpr double ELECTRON_CLEARANCE = 11.5;
        textRoundFoot(canvas, "Ground state", radius - ELECTRON_CLEARANCE - size / 2, groundLettering);
        canvas.text("Nucleus", {0, -0.26 * radius - 0.8 * size}, noteLettering(0.9 * size));
    } else if (options.isNamedAbove) {
        canvas.text("Ground state", {0, -radius + 2.1 * size}, groundLettering);
        canvas.text("Nucleus", {0, -0.26 * radius - 0.8 * size}, noteLettering(0.9 * size));
    } else {
        canvas.text("Ground state", {0, radius - 2.1 * size}, groundLettering);
        canvas.text("Nucleus", {0, 0.26 * radius + size}, noteLettering(0.9 * size));
    }
}

void drawExcitedLevel(Canvas& canvas, const AtomModel& options) {
    const double size = options.lettering;
    drawOrbit(canvas, options.excitedRadius, EXCITED, palette::sun, options.occupied == EnergyLevel::excited);
    // Bent round the foot of the atom, midway between the orbits, so that an electron on either of them passes
    // beside the name rather than over it.
    const Lettering lettering{.size = options.excitedNameSize > 0 ? options.excitedNameSize : size,
                              .colour = EXCITED.darker(0.12)};
    const double awayFromElectron = options.occupied == EnergyLevel::excited ? -1 : 1;
    textRoundFoot(canvas, "Excited state",
                  (options.groundRadius + options.excitedRadius) / 2 + awayFromElectron * options.excitedNameShift,
                  lettering);
}

}  // namespace zuve::art
