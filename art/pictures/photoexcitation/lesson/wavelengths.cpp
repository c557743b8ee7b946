#include <string>

#include "art/kit/shapes.h"
#include "art/kit/spectrum.h"
#include "art/pictures/photoexcitation/lesson/light_and_pigments.h"
#include "photoexcitation/spectrum_landmarks.h"

namespace zuve::art {
namespace {

using namespace spectrum;

constexpr Lettering NOTE{.size = 9, .colour = palette::mutedInk, .weight = Weight::semiBold};

constexpr WavelengthScale SLIDER_SCALE{{sliderX(410), SLIDER_Y - 15, sliderX(720), SLIDER_Y + 15}, 410, 720};
constexpr Box WAVE_WINDOW{SLIDER_SCALE.box.left - 2, 178, 435, 236};

void drawColourNames(Canvas& canvas) {
    // In nanometres: within each band, and clear of where the slider starts and of its two marks.
    constexpr std::array<double, COLOUR_BANDS.size()> NAMED_AT{427, 468, 535, 583, 628, 667};
    for (std::size_t i = 0; i < COLOUR_BANDS.size(); ++i) {
        const Lettering name{.size = 9, .colour = inkOn(COLOUR_BANDS[i].colour.darker(0.05))};
        canvas.text(COLOUR_BANDS[i].name, {sliderX(NAMED_AT[i]), SLIDER_Y}, name);
    }
}

/// Plain lettering and an arrow, since the learner must tap the band and not its name.
void pointAtVisibleLight(Canvas& canvas) {
    const Vector tip{VISIBLE_LIGHT.centre().x, VISIBLE_LIGHT.top - 1};
    drawArrow(canvas, {tip + c(17, -9), tip + c(5, -9.5), tip + c(0.5, -5), tip}, palette::ink, 1.5);
    canvas.text("Visible light", tip + c(20, -8.5), {.size = 10, .align = Align::left});
}

/// The wavelengths that the two photosystems absorb best.
void drawTargetMarks(Canvas& canvas) {
    for (const auto& [nanometres, lean] : {std::pair{680, -9}, {700, 9}}) {
        const double x = sliderX(nanometres);
        const Box flag = Box::around({x + lean, 71}, {42, 14});
        canvas.stroke(line({x, flag.bottom}, {x, SLIDER_SCALE.box.top}), palette::ink, 1.2);
        drawArrowhead(canvas, {x, SLIDER_SCALE.box.top + 1}, {0, 1}, 7, palette::ink);
        canvas.fill(roundedRectangle(flag, 4), wavelengthColour(nanometres).darker(0.1));
        canvas.text(std::to_string(nanometres) + " nm", flag.centre(), {.size = 9, .colour = WHITE});
    }
}

void drawSliderChart(Canvas& canvas) {
    const Box& band = SLIDER_SCALE.box;
    const Vector foot{VISIBLE_LIGHT.centre().x, STRIP_BOTTOM};
    Path funnel;
    funnel.moveTo({VISIBLE_LIGHT.left, foot.y}).curveTo(foot + c(-8, 36), {band.left + 50, 78}, {band.left, band.top});
    funnel.lineTo({band.right, band.top})
        .curveTo({band.right - 90, 80}, foot + c(8, 40), {VISIBLE_LIGHT.right, foot.y});
    canvas.fill(funnel.close(),
                Paint::linear(foot, {foot.x, band.top},
                              {{0, palette::mutedInk.lighter(0.65)}, {1, palette::panel.lighter(0.3)}}));
    drawElectromagneticSpectrum(canvas, {83, VISIBLE_LIGHT.top, 466, STRIP_BOTTOM - 0.5}, VISIBLE_LIGHT.left,
                                VISIBLE_LIGHT.right);
    pointAtVisibleLight(canvas);
    canvas.text("Visible light, spread out", {foot.x, 88}, {.size = 9, .align = Align::left});

    // The ticks are long, so that the slider passes above their numbers.
    drawVisibleBand(canvas, {.scale = SLIDER_SCALE, .tickLength = 13});
    drawColourNames(canvas);
    drawTargetMarks(canvas);

    canvas.fill(roundedRectangle(WAVE_WINDOW, 8), palette::ink.lighter(0.93));
    const double axis = WAVE_WINDOW.centre().y;
    canvas.stroke(line({WAVE_WINDOW.left + 6, axis}, {WAVE_WINDOW.right - 6, axis}), palette::mutedInk.withAlpha(0.45),
                  0.6, {3, 3});
    constexpr double NOTES_Y = 246;
    drawArrow(canvas, {{46, NOTES_Y}, {30, NOTES_Y}}, NOTE.colour, 1.2);
    canvas.text("Shorter waves, more energy", {115, NOTES_Y}, NOTE);
    canvas.text("Longer waves, less energy", {284, NOTES_Y}, NOTE);
    drawArrow(canvas, {{350, NOTES_Y}, {366, NOTES_Y}}, NOTE.colour, 1.2);
}

// Only height has a scale, a linear one of energy. The curve is the handle's track, with wavelengths marked along it.
constexpr double VIOLET_Y = 22;
constexpr double RED_Y = 229;
constexpr double ENERGY_AXIS_X = 270;
constexpr double FLOOR_Y = 240;

constexpr double heightOf(double electronvolts) {
    return RED_Y + (VIOLET_Y - RED_Y) * (electronvolts - photonEnergy(RED_END)) /
                       (photonEnergy(VIOLET_END) - photonEnergy(RED_END));
}

Vector onCurve(double nanometres) {
    double share = 0;
    while (share < 1 && ENERGY_CURVE.at(share).y < heightOf(photonEnergy(nanometres))) share += 0.001;
    return ENERGY_CURVE.at(share);
}

void drawColourRows(Canvas& canvas) {
    constexpr std::array<int, COLOUR_BANDS.size()> TYPICAL{410, 460, 530, 580, 620, 680};
    const Box bar{ENERGY_POINTER_X - 22, VIOLET_Y, ENERGY_POINTER_X - 8, RED_Y};
    std::vector<Paint::Stop> stops;
    for (int nanometres = 400; nanometres <= 700; nanometres += 5) {
        stops.push_back({(heightOf(photonEnergy(nanometres)) - bar.top) / bar.height(), wavelengthColour(nanometres)});
    }
    drawBody(canvas, roundedRectangle(bar.grown(0.4), 3), palette::mutedInk);
    canvas.fill(roundedRectangle(bar, 3), Paint::linear({0, bar.top}, {0, bar.bottom}, stops));

    for (std::size_t i = 0; i < TYPICAL.size(); ++i) {
        const double y = heightOf(photonEnergy(TYPICAL[i]));
        const double period = TYPICAL[i] / 30.0;
        const Path wave = sineWave({bar.left - 4, y}, {128, y}, 6, period, period);
        canvas.stroke(wave, wavelengthColour(TYPICAL[i]).darker(0.3), 2.4);
        canvas.stroke(wave, wavelengthColour(TYPICAL[i]), 1.6);
        canvas.text(COLOUR_BANDS[i].name, {122, y}, {.size = 11, .align = Align::right});
    }
}

void drawEnergyAxis(Canvas& canvas) {
    for (int tenths = 18; tenths <= 30; tenths += 2) {
        const double y = heightOf(tenths / 10.0);
        canvas.stroke(line({ENERGY_AXIS_X, y}, onCurve(photonEnergy(1) * 10 / tenths)),
                      palette::mutedInk.withAlpha(0.2), 0.6);
        canvas.stroke(line({ENERGY_AXIS_X - 3, y}, {ENERGY_AXIS_X, y}), palette::ink, 0.8);
        canvas.text(std::to_string(tenths / 10) + "." + std::to_string(tenths % 10), {ENERGY_AXIS_X - 5, y},
                    {.size = 9, .align = Align::right});
    }
    drawArrow(canvas, {{ENERGY_AXIS_X, FLOOR_Y}, {ENERGY_AXIS_X, 15}}, palette::ink, 1);
    const auto alongTheAxis = canvas.at({ENERGY_AXIS_X + 10, 108}, 1, -90);
    canvas.text("Energy per photon (electronvolts)", {}, {.size = 9.5});
}

void drawEnergyChart(Canvas& canvas) {
    drawColourRows(canvas);
    Points curve;
    std::vector<Paint::Stop> stops;
    const Vector red = onCurve(RED_END);
    const Vector violet = onCurve(VIOLET_END);
    for (int nanometres = 400; nanometres <= 700; nanometres += 4) {
        curve.push_back(onCurve(nanometres));
        stops.push_back({(curve.back().y - violet.y) / (red.y - violet.y), wavelengthColour(nanometres)});
    }
    const Paint colours = Paint::linear({0, violet.y}, {0, red.y}, stops);
    {
        const auto faint = canvas.layer(0.13);
        canvas.fill(polyline(curve).lineTo({ENERGY_AXIS_X, red.y}).lineTo({ENERGY_AXIS_X, violet.y}).close(), colours);
    }
    drawEnergyAxis(canvas);
    canvas.stroke(polyline(curve), palette::ink, 5.6);
    canvas.stroke(polyline(curve), colours, 4.2);

    for (int nanometres = 400; nanometres <= 700; nanometres += 50) {
        const Vector point = onCurve(nanometres);
        drawBall(canvas, point, 3, WHITE);
        // Inside the bend, and clear of the handle as it passes.
        const Vector inwards = (onCurve(nanometres + 5) - onCurve(nanometres - 5)).perpCCW().norm();
        const Vector label = point + c(inwards.x * 34, inwards.y * 21) + c(nanometres == 700 ? 11 : 0, 0);
        canvas.text(std::to_string(nanometres) + " nm", label, {.size = 9});
    }
    canvas.text("Wavelengths\nare marked\non the curve", {420, 218}, NOTE);
}

void drawCurveHandle(Canvas& canvas) {
    canvas.fill(circle({0, 0.8}, 13.4), BLACK.withAlpha(0.18));
    drawBall(canvas, {}, 12.5, palette::brand);
    for (const double way : {-1, 1}) {
        canvas.stroke(polyline({{-4.5, 2.6 * way}, {0, 7 * way}, {4.5, 2.6 * way}}), WHITE, 2.2);
    }
}

void drawCurvePointer(Canvas& canvas) {
    drawBody(canvas, polygon({{-6.8, 0}, {6.5, -7}, {6.5, 7}}), palette::brand);
}

}  // namespace

Pictures wavelengthPictures() {
    return {pictureAt("photoexcitation/interact/48/content.png", SLIDER_CHART, drawSliderChart),
            pictureAt("img/Dorovadoz Uzavu/15/contentnew.png", ENERGY_CHART, drawEnergyChart),
            {"img/Dorovadoz Uzavu/15/handle.png", {29, 29}, drawCurveHandle},
            {"img/Dorovadoz Uzavu/15/pointer.png", {15, 16}, drawCurvePointer}};
}

}  // namespace zuve::art
