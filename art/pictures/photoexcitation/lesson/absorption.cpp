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

using pigments::SUN_RADIUS;

/// A little below and right of where each photon's colour glows, round the photons' start, so that the menu button
/// covers none of its disc.
constexpr Vector SUN = pigments::SUN + c(14, 12);

constexpr Box SKY = Box::around(centre(), FULL_SCREEN);
constexpr Vector PIGMENT{340, 152};
constexpr int GLARE_BEAMS = 18;

/// A pale glare with no edge: a photon of any colour shows against it. Its beams shine into the picture, none towards
/// the menu button in the corner above and left of it, nor past the button's sides.
void drawGlare(Canvas& canvas) {
    const auto placed = canvas.at(SUN);
    const Colour beam = palette::sun.lighter(0.35);
    for (int i = 0; i < GLARE_BEAMS; ++i) {
        const double direction = 360.0 * i / GLARE_BEAMS + 2;
        if (direction > 150 && direction < 290) continue;
        const double reach = SUN_RADIUS * (i % 2 == 0 ? 2.7 : 2.1);
        canvas.fill(polygon({{}, polar(reach, direction - 4), polar(reach, direction + 4)}),
                    Paint::radial({}, reach, {{0.3, beam}, {1, beam.withAlpha(0)}}));
    }
    // The halo is brightest where the beams meet and spreads into the picture, ending short of the menu button.
    const Vector spread = c(16, 16);
    const double halo = 54;
    canvas.fill(circle(spread, halo),
                Paint::radial(spread, halo, {{0.15, WHITE}, {0.5, palette::sun.lighter(0.45)}, {1, beam.withAlpha(0)}},
                              -spread));
    canvas.text("Sunlight", {0, SUN_RADIUS + 12}, {.size = 11});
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

/// What a pigment does with the sun's light: the bands it absorbs, and the colour that the rest, reflected, adds up to.
struct Pigment {
    std::vector<std::pair<double, double>> absorbs;  ///< Nanometres, where it takes in a third of its best or more.
    Colour looks;
    /// The lights that it reflects, in nanometres, drawn on their way to the eye.
    std::vector<double> reflects;
};

/// Side by side in the way to the eye, each pointing at the eye, so that the colours that the pigment sends there
/// show even between the photons that fly. The one nearest the pigment lies on the side away from the sun, clear of
/// the way that the photons fly in.
void drawReflectedRays(Canvas& canvas, Vector from, Vector eye, const Pigment& pigment) {
    const Vector along = (eye - from).norm();
    const Vector aside = along.perpCW();
    const std::size_t count = pigment.reflects.size();
    for (std::size_t ray = 0; ray < count; ++ray) {
        const double side = ray % 2 == 0 ? 1 : -1;
        const double way = count == 2 ? 0.36 + 0.14 * static_cast<double>(ray) : 0.34 + 0.09 * static_cast<double>(ray);
        const Vector tip = from + (eye - from) * way + aside * side * 6;
        Photon wave = photonOf(pigment.reflects[ray], tip - along * 34, tip);
        wave.colour = wavelengthColour(pigment.reflects[ray]).darker(0.12);
        wave.amplitude = 3.2;
        wave.width = 1.5;
        drawPhoton(canvas, wave);
    }
}

/// Darkened on the scale, and bracketed above it as absorbed.
void drawAbsorbedBands(Canvas& canvas, const WavelengthScale& scale, const Pigment& pigment) {
    const Box& bar = scale.box;
    for (const auto& [shortest, longest] : pigment.absorbs) {
        const double left = scale.xOf(shortest);
        const double right = scale.xOf(longest);
        canvas.fill(rectangle({left, bar.top, right, bar.bottom}), palette::ink.withAlpha(0.55));
        const double top = bar.top - 4;
        canvas.stroke(polyline({{left, bar.top - 1}, {left, top}, {right, top}, {right, bar.top - 1}}), palette::ink,
                      0.8);
        canvas.text("Absorbed", {(left + right) / 2, top - 6}, {.size = 8, .halo = WHITE});
    }
}

Drawing daylight(const Pigment& pigment) {
    return [pigment](Canvas& canvas) {
        canvas.fill(rectangle(SKY), WHITE);
        const auto melting = canvas.layer();
        canvas.fill(rectangle(SKY),
                    Paint::linear({0, SKY.top}, {0, 270}, {{0, palette::oec.lighter(0.3)}, {1, WHITE}}));
        const Vector across = (PIGMENT - SUN).perpCW().norm();
        canvas.fill(polygon({SUN + across * 44, PIGMENT + across * 70, PIGMENT - across * 70, SUN - across * 44}),
                    Paint::linear(
                        SUN, PIGMENT,
                        {{0, palette::sun.lighter(0.6).withAlpha(0.8)}, {1, palette::sun.lighter(0.8).withAlpha(0)}}));
        drawGlow(canvas, PIGMENT, 135, WHITE);
        // The way that reflected light takes to the eye, narrowing into it, in the colour that the reflected light
        // adds up to: a learner sees where each reflected photon goes even after it has faded out.
        const Vector eye = pigments::EYE + c(-4, 1);
        const Vector aside = (eye - PIGMENT).perpCW().norm();
        const Colour& reflected = pigment.looks;
        canvas.fill(
            polygon({PIGMENT + aside * 34, eye + aside * 7, eye - aside * 7, PIGMENT - aside * 34}),
            Paint::linear(
                PIGMENT, eye,
                {{0, reflected.withAlpha(0)}, {0.35, reflected.withAlpha(0.35)}, {1, reflected.withAlpha(0.7)}}));
        drawReflectedRays(canvas, PIGMENT, eye, pigment);
        drawGlare(canvas);
        drawEye(canvas);
        const WavelengthScale scale{{172, 222, 262, 230}};
        drawVisibleBand(canvas, {.scale = scale, .numberEvery = 100, .tickLength = 3, .lettering = {.size = 8.5}});
        drawAbsorbedBands(canvas, scale, pigment);
        fadeEnds(canvas, SKY, 0.06 * SKY.width());
    };
}

/// It points along the x axis, drawn a shade deeper than its colour and edged darker still, so that even a pale
/// colour shows on the sky and on the sun's glare.
Drawing photon(const pigments::PhotonLight& light) {
    return [light](Canvas& canvas) {
        Photon wave = photonOf(light.nanometres, {-27, 0}, {33.5, 0});
        Photon edge = wave;
        edge.colour = light.colour.darker(0.5);
        edge.width += 1.4;
        drawPhoton(canvas, edge);
        wave.colour = light.colour.darker(0.12);
        drawPhoton(canvas, wave);
    };
}

/// To the right of the menu button and above the caption.
void drawSpectra(Canvas& canvas) {
    drawAbsorptionChart(canvas, {70, 16, 443, 254});
}

}  // namespace

Pictures absorptionPictures() {
    const std::string& folder = PHOTOEXCITATION_LESSON;
    constexpr Size PHOTON{69, 42};
    // The absorbed light is shown by the photons that fly in from the sun and are taken in, one at a time; the sky
    // draws only what is reflected, so that no absorbed photon is seen twice, or after its energy has gone to an
    // electron.
    const Pigment chlorophyllA{{{400, 450}, {645, 680}}, Colour::hex(0x2BA38C), {495, 525}};
    // Green and yellow above all, and some blue-green.
    const Pigment chlorophyllB{{{430, 475}, {628, 655}}, Colour::hex(0xA4C437), {530, 495, 575}};
    const Pigment carotenoid{{{405, 505}}, Colour::hex(0xF5A623), {530, 582, 612, 665}};
    return {pictureAt(folder + pigments::SKY_OVER_CHLOROPHYLL_A, SKY, daylight(chlorophyllA)),
            pictureAt(folder + pigments::SKY_OVER_CHLOROPHYLL_B, SKY, daylight(chlorophyllB)),
            pictureAt(folder + pigments::SKY_OVER_CAROTENOID, SKY, daylight(carotenoid)),
            {folder + pigments::BLUE_GREEN_PHOTON, PHOTON, photon(pigments::PHOTON_LIGHTS[0])},
            {folder + pigments::YELLOW_GREEN_PHOTON, PHOTON, photon(pigments::YELLOW_GREEN_LIGHT)},
            {folder + "19/blueAbsorbed.png", PHOTON, photon(pigments::PHOTON_LIGHTS[1])},
            {folder + "19/greenReflected.png", PHOTON, photon(pigments::PHOTON_LIGHTS[2])},
            {folder + "19/yellowReflected.png", PHOTON, photon(pigments::PHOTON_LIGHTS[3])},
            {folder + "19/orangeReflected.png", PHOTON, photon(pigments::PHOTON_LIGHTS[4])},
            {folder + "19/redAbsorbed.png", PHOTON, photon(pigments::PHOTON_LIGHTS[5])},
            pictureAt(folder + "28/spectrum.jpg", Box::around({240, 135}, {467, 290}), drawSpectra, 0.87)};
}

}  // namespace zuve::art
