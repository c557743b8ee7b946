#include "art/kit/absorption_chart.h"
#include "art/kit/formulas.h"
#include "art/kit/spectrum.h"
#include "art/pictures/tables.h"

namespace zuve::art {
namespace {

Picture chlorophyll(const std::string& name, const ChlorophyllFormula& formula) {
    const Box bounds = formula.withTail ? CHLOROPHYLL_BOUNDS : CHLOROPHYLL_HEAD_BOUNDS;
    return {"kit/chemistry/" + name,
            {bounds.width() * formula.bond + 4, bounds.height() * formula.bond + 4},
            [=](Canvas& canvas) {
                const auto centred = canvas.at(bounds.centre() * -formula.bond);
                drawChlorophyllFormula(canvas, formula);
            }};
}

Picture chain(const std::string& name, Size bonds, void (*draw)(Canvas&, const Formula&)) {
    const Formula formula;
    return {"kit/chemistry/" + name, {bonds.width * formula.bond, bonds.height * formula.bond}, [=](Canvas& canvas) {
                draw(canvas, formula);
            }};
}

}  // namespace

Pictures chemistrySpecimens() {
    return {
        chlorophyll("chlorophyll-a", {}),
        chlorophyll("chlorophyll-b", {.kind = Chlorophyll::b}),
        chlorophyll("head", {.bond = 24, .withTail = false}),
        chlorophyll("small-head", {.bond = 7, .lettered = false}),
        chlorophyll("small-tail", {.kind = Chlorophyll::b, .bond = 7, .lettered = false}),
        chain("phytol", PHYTOL_TAIL_BONDS, drawPhytolTailFormula),
        chain("carotene", CAROTENE_BONDS, drawCaroteneFormula),
        chain("g3p", G3P_BONDS, drawG3PFormula),
        {"kit/chemistry/electromagnetic",
         {390, 60},
         [](Canvas& canvas) {
             drawElectromagneticSpectrum(canvas, {-190, 4, 190, 24}, -95, -85);
         }},
        {"kit/chemistry/visible",
         {240, 70},
         [](Canvas& canvas) {
             drawVisibleBand(canvas, {{{-105, -28, 105, 0}}});
         }},
        {"kit/chemistry/absorption", AbsorptionChart().size, [](Canvas& canvas) { drawAbsorptionChart(canvas); }},
    };
}

}  // namespace zuve::art
