#include "art/kit/chain.h"

#include "art/kit/atp_synthase.h"
#include "art/kit/bilayer.h"
#include "art/kit/carriers.h"
#include "art/kit/particles.h"
#include "art/kit/photosystems.h"
#include "art/kit/shapes.h"
#include "shell/landmarks.h"

namespace zuve::art {
namespace {

/// The photosystems and b6f are as thick as the membrane, and their stromal faces are its own.
constexpr double STROMAL_FACE = -23;
constexpr double PHOTOSYSTEM_SCALE = 0.36;
constexpr Vector PS_TWO{-205, STROMAL_FACE - (landmarks::PS_TWO_STROMAL_FACE * PHOTOSYSTEM_SCALE)};
constexpr Vector PLASTOQUINONE{-135, -4};
constexpr Vector B6F{-68, 11};
constexpr Vector PLASTOCYANIN{-6, 50};
constexpr Vector PS_ONE{58, STROMAL_FACE - (landmarks::PS_ONE_STROMAL_FACE * PHOTOSYSTEM_SCALE)};
/// Large enough for its name to be read on a phone, its foot on photosystem I's stromal ridge.
constexpr Vector FERREDOXIN{70, -55};
constexpr double FERREDOXIN_SCALE = 0.4;
constexpr Vector FNR{138, -50};
constexpr Vector SYNTHASE{232, -33};

void drawElectronFlow(Canvas& canvas) {
    const std::vector<Points> legs{
        {{-215, 50}, {-221, 30}, {-207, 14}},         {{-204, 2}, {-205, -13}, {-180, -18}, {-146, -10}},
        {{-121, -1}, {-85, 6}, {-45, 28}, {-19, 44}}, {{8, 51}, {36, 46}, {56, 28}},
        {{52, 12}, {46, -10}, {60, -26}, {67, -39}},  {{95, -56}, {106, -57}, {119, -52}},
    };
    for (const Points& leg : legs) drawCasedArrow(canvas, leg, palette::ink, 1.8);
    for (const Vector place : {c(-172, -16), c(-62, 17), c(28, 49)}) drawAt(canvas, place, 0.9, drawElectron);
}

void drawProtonFlow(Canvas& canvas) {
    // Through b6f's body, never through bare lipid: it enters at the top of the complex, left of its name, and passes
    // beside its haems.
    drawArrow(canvas, {{-90, -62}, {-84, -22}, {-84.5, 28}, {-89, 62}}, palette::proton, 1.8);
    drawArrow(canvas, {{190, 72}, {220, 60}, {229, 32}}, palette::proton, 1.8);
    drawArrow(canvas, {{246, -14}, {262, -32}, {268, -50}}, palette::proton, 1.8);
    for (const Vector place : {c(-91, -73), c(-91, 74), c(-70, 88), c(-46, 76), c(142, 82), c(177, 74), c(269, -62)}) {
        drawAt(canvas, place, 0.85, drawProton);
    }
}

void drawInputsAndProducts(Canvas& canvas) {
    drawPhoton(canvas, {.from = {-186, -112}, .to = {-168, -52}});
    drawPhoton(canvas, {.from = {-4, -110}, .to = {18, -51}});

    canvas.text("H₂O", {-258, 80}, {.size = 12});
    drawArrow(canvas, {{-246, 72}, {-217, 59}, {-192, 73}}, palette::mutedInk, 1.4);
    canvas.text("½ O₂ + 2 H⁺", {-176, 83}, {.size = 12});

    drawAt(canvas, {100, -104}, 0.6, drawNadp);
    drawArrow(canvas, {{112, -94}, {136, -80}, {156, -94}}, palette::mutedInk, 1.4);
    drawAt(canvas, {162, -104}, 0.6, drawNadph);

    canvas.text("ADP + P<sub>i</sub>", {186, -40}, {.size = 10});
    // Through the head, F1, where ADP and phosphate are joined.
    drawArrow(canvas, {{190, -48}, {219, -74}, {226, -106}}, palette::mutedInk, 1.4);
    drawAt(canvas, {226, -116}, 0.75, drawAtp);
}

}  // namespace

void drawChain(Canvas& canvas) {
    drawBilayer(
        canvas,
        {.box = {CHAIN_BOUNDS.left, STROMAL_FACE, CHAIN_BOUNDS.right, 23}, .fade = 20, .lumenDepth = LUMEN_FLOOR - 23});
    drawAt(canvas, PS_TWO, PHOTOSYSTEM_SCALE, psTwo());
    drawAt(canvas, B6F, 0.28, drawUnnamedB6f);
    drawAt(canvas, PS_ONE, PHOTOSYSTEM_SCALE, psOne());
    drawAt(canvas, PLASTOQUINONE, 0.95, drawPlastoquinone);
    drawAt(canvas, PLASTOCYANIN, 0.42, drawPlastocyanin);
    drawAt(canvas, FERREDOXIN, FERREDOXIN_SCALE, drawFerredoxin);
    drawAt(canvas, FNR, 0.27, drawFnr);
    drawAt(canvas, SYNTHASE, 1, atpSynthase());

    drawProtonFlow(canvas);
    drawElectronFlow(canvas);
    drawInputsAndProducts(canvas);

    canvas.text("PSII", {PS_TWO.x - 5, STROMAL_FACE - 16}, {.size = 13});
    canvas.text("PSI", {PS_ONE.x + 14, 60}, {.size = 13});
    // Over b6f's top, in letters as large as can stand between the proton's path and the electrons' arrow.
    const Vector b6fName = B6F + c(10, -21);
    canvas.fill(pill(Box::around(b6fName + c(0, 0.6), {43, 14})), WHITE.withAlpha(0.85));
    canvas.text("Cyt b<sub>6</sub>f", b6fName, {.size = 10.5});
    canvas.text("ATP\nsynthase", {SYNTHASE.x - 56, 42}, {.size = 11});
    drawRegionName(canvas, "Stroma", {-56, -96});
    drawRegionName(canvas, "Lumen", {40, 90});
}

}  // namespace zuve::art
