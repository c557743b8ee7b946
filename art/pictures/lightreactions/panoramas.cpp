#include "art/kit/atp_synthase.h"
#include "art/kit/bilayer.h"
#include "art/kit/carriers.h"
#include "art/kit/chain.h"
#include "art/kit/photosystems.h"
#include "art/kit/shapes.h"
#include "art/pictures/lightreactions/groups.h"

namespace zuve::art {
namespace {

constexpr Size SCREEN_SIZE{570, 360};
constexpr Size STRIP_SIZE{570, 137.75};
constexpr double END_FADE = 20;

void psTwo(Canvas& canvas) {
    drawPsTwo(canvas, {.labels = PhotosystemLabels::name});
}

void psOne(Canvas& canvas) {
    drawPsOne(canvas, {.labels = PhotosystemLabels::name});
}

void b6f(Canvas& canvas) {
    drawCytochromeB6f(canvas);
}

void plastoquinone(Canvas& canvas) {
    drawPlastoquinone(canvas);
}

void plastocyanin(Canvas& canvas) {
    drawPlastocyanin(canvas);
}

void fnr(Canvas& canvas) {
    drawFnr(canvas);
}

/// Set low in its picture, where the complexes that the scenes lay over it cross it.
void drawBareMembrane(Canvas& canvas) {
    drawBilayer(canvas, {.box = {canvas.frame().left, -20, canvas.frame().right, 48}, .fade = END_FADE});
}

/// The membrane dips under FNR, which sits on its stromal face. The lesson adds photosystem II and ferredoxin.
void drawWayToFnr(Canvas& canvas) {
    constexpr double ANCHOR = 0.723703;
    const double width = canvas.frame().width();
    const auto placed = canvas.at({width * (ANCHOR - 0.5), 0});
    drawBilayer(canvas,
                {.box = {-width * ANCHOR, -42, width * (1 - ANCHOR), 12}, .fade = END_FADE, .dip = {50, 175, 38}});
    drawAt(canvas, {-229, -14}, 1, plastoquinone);
    drawAt(canvas, {-153, -14}, 0.42, b6f);
    drawAt(canvas, {8, -22}, 0.55, psOne);
    drawAt(canvas, {6, 44}, 0.42, plastocyanin);
    drawAt(canvas, {160, -46}, 0.38, fnr);
    drawRegionName(canvas, "Stroma", {-100, -92});
    drawRegionName(canvas, "Lumen", {72, 70});
}

/// The test adds the mobile carriers and the oxygen. No numbers and no protons: those are what it asks for.
void drawChainToCount(Canvas& canvas) {
    const Box frame = canvas.frame();
    drawBilayer(canvas, {.box = {frame.left, -38, frame.right, 8}, .fade = END_FADE, .dip = {115, 215, 42}});
    drawAt(canvas, {-166, -12}, 0.56, psTwo);
    drawAt(canvas, {-88, -15}, 0.95, plastoquinone);
    drawAt(canvas, {-22, -12}, 0.36, b6f);
    drawAt(canvas, {88, -26}, 0.42, psOne);
    drawAt(canvas, {198, -12}, 0.24, fnr);
    drawArrow(canvas, {{-179, 55}, {-177, 71}}, palette::mutedInk, 1.4);
    canvas.text("O₂", {-162, 65}, {.size = 11});
    drawRegionName(canvas, "Stroma", {-22, -78});
    drawRegionName(canvas, "Lumen", {-22, 56});
}

/// The membrane has a gap for the ATP synthase, which is a picture of its own.
void drawSynthaseMembrane(Canvas& canvas) {
    constexpr Vector SYNTHASE{160, 0};
    const Box foot = SYNTHASE_FOOT.moved(SYNTHASE);
    const double level = foot.centre().y;
    drawBilayer(canvas, {.box = {canvas.frame().left, foot.top, canvas.frame().right, foot.bottom}, .fade = END_FADE});
    canvas.erase(rectangle({foot.left + 1, foot.top - 1, foot.right - 1, foot.bottom + 1}));
    drawAt(canvas, {-196, level - 2}, 0.32, psTwo);
    drawAt(canvas, {-142, level}, 0.85, plastoquinone);
    drawAt(canvas, {-86, level}, 0.28, b6f);
    drawAt(canvas, {8, level - 3}, 0.33, psOne);

    const Lettering lettering{.size = 13, .halo = WHITE};
    canvas.text("F<sub>1</sub>", SYNTHASE + c(44, -54), lettering);
    canvas.text("F<sub>0</sub>", SYNTHASE + c(44, level), lettering);
}

}  // namespace

Pictures panoramaPictures() {
    const auto file = lightReactionsFile;
    return {
        {file("14/membrane"), {1085, 120.75}, drawBareMembrane, 1.2},
        {file("21/21source"), {1031.5, 360}, drawWayToFnr},
        {file("22/22source"), SCREEN_SIZE, drawChainToCount},
        {file("23-26/basenew"), STRIP_SIZE, drawSynthaseMembrane, 1.2},
        {file("32/base"), STRIP_SIZE, drawSynthaseMembrane, 0.5},
        {file("28/source"), SCREEN_SIZE, [](Canvas& canvas) { drawChain(canvas); }},
    };
}

}  // namespace zuve::art
