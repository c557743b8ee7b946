/*
 * Draws a chart of photon energy against wavelength, with a coloured bar and sample waves at its
 * left. Positions come from the shared helpers `energyChartY` and `energyCurvePoint`, so the bar,
 * gridlines, ticks and curve agree with one another. `drawEnergyChart` sets the order: colour
 * rows, a faint fill, both axes, then the curve and its marks on top. Wavelengths are in
 * nanometres and energies in electronvolts.
 */
#include "art/kit/energy_chart.h"

#include <string>

#include "art/kit/labels.h"
#include "art/kit/shapes.h"
#include "art/kit/spectrum.h"
#include "photoexcitation/spectrum_landmarks.h"

namespace zuve::art {
namespace {

using namespace spectrum;

constexpr double ENERGY_AXIS_X = 270;
constexpr double WAVELENGTH_AXIS_Y = 240;
constexpr double WAVELENGTH_AXIS_END = 458;
constexpr double LETTERING = 9;

void drawColourRows(Canvas& canvas) {
    // One wavelength for each entry of `COLOUR_BANDS`, in the same order. The array takes its size
    // from the bands, so a band added without a number here would silently get 0.
    constexpr std::array<int, COLOUR_BANDS.size()> TYPICAL{410, 460, 530, 580, 620, 680};
    const Box bar{ENERGY_POINTER_X - 22, CHART_SHORTEST_POINT.y, ENERGY_POINTER_X - 8, CHART_LONGEST_POINT.y};
    std::vector<Paint::Stop> stops;
    for (int nanometres = 400; nanometres <= 700; nanometres += 5) {
        // Equal steps of wavelength are not equal steps of energy, so each stop's place, as a
        // fraction of the bar's height, is worked out from its energy.
        stops.push_back(
            {(energyChartY(photonEnergy(nanometres)) - bar.top) / bar.height(), wavelengthColour(nanometres)});
    }
    drawBody(canvas, roundedRectangle(bar.grown(0.4), 3), palette::mutedInk);
    canvas.fill(roundedRectangle(bar, 3), Paint::linear({0, bar.top}, {0, bar.bottom}, stops));

    for (std::size_t i = 0; i < TYPICAL.size(); ++i) {
        const double y = energyChartY(photonEnergy(TYPICAL[i]));
        // The drawn period is in proportion to the real wavelength, so the rows can be compared by
        // eye: 410 nm gives about 13.7 and 680 nm about 22.7.
        const double period = TYPICAL[i] / 30.0;
        const Path wave = sineWave({bar.left - 4, y}, {128, y}, 6, period, period);
        canvas.stroke(wave, wavelengthColour(TYPICAL[i]).darker(0.3), 2.4);
        canvas.stroke(wave, wavelengthColour(TYPICAL[i]), 1.6);
        canvas.text(COLOUR_BANDS[i].name, {122, y}, {.size = 11, .align = Align::right});
    }
}

void drawEnergyAxis(Canvas& canvas) {
    // Counting in whole tenths avoids rounding drift and gives exact labels: 18 becomes "1.8", and
    // the last, 30, becomes "3.0".
    for (int tenths = 18; tenths <= 30; tenths += 2) {
        const double electronvolts = tenths / 10.0;
        const std::string number = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
        drawGraduation(canvas, number, {ENERGY_AXIS_X, energyChartY(electronvolts)},
                       energyCurvePoint(wavelengthOf(electronvolts)).x, LETTERING);
    }
    drawArrow(canvas, {{ENERGY_AXIS_X, WAVELENGTH_AXIS_Y}, {ENERGY_AXIS_X, 15}}, palette::ink, 1);
    // Level with the axis's head and beyond the curve's violet end, above every gridline: the numbers and the pointer
    // beside them leave no room on the axis's left.
    canvas.text("Energy per photon (electronvolts)", {energyCurvePoint(VIOLET_END).x + 12, 19},
                {.size = 9.5, .align = Align::left});
}

/// Evenly spaced, shortest on the left as on the spectrum's other charts, so that the curve falls from violet at the
/// top left to red at the bottom right; a faint line rises from each number to the curve.
void drawWavelengthAxis(Canvas& canvas) {
    canvas.stroke(line({ENERGY_AXIS_X, WAVELENGTH_AXIS_Y}, {WAVELENGTH_AXIS_END, WAVELENGTH_AXIS_Y}), palette::ink, 1);
    for (int nanometres = 400; nanometres <= 700; nanometres += 50) {
        const Vector point = energyCurvePoint(nanometres);
        // The guide line ends on the curve itself, where `drawWavelengthMarks` later puts a ball
        // for the same seven wavelengths.
        canvas.stroke(line({point.x, WAVELENGTH_AXIS_Y}, point), palette::mutedInk.withAlpha(0.2), 0.6);
        canvas.stroke(line({point.x, WAVELENGTH_AXIS_Y}, {point.x, WAVELENGTH_AXIS_Y + 3}), palette::ink, 0.8);
        canvas.text(std::to_string(nanometres), {point.x, WAVELENGTH_AXIS_Y + 8}, {.size = LETTERING});
    }
    const double middle = (energyCurvePoint(VIOLET_END).x + energyCurvePoint(RED_END).x) / 2;
    canvas.text("Wavelength (nm)", {middle, WAVELENGTH_AXIS_Y + 16.5}, {.size = 9.5});
}

/// The wavelengths that the numbers below name.
void drawWavelengthMarks(Canvas& canvas) {
    for (int nanometres = 400; nanometres <= 700; nanometres += 50)
        drawBall(canvas, energyCurvePoint(nanometres), 3, WHITE);
}

}  // namespace

void drawEnergyChart(Canvas& canvas) {
    drawColourRows(canvas);
    Points curve;
    std::vector<Paint::Stop> stops;
    const Vector red = energyCurvePoint(RED_END);
    const Vector violet = energyCurvePoint(VIOLET_END);
    // Steps of 4 divide the span of 300 evenly, so the loop includes 700 itself. Each stop is
    // placed by its point's height between the curve's violet and red ends, which matches the
    // gradient's own ends.
    for (int nanometres = 400; nanometres <= 700; nanometres += 4) {
        curve.push_back(energyCurvePoint(nanometres));
        stops.push_back({(curve.back().y - violet.y) / (red.y - violet.y), wavelengthColour(nanometres)});
    }
    const Paint colours = Paint::linear({0, violet.y}, {0, red.y}, stops);
    {
        // The layer fades the area between the curve and the energy axis as a whole. It closes
        // with this block, so that the axes and the curve keep their full strength.
        const auto faint = canvas.layer(0.13);
        canvas.fill(polyline(curve).lineTo({ENERGY_AXIS_X, red.y}).lineTo({ENERGY_AXIS_X, violet.y}).close(), colours);
    }
    drawEnergyAxis(canvas);
    drawWavelengthAxis(canvas);
    // The wider ink stroke shows 0.7 on each side of the coloured one, as an outline.
    canvas.stroke(polyline(curve), palette::ink, 5.6);
    canvas.stroke(polyline(curve), colours, 4.2);

    drawWavelengthMarks(canvas);
}

}  // namespace zuve::art
