/*
 * Shows the kit's visual style in four specimens: the palette as a grid of named swatches, the
 * lettering with its markup, the shading and glow effects, and the buttons. Each drawing places
 * its samples by hand around the middle of the frame, except the palette, which counts from a
 * corner. The swatch size and column count are shared between the palette's layout and its frame,
 * so they must change together with the number of rows.
 */
#include "art/kit/controls.h"
#include "art/kit/icons.h"
#include "art/kit/labels.h"
#include "art/kit/shapes.h"
#include "art/pictures/tables.h"

namespace zuve::art {
namespace {

constexpr Size SWATCH{76, 24};
constexpr int COLUMNS = 9;

void drawPalette(Canvas& canvas) {
    using namespace palette;
    const std::vector<std::pair<const char*, Colour>> colours{
        {"ink", ink},
        {"mutedInk", mutedInk},
        {"brand", brand},
        {"panel", panel},
        {"right", right},
        {"wrong", wrong},
        {"sun", sun},
        {"sky", sky},
        {"lumen", lumen},
        {"deepLumen", deepLumen},
        {"stroma", stroma},
        {"lipid", lipid},
        {"thylakoid", thylakoid},
        {"leaf", leaf},
        {"nucleus", nucleus},
        {"wood", wood},
        {"steel", steel},
        {"psII", psII},
        {"psI", psI},
        {"oec", oec},
        {"b6f", b6f},
        {"synthase", synthase},
        {"fnr", fnr},
        {"chlorophyllA", chlorophyllA},
        {"chlorophyllB", chlorophyllB},
        {"carotenoid", carotenoid},
        {"acceptor", acceptor},
        {"quinone", quinone},
        {"ironSulphur", ironSulphur},
        {"plastocyanin", plastocyanin},
        {"electron", electron},
        {"proton", proton},
        {"oxygen", oxygen},
        {"atp", atp},
        {"phosphate", phosphate},
        {"nadph", nadph},
    };
    // Moves the origin to a corner of the frame for the rest of the function, so that swatch
    // positions can be counted from zero.
    const auto fromCorner = canvas.at(canvas.frame().corners()[0]);
    for (int index = 0; const auto& [name, colour] : colours) {
        const int row = index / COLUMNS;
        // The row is taken before index++ moves on. Index 10 gives row 1 and column 1, so its
        // middle is {1.5 * 76, 1.5 * 24}, or {114, 36}.
        const Vector middle{(index++ % COLUMNS + 0.5) * SWATCH.width, (row + 0.5) * SWATCH.height};
        // Shrinking each box keeps neighbouring swatches from touching.
        canvas.fill(roundedRectangle(Box::around(middle, SWATCH).grown(-1), 4), colour);
        canvas.text(name, middle, {.colour = inkOn(colour)});
    }
}

void drawLettering(Canvas& canvas) {
    canvas.text("2 H<sub>2</sub>O → O<sub>2</sub> + 4 H<sup>+</sup> + 4 e<sup>−</sup>", {0, -32}, {.size = 14});
    canvas.text("Chlorophyll <i>a</i>, Q<sub>A</sub>, P<sub>i</sub>, β-carotene", {0, -10});
    canvas.text("A quieter note", {0, 8}, noteLettering(10));
    drawPointingTag(canvas, "Tag", {-20, 32}, {40, 32});
}

void drawFinish(Canvas& canvas) {
    const Path body = roundedRectangle(Box::around({-110, 0}, {44, 60}), 12);
    drawBody(canvas, body, palette::psII);
    drawBall(canvas, {-55, 0}, 20, palette::chlorophyllB);
    drawGlow(canvas, {}, 30);
    drawHighlight(canvas, circle({55, 0}, 18));
    drawArrow(canvas, {{90, 20}, {105, -10}, {135, -20}}, palette::ink);
}

void drawButtons(Canvas& canvas) {
    for (const bool pressed : {false, true}) {
        // Each pass starts again from the frame's own origin, because the shift ends with the loop
        // body. The shift below is added to this one, so the pill button is centred at x = -70 +
        // 100 = 30.
        const auto row = canvas.at({-70, pressed ? 23.0 : -23.0});
        drawIconButton(canvas, Icon::next, 18, {.pressed = pressed});
        const auto beside = canvas.at({100, 0});
        drawPillButton(canvas, {110, 28}, {.colour = palette::sun, .pressed = pressed, .label = "Continue"});
    }
}

}  // namespace

Pictures styleSpecimens() {
    const std::string folder = "kit/style/";
    return {
        {folder + "palette", {COLUMNS * SWATCH.width, 4 * SWATCH.height}, drawPalette},
        {folder + "lettering", {220, 100}, drawLettering},
        {folder + "finish", {290, 100}, drawFinish},
        {folder + "buttons", {220, 100}, drawButtons},
    };
}

}  // namespace zuve::art
