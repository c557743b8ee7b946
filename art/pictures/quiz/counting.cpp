#include "art/kit/atp_synthase.h"
#include "art/kit/bilayer.h"
#include "art/kit/carriers.h"
#include "art/kit/controls.h"
#include "art/kit/particles.h"
#include "art/kit/shapes.h"
#include "art/pictures/folders.h"
#include "art/pictures/quiz/cues.h"
#include "art/pictures/tables.h"
#include "shell/constants.h"

namespace zuve::art {
namespace {

/// Clear at the top for the protons and the verdict, and at the foot for the stem and the arrow.
void drawPump(Canvas& canvas) {
    const Box frame = canvas.frame();
    drawBilayer(canvas, {.box = {frame.left, -58, frame.right, 4}, .fade = 20, .lumenDepth = 60});
    drawAt(canvas, {0, -22}, 0.46, drawCytochromeB6f);

    // The protons end in the lumen's full blue, well above the edge where it melts away.
    const Points way{{-62, -104}, {-42, -80}, {-38, -20}, {-45, 18}, {-70, 34}};
    drawCasedArrow(canvas, way, palette::proton, 2.6);
    canvas.text("? H⁺", {-95, 34}, {.size = 15, .colour = palette::proton.darker(0.15)});
    drawRegionName(canvas, "Stroma", {150, -76});
    drawRegionName(canvas, "Lumen", {150, 26});
}

/// Clear at the top for the stem, and at the foot for the tiles.
void drawTwelveProtons(Canvas& canvas) {
    constexpr Vector SYNTHASE{0, -42};
    const Box foot = SYNTHASE_FOOT.moved(SYNTHASE);
    drawBilayer(canvas, {.box = {-285, foot.top, 285, foot.bottom}, .fade = 20, .lumenDepth = 56});
    drawAt(canvas, SYNTHASE, 1, atpSynthase());

    // Two loose rows, each proton standing clear of its neighbours, the last short of the arrow's start.
    for (int proton = 0; proton < 12; ++proton) {
        const Vector place =
            c(-212 + 14 * proton, proton % 2 == 0 ? 27 : 52) + c(wobble(proton), wobble(proton + 12)) * 0.8;
        drawAt(canvas, place, 0.9, drawProton);
    }
    // Under the ring to the stator's side, where protons enter F0.
    drawArrow(canvas, {{-42, 46}, {0, 45}, {15, 36}, {17, 19}}, palette::proton, 2.2);

    drawAt(canvas, {-106, -78}, 1, drawLetteredAdpAndPhosphate);
    drawArrow(canvas, {{-60, -78}, {-32, -78}}, palette::mutedInk, 1.8);
    drawArrow(canvas, {{32, -78}, {60, -78}}, palette::mutedInk, 1.8);
    canvas.text("?", {72, -78}, {.size = 18});
    drawAt(canvas, {106, -78}, 1, drawLetteredAtp);

    // In the stroma beside the stalk, since the complex stands in the membrane and its head in the stroma.
    canvas.text("ATP synthase", {36, -42}, {.size = 11, .align = Align::left});
    drawRegionName(canvas, "Stroma", {200, -48});
    drawRegionName(canvas, "Lumen", {200, 32});
}

Picture numberTile(int count) {
    const std::string number = std::to_string(count);
    return {LIGHT_REACTIONS_TEST + "Q11/" + number + ".png", {40, 40}, [number](Canvas& canvas) {
                drawTileButton(canvas, {34, 33}, {.colour = palette::sun, .label = number, .labelSize = 18});
            }};
}

}  // namespace

Pictures countingQuestionPictures() {
    Pictures table{
        {LIGHT_REACTIONS_TEST + "Q8/q8.png", FULL_SCREEN, drawPump},
        {LIGHT_REACTIONS_TEST + "Q13/base.png", {629.97, 287.27}, drawTwelveProtons},
    };
    for (const int count : {0, 1, 2, 3, 4, 6, 8, 12, 18, 24}) table.push_back(numberTile(count));
    return table;
}

}  // namespace zuve::art
