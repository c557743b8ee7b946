/*
 * Builds the specimen table for the charts: two bands of light, an energy chart, an atom's levels,
 * an absorption chart and the Z scheme. A row usually pairs a path under "kit/charts/" and a size
 * with a drawing that receives the canvas. Lambdas adapt the kit functions that need more than a
 * canvas, such as a box to fill.
 */
#include "art/kit/absorption_chart.h"
#include "art/kit/atom.h"
#include "art/kit/energy_chart.h"
#include "art/kit/labels.h"
#include "art/kit/spectrum.h"
#include "art/kit/z_scheme.h"
#include "art/pictures/tables.h"
#include "photoexcitation/spectrum_landmarks.h"

namespace zuve::art {
namespace {

/// With the marks and the axis title, which the lesson adds.
void drawWholeZScheme(Canvas& canvas) {
    drawZScheme(canvas);
    // Both marks come after the scheme so that they are painted over it, at 0.8 of their own size.
    drawAt(canvas, Z_SCHEME_P680, 0.8, drawP680Mark);
    drawAt(canvas, Z_SCHEME_P700, 0.8, drawP700Mark);
    canvas.text("Redox potential (V)", {-156, -92}, noteLettering(9.5, Align::left));
}

}  // namespace

Pictures chartSpecimens() {
    const std::string folder = "kit/charts/";
    return {
        {folder + "electromagnetic",
         {390, 60},
         [](Canvas& canvas) {
             drawElectromagneticSpectrum(canvas, {-190, 4, 190, 24}, -95, -85);
         }},
        {folder + "visible",
         {240, 70},
         [](Canvas& canvas) {
             drawVisibleBand(canvas, {{{-105, -28, 105, 0}}});
         }},
        pictureAt(folder + "energy", spectrum::ENERGY_CHART, drawEnergyChart),
        {folder + "energy levels", {220, 220}, [](Canvas& canvas) { drawAtomModel(canvas, {}); }},
        {folder + "absorption", {380, 240}, [](Canvas& canvas) { drawAbsorptionChart(canvas, canvas.frame()); }},
        {folder + "Z scheme", Z_SCHEME_SIZE, drawWholeZScheme},
    };
}

}  // namespace zuve::art
