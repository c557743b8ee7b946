#include "art/kit/carriers.h"

#include "art/kit/bilayer.h"
#include "art/kit/particles.h"
#include "art/kit/photosystems.h"
#include "art/kit/shapes.h"
#include "art/pictures/quiz/cues.h"
#include "art/pictures/quiz/groups.h"

namespace zuve::art {
namespace {

void drawAroundPqAndB6f(Canvas& canvas) {
    const Box frame = canvas.frame();
    drawBilayer(canvas, {.box = {frame.left, -48, frame.right, 24}, .fade = 20, .lumenDepth = 48});
    drawAt(canvas, {-162, -2}, 0.55, [](Canvas& on) { drawPsTwo(on, {.labels = PhotosystemLabels::name}); });
    drawAt(canvas, {162, -6}, 0.5, [](Canvas& on) { drawPsOne(on, {.labels = PhotosystemLabels::name}); });
    drawRegionName(canvas, "Stroma", {-26, -68});
    drawRegionName(canvas, "Lumen", {-66, 52});
}

/// Ferredoxin holds its pair midway between the two that could take it. The membrane dips under FNR.
void drawAroundB6fAndFnr(Canvas& canvas) {
    constexpr Vector FERREDOXIN{16, -53};
    const Box frame = canvas.frame();
    drawBilayer(canvas, {.box = {frame.left, -12, frame.right, 42}, .fade = 20, .dip = {50, 125, 34}});
    drawAt(canvas, {16, 12}, 0.46, [](Canvas& on) { drawPsOne(on, {.labels = PhotosystemLabels::name}); });
    drawAt(canvas, FERREDOXIN, 0.4, [](Canvas& on) { drawFerredoxin(on); });
    for (const double side : {-1, 1}) {
        drawAt(canvas, FERREDOXIN + c(9 * side, -22), 1, drawElectron);
        const Points way{FERREDOXIN + c(28 * side, -4), FERREDOXIN + c(58 * side, -4), FERREDOXIN + c(88 * side, 14)};
        drawArrow(canvas, way, palette::mutedInk, 1.6);
        canvas.text("?", FERREDOXIN + c(58 * side, -16), {.size = 14, .colour = palette::mutedInk});
    }
    drawRegionName(canvas, "Stroma", {-202, -36});
    drawRegionName(canvas, "Lumen", {-202, 64});
}

void drawB6f(Canvas& canvas) {
    const auto reduced = canvas.at({}, 0.375);
    drawCytochromeB6f(canvas);
}

void drawPq(Canvas& canvas) {
    const auto enlarged = canvas.at({}, 1.12);
    drawPlastoquinone(canvas);
}

void drawFnrOption(Canvas& canvas) {
    const auto reduced = canvas.at({}, 0.265);
    drawFnr(canvas);
}

}  // namespace

Pictures carrierQuestionPictures() {
    constexpr Size B6F{119, 103};
    constexpr Size PQ{38, 38};
    const auto file = lightReactionsTestFile;
    return {
        {file("Q9/base"), {570, 154}, drawAroundPqAndB6f},
        {file("Q9/b6f"), B6F, drawB6f},
        {file("Q9/b6fhighlighted"), B6F, chosen(drawB6f, roundedRectangle(Box::around({}, B6F).grown(-2), 18))},
        {file("Q9/PQ"), PQ, drawPq},
        {file("Q9/highlited"), PQ, chosen(drawPq, circle({}, 17.2))},
        {file("Q10/base"), {568, 167}, drawAroundB6fAndFnr},
        {file("Q10/fnr"), {47, 66}, drawFnrOption},
    };
}

}  // namespace zuve::art
