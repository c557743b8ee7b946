/*
 * Draws the absorption spectra of three pigments as curves over a wavelength axis, with
 * percentages at the left and a key inside the plot. Each curve is the sum of bell-shaped bands
 * sampled along the axis, and the same points serve for the tinted area and the line. Margins and
 * spacing are multiples of the letter size, so they follow it when it changes.
 */
#include "art/kit/absorption_chart.h"

#include <string>

#include "art/kit/labels.h"
#include "art/kit/spectrum.h"

namespace zuve::art {
namespace {

constexpr double LETTERING = 10.5;

/// A bell-shaped absorption band; its place and spread are in nanometres.
struct Band {
    // One spread away from the peak, a band has fallen to about 0.61 of its height.
    double peak;
    double height;
    double spread;
};

// The bands are added together, so a curve can rise above its highest band.
struct Spectrum {
    const char* name;
    Colour colour;
    std::vector<double> dashes;  ///< So that the curves differ by more than their colour.
    std::vector<Band> bands;
};

/// Fitted to the spectra of the extracted pigments, as shares of the highest peak.
const std::array<Spectrum, 3> SPECTRA{{
    {"Chlorophyll a",
     palette::chlorophyllA,
     {},
     {{431, 0.66, 8.5},
      {411, 0.44, 12},
      {380, 0.3, 20},
      {532, 0.025, 18},
      {577, 0.05, 13},
      {615, 0.1, 13},
      {661, 0.63, 9}}},
    {"Chlorophyll b",
     palette::chlorophyllB.darker(0.12),
     {6, 3.6},
     {{453, 0.9, 9.5}, {429, 0.29, 12}, {390, 0.1, 22}, {548, 0.035, 25}, {594, 0.06, 13}, {641, 0.36, 9}}},
    {"Carotenoids",
     palette::carotenoid,
     {0.1, 3.6},
     {{402, 0.2, 18}, {426, 0.34, 12}, {451, 0.62, 12.5}, {480, 0.56, 12}}},
}};

Points curveOf(const Spectrum& spectrum, const WavelengthScale& plot) {
    Points points;
    // One point per nanometre, from left to right, which the closing of the filled area relies on.
    for (int nanometres = static_cast<int>(plot.shortest); nanometres <= plot.longest; ++nanometres) {
        double absorption = 0;
        for (const Band& band : spectrum.bands) {
            // For chlorophyll b at 453 nm the main band gives 0.9 and its neighbour at 429 adds
            // 0.29 * exp(-2) = 0.04, so the curve reaches about 0.94.
            absorption += band.height * std::exp(-std::pow((nanometres - band.peak) / band.spread, 2) / 2);
        }
        // Subtracted because y runs downwards: absorption 0 lies on the bottom edge and 1 on the
        // top edge.
        points.push_back({plot.xOf(nanometres), plot.box.bottom - absorption * plot.box.height()});
    }
    return points;
}

void drawAbsorptionAxis(Canvas& canvas, const Box& plot) {
    for (int percent = 0; percent <= 100; percent += 25) {
        const double y = plot.bottom - plot.height() * percent / 100;
        drawGraduation(canvas, std::to_string(percent), {plot.left, y}, plot.right, LETTERING);
    }
    canvas.stroke(line({plot.left, plot.top}, {plot.left, plot.bottom}), palette::ink, 0.8);
    // A quarter turn anticlockwise makes the title read upwards. It sits 34.65 units left of the
    // axis, within the margin of 42 that the chart leaves there.
    const auto upright = canvas.at({plot.left - 3.3 * LETTERING, plot.centre().y}, 1, -90);
    canvas.text("Relative absorption (%)", {}, {.size = LETTERING});
}

}  // namespace

void drawAbsorptionChart(Canvas& canvas, const Box& whole) {
    constexpr double CURVE_WIDTH = 2;

    const Box plot{whole.left + 4 * LETTERING, whole.top + 0.6 * LETTERING, whole.right - 1.2 * LETTERING,
                   whole.bottom - 4.4 * LETTERING};
    drawAbsorptionAxis(canvas, plot);

    Vector key{WavelengthScale{plot}.xOf(515), plot.top + 1.2 * LETTERING};
    for (const Spectrum& spectrum : SPECTRA) {
        const Path curve = polyline(curveOf(spectrum, {plot}));
        // Extends a copy of the curve down to both bottom corners, so that the stroke below
        // follows the curve alone and not the base.
        canvas.fill(Path(curve).lineTo({plot.right, plot.bottom}).lineTo({plot.left, plot.bottom}).close(),
                    spectrum.colour.withAlpha(0.13));
        canvas.stroke(curve, spectrum.colour, CURVE_WIDTH, spectrum.dashes);

        // Drawn with the curve's own colour, width and dashes, so that the key matches it. For the
        // carotenoids, dashes of 0.1 with round caps appear as dots 2 wide, 3.7 apart.
        canvas.stroke(line(key, key + c(25, 0)), spectrum.colour, CURVE_WIDTH, spectrum.dashes);
        canvas.text(spectrum.name, key + c(31, 0), {.size = LETTERING, .align = Align::left, .halo = WHITE});
        key.y += 1.4 * LETTERING;
    }
    // The band has the plot's left and right edges, so its wavelengths line up with the curves
    // above.
    drawVisibleBand(canvas, {.scale = {{plot.left, plot.bottom, plot.right, plot.bottom + LETTERING}},
                             .lettering = {.size = LETTERING}});
}

}  // namespace zuve::art
