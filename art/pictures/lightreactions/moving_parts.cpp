#include "art/kit/atp_synthase.h"
#include "art/kit/carriers.h"
#include "art/kit/cofactors.h"
#include "art/kit/particles.h"
#include "art/kit/photosystems.h"
#include "art/pictures/lightreactions/groups.h"
#include "lightreactions/atpase_sprite.h"

namespace zuve::art {
namespace {

namespace sheet = lightreactions::atpasesprite;

constexpr const char* SHARED_PIGMENTS = "photoexcitation/interact/45/PSIIcomponents/";

Pictures pigments() {
    constexpr Size SMALL{22.75, 23.25};
    constexpr Size LARGE{26.5, 27};
    constexpr std::array<Size, 9> CHLOROPHYLLS{{{26, 26.5}, SMALL, LARGE, SMALL, LARGE, LARGE, SMALL, LARGE, SMALL}};
    constexpr std::array<Size, 4> CAROTENOIDS{{{16.38, 41.58}, {18.27, 41.37}, {37.8, 29.19}, {34.65, 33.39}}};

    Pictures table{
        {SHARED_PIGMENTS + std::string("ch10.png"), {28.5, 29}, drawChlorophyllBIcon},
        {lightReactionsFile("17/h10"), CHLOROPHYLLS[0], drawChlorophyllBIcon},
        {lightReactionsFile("9/center"), {34.5, 29.5}, scaled(0.84, drawSpecialPair), 2},
    };
    for (std::size_t i = 0; i < CHLOROPHYLLS.size(); ++i) {
        table.push_back({lightReactionsFile("9/ch" + std::to_string(i + 1)), CHLOROPHYLLS[i], drawChlorophyllBIcon});
    }
    for (std::size_t i = 0; i < CAROTENOIDS.size(); ++i) {
        table.push_back({SHARED_PIGMENTS + ("carot" + std::to_string(i + 1) + ".png"), CAROTENOIDS[i],
                         carotenoidIcon(CAROTENOID_ANGLES.at(i))});
    }
    return table;
}

/// The frames are four times the enzyme's size.
void drawRotorSheet(Canvas& canvas) {
    const Vector corner{canvas.frame().left, canvas.frame().top};
    for (int frame = 0; frame < ROTOR_FRAMES; ++frame) {
        drawAt(canvas, corner + sheet::FRAMES.at(frame).centre(), 4, atpSynthase(frame));
    }
}

Pictures rotors() {
    Pictures table{{sheet::PATH, sheet::CONTENT_SIZE, drawRotorSheet, 0.4}};
    for (int frame = 1; frame < ROTOR_FRAMES; ++frame) {
        table.push_back(
            {lightReactionsFile("23-26/atpase" + std::to_string(frame + 1)), SYNTHASE_SIZE, atpSynthase(frame)});
    }
    return table;
}

}  // namespace

Pictures movingPartPictures() {
    constexpr double SYNTHASE_ZOOM = 1.2;
    constexpr Size COENZYME_SIZE{88.25, 28.75};
    const auto file = lightReactionsFile;
    Pictures table{
        {file("9/e-_1"), {37.5, 37.75}, drawElectron, 1.3},
        {file("30/electrone"), {25.75, 25.75}, drawElectron},
        {file("10/++"), {22.5, 17}, drawChargeMark},
        {file("11/H"), {28, 28}, scaled(0.88, drawHydrogen)},
        {file("11/h+"), {27, 27}, scaled(0.77, drawProton), SYNTHASE_ZOOM},
        {file("11/O"), {25.5, 25.5}, drawOxygen},
        {file("14/b6f"), B6F_SIZE, drawCytochromeB6f, 0.75},
        {file("14/pq"), PLASTOQUINONE_SIZE, drawPlastoquinone},
        {file("14/pqh2"), PLASTOQUINONE_SIZE, drawPlastoquinol},
        {file("15/PC"), PLASTOCYANIN_SIZE, drawPlastocyanin},
        {file("21/ferredoxin"), FERREDOXIN_SIZE, drawFerredoxin, 0.6},
        {file("21/FNR"), FNR_SIZE, drawFnr, 0.5},
        {file("21/nadp"), COENZYME_SIZE, drawNadp},
        {file("21/nadph"), COENZYME_SIZE, drawNadph},
        {file("23-26/adp"), {65.55, 31.05}, drawAdp, SYNTHASE_ZOOM},
        {file("23-26/ATP"), {80.4, 31.05}, drawAtp, SYNTHASE_ZOOM},
        {file("23-26/P"), {10.5, 10.5}, drawPhosphate, SYNTHASE_ZOOM},
    };
    append(table, pigments());
    append(table, rotors());
    return table;
}

}  // namespace zuve::art
