#include "art/kit/carriers.h"

#include "art/kit/bilayer.h"
#include "art/kit/particles.h"
#include "art/kit/photosystems.h"
#include "art/kit/shapes.h"
#include "art/pictures/folders.h"
#include "art/pictures/quiz/cues.h"
#include "art/pictures/tables.h"
#include "shell/landmarks.h"

namespace zuve::art {
namespace {

void drawAroundPqAndB6f(Canvas& canvas) {
    const Box frame = canvas.frame();
    constexpr double STROMAL_FACE = -48;
    // Photosystem II stands low enough that its quinones lie in the stromal row of heads, its special pair and
    // pheophytin within the membrane and its oxygen-evolving complex in the lumen.
    constexpr double PS_TWO_SCALE = 0.52;
    // The lumen's ground fills the picture down to its foot, past the oxygen-evolving complex, and melts away only at
    // the very edge.
    constexpr double LUMEN_FACE = 24;
    drawBilayer(canvas, {.box = {frame.left, STROMAL_FACE, frame.right, LUMEN_FACE},
                         .fade = 20,
                         .lumenDepth = frame.bottom - LUMEN_FACE,
                         .lumenFade = 5});
    drawAt(canvas, {-162, STROMAL_FACE - (landmarks::PS_TWO_STROMAL_FACE * PS_TWO_SCALE)}, PS_TWO_SCALE,
           [](Canvas& on) {
               drawPsTwo(on, NAMED);
               nameQuinones(on, PS_TWO_SCALE);
           });
    drawAt(canvas, {162, -6}, 0.5, psOne(NAMED));
    // Left of the cytochrome, so that the tick beside it once it is chosen stands clear of the name.
    drawRegionName(canvas, "Stroma", {-36, -68});
    drawRegionName(canvas, "Lumen", {-66, 52});
}

/// Ferredoxin holds its one electron midway between the two that could take it, docked above photosystem I, whose
/// antenna lies within the membrane and whose last two clusters stand above its stromal face.
void drawAroundB6fAndFnr(Canvas& canvas) {
    // A little higher than the cytochrome and FNR laid over it need, so that photosystem I's foot stays in the picture.
    constexpr double STROMAL_FACE = 5;
    constexpr double LUMEN_FACE = 49;
    // Photosystem I to the scale at which its own faces meet the membrane's, as in its close-ups.
    constexpr double PS_ONE_SCALE =
        (LUMEN_FACE - STROMAL_FACE) / (landmarks::PS_ONE_LUMEN_FACE - landmarks::PS_ONE_STROMAL_FACE);
    constexpr Vector PS_ONE{16, STROMAL_FACE - landmarks::PS_ONE_STROMAL_FACE * PS_ONE_SCALE};
    // Ferredoxin is drawn larger than photosystem I's scale, so it rests a little above its dock, on the clusters' top.
    constexpr Vector FERREDOXIN = PS_ONE + landmarks::PS_ONE.ferredoxinDock * PS_ONE_SCALE + Vector{0, -6};
    const Box frame = canvas.frame();
    drawBilayer(canvas, {.box = {frame.left, STROMAL_FACE, frame.right, LUMEN_FACE},
                         .fade = 20,
                         .lumenDepth = frame.bottom - LUMEN_FACE});
    drawAt(canvas, PS_ONE, PS_ONE_SCALE, psOne(NAMED));
    drawAt(canvas, FERREDOXIN, 0.4, drawFerredoxin);
    drawAt(canvas, FERREDOXIN + c(0, -22), 1, drawElectron);
    // The way to the cytochrome comes down onto its top, outside the golden ground that marks it once chosen.
    // Each way ends where the cytochrome and FNR laid over the picture stand.
    const Points toB6f{FERREDOXIN + c(-28, -4), {-58, -48}, {-78, -35.5}};
    const Points toFnr{FERREDOXIN + c(28, -4), {74, -34}, {102, -20}};
    for (const Points& way : {toB6f, toFnr}) {
        drawArrow(canvas, way, palette::mutedInk, 1.6);
        canvas.text("?", way[1] + c(0, -12), {.size = 14, .colour = palette::mutedInk});
    }
    drawRegionName(canvas, "Stroma", {-202, -8});
    drawRegionName(canvas, "Lumen", {-202, 68});
}

}  // namespace

Pictures carrierQuestionPictures() {
    constexpr Size B6F{119, 103};
    constexpr Size PQ{38, 38};
    const Drawing b6f = scaled(0.375, drawCytochromeB6f);
    const Drawing pq = scaled(1.12, drawPlastoquinone);
    const std::string& folder = LIGHT_REACTIONS_TEST;
    return {
        {folder + "Q9/base.png", {570, 154}, drawAroundPqAndB6f},
        {folder + "Q9/b6f.png", B6F, b6f},
        {folder + "Q9/b6fhighlighted.png", B6F, chosen(b6f, roundedRectangle(Box::around({}, B6F).grown(-2), 18))},
        {folder + "Q9/PQ.png", PQ, pq},
        {folder + "Q9/highlited.png", PQ, chosen(pq, circle({}, 17.2))},
        {folder + "Q10/base.png", {568, 167}, drawAroundB6fAndFnr},
        // High in its picture, so that its foot rests on the membrane's stromal face.
        // Its name as large as cytochrome b₆f's beside it, since it is a button.
        {folder + "Q10/fnr.png", {47, 66}, moved({0, -11.8}, scaled(0.18, fnr(58)))},
    };
}

}  // namespace zuve::art
