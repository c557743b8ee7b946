#include "art/kit/absorption_chart.h"
#include "art/kit/particles.h"
#include "art/kit/shapes.h"
#include "art/kit/spectrum.h"
#include "art/pictures/photoexcitation/lesson/excitation.h"
#include "art/pictures/photoexcitation/lesson/light_and_pigments.h"

namespace zuve::art {
namespace {

constexpr Box SKY = Box::around({240, 160}, {570, 360});
constexpr Vector PIGMENT{340, 152};

// The lesson flashes each photon's colour over the sun's disc.
constexpr Vector SUN{78.5, 69};
constexpr double SUN_DISC = 53;

/// A pale sun, against which a photon of any colour shows.
void drawPaleSun(Canvas& canvas) {
    constexpr int RAYS = 24;
    const auto placed = canvas.at(SUN);
    drawGlow(canvas, {}, 2.1 * SUN_DISC, palette::sun.withAlpha(0.8));
    for (int ray = 0; ray < RAYS; ++ray) {
        const double direction = 360.0 * ray / RAYS;
        const double reach = SUN_DISC + (ray % 2 == 0 ? 21 : 13);
        canvas.fill(polygon({polar(SUN_DISC, direction - 6), polar(reach, direction), polar(SUN_DISC, direction + 6)}),
                    palette::sun);
    }
    const Path disc = circle({}, SUN_DISC - 0.6);
    canvas.fill(disc, Paint::radial({}, SUN_DISC,
                                    {{0, WHITE}, {0.65, palette::sun.lighter(0.75)}, {1, palette::sun.lighter(0.3)}}));
    canvas.stroke(disc, palette::sun.mixed(palette::carotenoid, 0.3), 1.2);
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
    drawPaleSun(canvas);
    drawVisibleBand(canvas,
                    {.scale = {{170, 219, 262, 227}}, .numberEvery = 100, .tickLength = 3, .lettering = {.size = 8.5}});
    canvas.keep(Paint::linear({SKY.left, 0}, {SKY.right, 0}, {{0, CLEAR}, {0.06, BLACK}, {0.94, BLACK}, {1, CLEAR}}));
}

/// It points along the x axis. The redder the light, the longer its waves are drawn.
Drawing photon(double nanometres) {
    return [nanometres](Canvas& canvas) {
        drawPhoton(canvas, {.from = {-27, 0},
                            .to = {33.5, 0},
                            .colour = wavelengthColour(nanometres).darker(0.16),
                            .wavelength = std::lerp(9, 19, (nanometres - VIOLET_END) / (RED_END - VIOLET_END)),
                            .amplitude = 7,
                            .width = 2.4});
    };
}

/// To the right of the menu button and above the caption.
void drawSpectra(Canvas& canvas) {
    constexpr Box CHART{70, 16, 443, 254};
    const auto placed = canvas.at(CHART.centre());
    drawAbsorptionChart(canvas, {.size = CHART.size(), .lettering = 10.5});
}

}  // namespace

Pictures absorptionPictures() {
    const std::string folder = "img/Dorovadoz Uzavu/";
    constexpr Size PHOTON{69, 42};
    return {pictureAt(folder + "19/background18.png", SKY, drawDaylight),
            {folder + "19/purpleReflected.png", PHOTON, photon(410)},
            {folder + "19/blueAbsorbed.png", PHOTON, photon(BLUE_LIGHT)},
            {folder + "19/greenReflected.png", PHOTON, photon(530)},
            {folder + "19/yellowReflected.png", PHOTON, photon(580)},
            {folder + "19/orangeReflected.png", PHOTON, photon(ORANGE_LIGHT)},
            {folder + "19/redAbsorbed.png", PHOTON, photon(RED_LIGHT)},
            pictureAt(folder + "28/spectrum.jpg", Box::around({240, 135}, {467, 290}), drawSpectra, 0.87)};
}

}  // namespace zuve::art
