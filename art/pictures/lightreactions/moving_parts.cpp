#include "art/kit/atp_synthase.h"
#include "art/kit/carriers.h"
#include "art/kit/cofactors.h"
#include "art/kit/particles.h"
#include "art/kit/shapes.h"
#include "art/pictures/folders.h"
#include "art/pictures/tables.h"
#include "lightreactions/atpase_sprite.h"

namespace zuve::art {
namespace {

namespace sheet = lightreactions::atpasesprite;

Pictures pigments() {
    constexpr Size SMALL{22.75, 23.25};
    constexpr Size LARGE{26.5, 27};
    constexpr std::array<Size, 10> CHLOROPHYLLS{
        {{26, 26.5}, SMALL, LARGE, SMALL, LARGE, LARGE, SMALL, LARGE, SMALL, {28.5, 29}}};

    Pictures table{
        {LIGHT_REACTIONS_LESSON + "17/h10.png", CHLOROPHYLLS[0], drawChlorophyllBIcon},
        {LIGHT_REACTIONS_LESSON + "9/center.png", {34.5, 29.5}, scaled(0.84, drawSpecialPair), 2},
    };
    for (std::size_t i = 0; i < CHLOROPHYLLS.size(); ++i) {
        table.push_back(
            {LIGHT_REACTIONS_LESSON + "9/ch" + std::to_string(i + 1) + ".png", CHLOROPHYLLS[i], drawChlorophyllBIcon});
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

/// The names of ATP synthase's two parts, to lie over the rotor where the picture behind has none: to the rotor's left,
/// as in the wider view, so that the stroma beyond the stator arm is free for the protons that have crossed, at the
/// height of the head and of the part in the membrane.
void drawSynthaseNames(Canvas& canvas) {
    canvas.text("F<sub>1</sub>", {-40, -19}, {.size = 12, .halo = WHITE});
    canvas.text("F<sub>0</sub>", {-40, 33}, {.size = 12, .halo = WHITE});
    // The enzyme's own name stands over its head, a little to the left as in the wider view, above the ATP made beside
    // it.
    canvas.text("ATP synthase", {-12, -88}, {.size = 10.5});
}

Pictures rotors() {
    Pictures table{{sheet::PATH, sheet::CONTENT_SIZE, drawRotorSheet, 0.4},
                   {LIGHT_REACTIONS_SIMULATION + "70/synthaseNames.png", {160, 200}, drawSynthaseNames}};
    for (int frame = 1; frame < ROTOR_FRAMES; ++frame) {
        table.push_back({LIGHT_REACTIONS_LESSON + "23-26/atpase" + std::to_string(frame + 1) + ".png", SYNTHASE_SIZE,
                         atpSynthase(frame)});
    }
    return table;
}

/// Plastoquinol as the lesson carries it, with its two electrons on its top and its two protons on its lower corners:
/// its name stands a little higher in the hexagon than on other quinones, so that the protons leave the subscript
/// whole, and its letters are narrowed, so that the four of them can stand as tall as the hexagon's middle allows.
void drawLoadedPlastoquinol(Canvas& canvas) {
    constexpr double NARROWED = 0.8;
    const Colour colour = palette::quinone.darker(0.35);
    drawBody(canvas, regularPolygon({}, QUINONE_RADIUS, 6, 0), colour);
    Lettering lettering{.size = 14, .colour = inkOn(colour)};
    lettering.size *= std::min(1.0, 20 / NARROWED / canvas.textWidth("PQH₂", lettering));
    const auto narrowed = canvas.transformed(Transform::placing({0, -2.8}, {NARROWED, 1}));
    canvas.text("PQH₂", {}, lettering);
}

/// Plastocyanin as the lesson shows it, small, between the two electrons on its sides: its name as large as the room
/// between them allows.
void drawPlastocyaninNamedLarge(Canvas& canvas) {
    drawUnnamedPlastocyanin(canvas);
    canvas.text("Pc", {0, 2}, {.size = 29});
}

}  // namespace

Pictures movingPartPictures() {
    constexpr double SYNTHASE_ZOOM = 1.2;
    constexpr Size COENZYME_SIZE{88.25, 28.75};
    const std::string& folder = LIGHT_REACTIONS_LESSON;
    const Pictures rows{
        {folder + "9/e-_1.png", {37.5, 37.75}, drawElectron, 1.3},
        {folder + "30/electrone.png", {25.75, 25.75}, drawElectron},
        {folder + "10/++.png", {22.5, 17}, drawChargeMark},
        {folder + "11/H.png", {28, 28}, scaled(0.88, drawHydrogen)},
        {folder + "11/h+.png", {27, 27}, scaled(0.77, drawProton), SYNTHASE_ZOOM},
        {folder + "11/O.png", {25.5, 25.5}, drawOxygen},
        {folder + "14/b6f.png", B6F_SIZE, drawCompactB6f, 0.75},
        {folder + "14/pq.png", PLASTOQUINONE_SIZE, drawPlastoquinone},
        {folder + "14/pqh2.png", PLASTOQUINONE_SIZE, drawLoadedPlastoquinol},
        {folder + "15/PC.png", PLASTOCYANIN_SIZE, drawPlastocyaninNamedLarge},
        {folder + "21/ferredoxin.png", FERREDOXIN_SIZE, ferredoxin(33), 0.6},
        {folder + "21/FNR.png", FNR_SIZE, drawSeatedFnrNamedBesideFlavin, 0.5},
        {folder + "21/nadp.png", COENZYME_SIZE, drawNadp},
        {folder + "21/nadph.png", COENZYME_SIZE, drawNadph},
        {folder + "23-26/adp.png", {65.55, 31.05}, drawAdp, SYNTHASE_ZOOM},
        {folder + "23-26/ATP.png", {80.4, 31.05}, drawAtp, SYNTHASE_ZOOM},
        {folder + "23-26/P.png", {10.5, 10.5}, drawPhosphate, SYNTHASE_ZOOM},
    };
    return joined({rows, pigments(), rotors()});
}

}  // namespace zuve::art
