#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "art/kit/energy_chart.h"
#include "art/kit/labels.h"
#include "art/kit/shapes.h"
#include "art/kit/spectrum.h"
#include "art/pictures/folders.h"
#include "art/pictures/tables.h"
#include "photoexcitation/spectrum_landmarks.h"

namespace zuve::art {
namespace {

using namespace spectrum;

constexpr Lettering NOTE = noteLettering(9);

/// The whole visible band, 400 to 700 nm, as the spectrum of the sun's light shows it. Violet's end is the chart's
/// left edge.
constexpr WavelengthScale SLIDER_SCALE{{sliderX(VIOLET_END), SLIDER_Y - 15, sliderX(RED_END), SLIDER_Y + 15}};
constexpr Box WAVE_WINDOW{22, 178, 435, 236};
constexpr int NUMBER_EVERY = 100;
/// Long, so that the slider passes above the numbers.
constexpr double TICK_LENGTH = 13;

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

/// The live wave's crests move as it is drawn, so one wavelength is marked on a small wave of its own, above the
/// window's right end: from one crest to the next.
void drawWavelengthKey(Canvas& canvas, Vector start) {
    constexpr double PERIOD = 22;
    constexpr double AMPLITUDE = 3.5;
    constexpr int SAMPLES = 48;
    Points wave;
    for (int i = 0; i <= SAMPLES; ++i) {
        const double x = 2.25 * PERIOD * i / SAMPLES;
        wave.push_back(start + c(x, -AMPLITUDE * std::sin(2 * std::numbers::pi * x / PERIOD)));
    }
    canvas.stroke(spline(wave), palette::mutedInk, 1.3);
    const double top = start.y - AMPLITUDE - 3;
    const double firstCrest = start.x + PERIOD / 4;
    const double nextCrest = firstCrest + PERIOD;
    canvas.stroke(polyline({{firstCrest, top + 2}, {firstCrest, top}, {nextCrest, top}, {nextCrest, top + 2}}),
                  palette::ink, 0.8);
    canvas.text("λ", {(firstCrest + nextCrest) / 2, top - 5}, {.size = 9});
    canvas.text("One wavelength, λ:", {start.x - 4, start.y - 1}, {.size = 8, .align = Align::right});
}

/// The band with a tick every 10 nm and a number every 100 nm. It begins at the chart's edge.
void drawSliderScale(Canvas& canvas) {
    drawVisibleBand(
        canvas, {.scale = SLIDER_SCALE, .numberEvery = NUMBER_EVERY, .tickLength = TICK_LENGTH, .beginsAtEdge = true});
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

    drawSliderScale(canvas);
    drawColourNames(canvas);
    drawTargetMarks(canvas);

    canvas.fill(roundedRectangle(WAVE_WINDOW, 8), palette::ink.lighter(0.93));
    const double axis = WAVE_WINDOW.centre().y;
    canvas.stroke(line({WAVE_WINDOW.left + 6, axis}, {WAVE_WINDOW.right - 6, axis}), palette::mutedInk.withAlpha(0.45),
                  0.6, {3, 3});
    drawWavelengthKey(canvas, {350, 170});
    constexpr double NOTES_Y = 246;
    drawArrow(canvas, {{46, NOTES_Y}, {30, NOTES_Y}}, NOTE.colour, 1.2);
    canvas.text("Shorter waves, more energy", {115, NOTES_Y}, NOTE);
    canvas.text("Longer waves, less energy", {284, NOTES_Y}, NOTE);
    drawArrow(canvas, {{350, NOTES_Y}, {366, NOTES_Y}}, NOTE.colour, 1.2);
}

/// Where the learner looks for visible light, its band stands in a gold box that is exactly where a tap counts: the box
/// reaches below the strip, and the band fills it, violet beside ultraviolet to red beside infrared, as on the strip.
void drawVisibleLightTarget(Canvas& canvas) {
    constexpr double FRAME = 1.8;
    const Box box = canvas.frame();
    const Box band = box.grown(-FRAME);
    constexpr int STEPS = 30;
    std::vector<Paint::Stop> stops;
    for (int step = 0; step <= STEPS; ++step) {
        const double share = static_cast<double>(step) / STEPS;
        stops.push_back({share, wavelengthColour(std::lerp(VIOLET_END, RED_END, share))});
    }
    canvas.fill(rectangle(box), palette::sun.darker(0.2));
    canvas.fill(rectangle(band), Paint::linear({band.left, 0}, {band.right, 0}, stops));
    canvas.stroke(rectangle(band), palette::ink, 0.4);
}

void drawSliderKnob(Canvas& canvas) {
    const Path knob = pill(canvas.frame().grown(-1.2));
    drawBody(canvas, knob, WHITE, 0);
    canvas.stroke(knob, palette::ink, 1.6);
    for (const double y : {-5, 0, 5}) canvas.stroke(line({-2.4, y}, {2.4, y}), palette::mutedInk, 1.3);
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
    return {pictureAt(PHOTOEXCITATION_SIMULATION + "48/content.png", SLIDER_CHART, drawSliderChart),
            {PHOTOEXCITATION_SIMULATION + "48/slider.png", {13, 59}, drawSliderKnob},
            {PHOTOEXCITATION_SIMULATION + "48/visibleLight.png", VISIBLE_LIGHT.size(), drawVisibleLightTarget},
            pictureAt(PHOTOEXCITATION_LESSON + "15/contentnew.png", ENERGY_CHART, drawEnergyChart),
            {PHOTOEXCITATION_LESSON + "15/handle.png", {29, 29}, drawCurveHandle},
            {PHOTOEXCITATION_LESSON + "15/pointer.png", {15, 16}, drawCurvePointer}};
}

}  // namespace zuve::art
