/*
 * Makes the specimens of molecular formulas and works out their frames from bond lengths, so a
 * formula with longer bonds gets a larger picture. One helper serves the chlorophylls, with or
 * without their tail; the other serves formulas whose size is a plain width and height in bonds.
 */
#include "art/kit/formulas.h"
#include "art/pictures/tables.h"

namespace zuve::art {
namespace {

Picture chlorophyll(const std::string& path, const ChlorophyllFormula& formula) {
    const Box bounds = formula.withTail ? CHLOROPHYLL_BOUNDS : CHLOROPHYLL_HEAD_BOUNDS;
    // The bounds count in bonds, so they are scaled by this formula's bond before they grow by 2;
    // growing first would scale the margin too.
    return pictureAt(path, Transform::placing({}, {formula.bond, formula.bond})(bounds).grown(2),
                     chlorophyllFormula(formula));
}

Picture chain(const std::string& path, Size bonds, Drawing (*formula)(double)) {
    constexpr double BOND = 16;
    return {path, {bonds.width * BOND, bonds.height * BOND}, formula(BOND)};
}

}  // namespace

Pictures chemistrySpecimens() {
    const std::string folder = "kit/chemistry/";
    return {
        chlorophyll(folder + "chlorophyll a", {}),
        chlorophyll(folder + "chlorophyll b", {.kind = Chlorophyll::b}),
        chlorophyll(folder + "unlettered", {.kind = Chlorophyll::b, .bond = 9, .lettered = false}),
        chlorophyll(folder + "ring", {.bond = 24, .withTail = false}),
        chain(folder + "phytol", PHYTOL_TAIL_BONDS, phytolTailFormula),
        chain(folder + "beta-carotene", CAROTENE_BONDS, caroteneFormula),
        chain(folder + "G3P", G3P_BONDS, g3pFormula),
    };
}

}  // namespace zuve::art
