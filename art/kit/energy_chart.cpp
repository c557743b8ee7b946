#include "art/kit/energy_chart.h"

#include <string>

#include "art/kit/labels.h"
#include "art/kit/shapes.h"
#include "art/kit/spectrum.h"
#include "photoexcitation/spectrum_landmarks.h"

namespace zuve::art {
namespace {

using namespace spectrum;

// Height has a linear scale of energy.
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
        const double electronvolts = tenths / 10.0;
        const std::string number = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
        drawGraduation(canvas, number, {ENERGY_AXIS_X, heightOf(electronvolts)}, onCurve(wavelengthOf(electronvolts)).x,
                       9);
    }
    drawArrow(canvas, {{ENERGY_AXIS_X, FLOOR_Y}, {ENERGY_AXIS_X, 15}}, palette::ink, 1);
    const auto alongTheAxis = canvas.at({ENERGY_AXIS_X + 10, 108}, 1, -90);
    canvas.text("Energy per photon (electronvolts)", {}, {.size = 9.5});
}

/// The curve is the handle's track, so its points do not stand over an even scale of wavelength. Each marked point
/// is named by its own wavelength instead, far enough to its left that the handle does not cover the name.
void drawWavelengthMarks(Canvas& canvas) {
    for (int nanometres = 400; nanometres <= 700; nanometres += 50) {
        const Vector point = onCurve(nanometres);
        const std::string name = std::to_string(nanometres) + " nm";
        if (nanometres == RED_END) {
            canvas.text(name, point + c(0, 9), haloedLettering(8.5));
        } else {
            const Vector end = point + c(-18, nanometres == 650 ? -4 : 0);
            canvas.stroke(line(end + c(2, 0), point - c(3.5, 0)), palette::mutedInk, 0.7);
            canvas.text(name, end - c(1, 0), haloedLettering(8.5, Align::right));
        }
        drawBall(canvas, point, 3, WHITE);
    }
}

}  // namespace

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

    drawWavelengthMarks(canvas);
}

}  // namespace zuve::art
