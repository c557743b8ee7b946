/*
 * Builds the specimen table for the small particles, molecules and cofactor icons. Most rows share
 * one small frame, which lets their sizes be compared, while the burst, the sun and the photons
 * get a square one. A row holds either a kit function that takes the canvas or the result of a
 * call that makes such a drawing, as with the quinones, whose name is an argument.
 */
#include "art/kit/particles.h"

#include "art/kit/cofactors.h"
#include "art/kit/spectrum.h"
#include "art/pictures/tables.h"

namespace zuve::art {
namespace {

void drawPhotons(Canvas& canvas) {
    // Here y outlives each pass, so the four photons lie at -33, -11, 11 and 33. They are evenly
    // spaced about the middle and leave 11 units above and below in a frame 88 high.
    for (double y = -33; const double nanometres : {VIOLET_LIGHT, BLUE_LIGHT, ORANGE_LIGHT, RED_LIGHT}) {
        drawPhoton(canvas, photonOf(nanometres, {-38, y}, {40, y}));
        y += 22;
    }
}

}  // namespace

Pictures particleSpecimens() {
    constexpr Size SMALL{88, 40};
    constexpr Size LARGE{88, 88};
    const std::string folder = "kit/particles/";
    return {
        {folder + "electron", SMALL, drawElectron},
        {folder + "proton", SMALL, drawProton},
        {folder + "hydrogen", SMALL, drawHydrogen},
        {folder + "oxygen", SMALL, drawOxygen},
        {folder + "water", SMALL, drawWater},
        {folder + "dioxygen", SMALL, drawDioxygen},
        {folder + "charge", SMALL, drawChargeMark},
        {folder + "spark", SMALL, drawSpark},
        {folder + "phosphate", SMALL, drawPhosphate},
        {folder + "ADP", SMALL, drawAdp},
        {folder + "ATP", SMALL, drawAtp},
        {folder + "NADP+", SMALL, drawNadp},
        {folder + "NADPH", SMALL, drawNadph},
        {folder + "chlorophyll a", SMALL, drawChlorophyllAIcon},
        {folder + "chlorophyll b", SMALL, drawChlorophyllBIcon},
        {folder + "special pair", SMALL, drawSpecialPair},
        {folder + "carotenoid", SMALL, carotenoidIcon(0)},
        {folder + "pheophytin", SMALL, drawPheophytin},
        {folder + "acceptor", SMALL, drawAcceptor},
        {folder + "quinone", SMALL, quinone(QA_NAME)},
        {folder + "quinone unnamed", SMALL, quinone("")},
        {folder + "vitamin K unnamed", SMALL, vitaminK("")},
        {folder + "iron-sulphur", SMALL, drawIronSulphur},
        {folder + "two-iron", SMALL, drawTwoIronCluster},
        {folder + "manganese", SMALL, drawManganeseCluster},
        {folder + "energy", LARGE, drawEnergyBurst},
        {folder + "sun", LARGE, [](Canvas& canvas) { drawSun(canvas, {}, 42); }},
        {folder + "photons", LARGE, drawPhotons},
    };
}

}  // namespace zuve::art
