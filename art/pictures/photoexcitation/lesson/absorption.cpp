#include "art/kit/absorption_chart.h"
#include "art/kit/particles.h"
#include "art/kit/shapes.h"
#include "art/kit/spectrum.h"
#include "art/pictures/folders.h"
#include "art/pictures/tables.h"
#include "photoexcitation/pigment_landmarks.h"
#include "shell/constants.h"

namespace zuve::art {
namespace {

using pigments::SUN;
using pigments::SUN_RADIUS;

constexpr Box SKY = Box::around(centre(), FULL_SCREEN);
constexpr Vector PIGMENT{340, 152};
constexpr int GLARE_BEAMS = 18;

// The six photons, chosen against the pigments' absorption spectra: blue-green is taken by the carotenoids alone, blue
// by all three pigments, orange-red by chlorophyll b and red by chlorophyll a; green and yellow by none of them.
constexpr double BLUE_GREEN = 490;
constexpr double BLUE = 440;
constexpr double GREEN = 530;
constexpr double YELLOW = 580;
constexpr double ORANGE_RED = 635;

/// A pale glare with no edge: a photon of any colour shows against it, and the menu button hides nothing of it.
void drawGlare(Canvas& canvas) {
    const auto placed = canvas.at(SUN);
    const Colour beam = palette::sun.lighter(0.35);
    for (int i = 0; i < GLARE_BEAMS; ++i) {
        const double direction = 360.0 * i / GLARE_BEAMS + 2;
        const double reach = SUN_RADIUS * (i % 2 == 0 ? 2.7 : 2.1);
        canvas.fill(polygon({{}, polar(reach, direction - 4), polar(reach, direction + 4)}),
                    Paint::radial({}, reach, {{0.3, beam}, {1, beam.withAlpha(0)}}));
    }
    const double halo = 1.7 * SUN_RADIUS;
    canvas.fill(circle({}, halo),
                Paint::radial({}, halo, {{0.15, WHITE}, {0.5, palette::sun.lighter(0.45)}, {1, beam.withAlpha(0)}}));
    canvas.text("Sunlight", {0, SUN_RADIUS + 20}, {.size = 11});
}

/// The reflected photons end here.
void drawEye(Canvas& canvas) {
    const auto placed = canvas.at(pigments::EYE + c(-14, 2));
    Path lids;
    lids.moveTo({-17, 0}).curveTo({-8, -13}, {8, -13}, {17, 0}).curveTo({8, 11}, {-8, 11}, {-17, 0}).close();
    canvas.fill(lids, WHITE);
    {
        constexpr Vector GAZE{3, -1.5};
        const auto behindTheLids = canvas.clippedTo(lids);
        drawBall(canvas, GAZE, 7.5, palette::ironSulphur.darker(0.15));
        canvas.fill(circle(GAZE, 3.4), palette::ink);
        canvas.fill(circle(GAZE - c(2, 2), 1.3), WHITE);
    }
    canvas.stroke(lids, palette::ink, 1.3);
    canvas.text("Reflected\nlight", {-22, -1}, {.size = 9.5, .align = Align::right});
}

void drawDaylight(Canvas& canvas) {
    canvas.fill(rectangle(SKY), WHITE);
    const auto melting = canvas.layer();
    canvas.fill(rectangle(SKY), Paint::linear({0, SKY.top}, {0, 270}, {{0, palette::oec.lighter(0.3)}, {1, WHITE}}));
    const Vector across = (PIGMENT - SUN).perpCW().norm();
    canvas.fill(
        polygon({SUN + across * 44, PIGMENT + across * 70, PIGMENT - across * 70, SUN - across * 44}),
        Paint::linear(SUN, PIGMENT,
                      {{0, palette::sun.lighter(0.6).withAlpha(0.8)}, {1, palette::sun.lighter(0.8).withAlpha(0)}}));
    drawGlow(canvas, PIGMENT, 135, WHITE);
    drawGlare(canvas);
    drawEye(canvas);
    drawVisibleBand(canvas,
                    {.scale = {{172, 222, 262, 230}}, .numberEvery = 100, .tickLength = 3, .lettering = {.size = 8.5}});
    fadeEnds(canvas, SKY, 0.06 * SKY.width());
}

/// Light of one colour pouring from the sun: strongest round the sun's face, with no edge anywhere, so that it reads as
/// light and not as a second sun.
Drawing sunGlow(double nanometres) {
    return [nanometres](Canvas& canvas) {
        const Colour light = wavelengthColour(nanometres);
        const double reach = pigments::SUN_GLOW.width() / 2;
        const auto placed = canvas.at(SUN);
        // Along the beams of the glare behind it.
        for (int i = 0; i < GLARE_BEAMS; ++i) {
            const double direction = 360.0 * i / GLARE_BEAMS + 2;
            canvas.fill(
                polygon({{}, polar(reach, direction - 4), polar(reach, direction + 4)}),
                Paint::radial({}, reach,
                              {{0.2, light.withAlpha(0)}, {0.4, light.withAlpha(0.3)}, {1, light.withAlpha(0)}}));
        }
        canvas.fill(circle({}, reach), Paint::radial({}, reach,
                                                     {{0, light.lighter(0.75).withAlpha(0.35)},
                                                      {0.3, light.lighter(0.2).withAlpha(0.6)},
                                                      {0.55, light.withAlpha(0.35)},
                                                      {1, light.withAlpha(0)}}));
    };
}

/// It points along the x axis.
Drawing photon(double nanometres) {
    return [nanometres](Canvas& canvas) { drawPhoton(canvas, photonOf(nanometres, {-27, 0}, {33.5, 0})); };
}

/// To the right of the menu button and above the caption.
void drawSpectra(Canvas& canvas) {
    drawAbsorptionChart(canvas, {70, 16, 443, 254});
}

}  // namespace

Pictures absorptionPictures() {
    const std::string& folder = PHOTOEXCITATION_LESSON;
    constexpr Size PHOTON{69, 42};
    return {pictureAt(folder + "19/background18.png", SKY, drawDaylight),
            {folder + "19/purpleReflected.png", PHOTON, photon(BLUE_GREEN)},
            {folder + "19/blueAbsorbed.png", PHOTON, photon(BLUE)},
            {folder + "19/greenReflected.png", PHOTON, photon(GREEN)},
            {folder + "19/yellowReflected.png", PHOTON, photon(YELLOW)},
            {folder + "19/orangeReflected.png", PHOTON, photon(ORANGE_RED)},
            {folder + "19/redAbsorbed.png", PHOTON, photon(RED_LIGHT)},
            pictureAt(folder + "19/glowBlueGreen.png", pigments::SUN_GLOW, sunGlow(BLUE_GREEN)),
            pictureAt(folder + "19/glowBlue.png", pigments::SUN_GLOW, sunGlow(BLUE)),
            pictureAt(folder + "19/glowGreen.png", pigments::SUN_GLOW, sunGlow(GREEN)),
            pictureAt(folder + "19/glowYellow.png", pigments::SUN_GLOW, sunGlow(YELLOW)),
            pictureAt(folder + "19/glowOrange.png", pigments::SUN_GLOW, sunGlow(ORANGE_RED)),
            pictureAt(folder + "19/glowRed.png", pigments::SUN_GLOW, sunGlow(RED_LIGHT)),
            pictureAt(folder + "28/spectrum.jpg", Box::around({240, 135}, {467, 290}), drawSpectra, 0.87)};
}

}  // namespace zuve::art
