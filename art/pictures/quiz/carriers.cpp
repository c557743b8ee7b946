#include "art/kit/carriers.h"

#include "art/kit/bilayer.h"
#include "art/kit/cofactors.h"
#include "art/kit/labels.h"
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
    constexpr Vector PS_TWO{-162, STROMAL_FACE - (landmarks::PS_TWO_STROMAL_FACE * PS_TWO_SCALE)};
    constexpr double PS_ONE_SCALE = 0.5;
    drawAt(canvas, PS_TWO, PS_TWO_SCALE, [](Canvas& on) { drawPsTwo(on); });
    // Named as the later questions name the quinones.
    nameQuinonesAbove(canvas, PS_TWO, PS_TWO_SCALE, 18);
    // Its name as large as photosystem I's, in the lumen beside the lobe that holds its oxygen-evolving complex, where
    // there is room for it.
    const double lobeRight = PS_TWO.x + ((landmarks::PS_TWO.oec.x + (OEC_SIZE.width / 2) + 7) * PS_TWO_SCALE);
    canvas.text("PSII", {lobeRight + 5, LUMEN_FACE + 14}, {.size = 25 * PS_ONE_SCALE, .align = Align::left});
    drawAt(canvas, {162, -6}, PS_ONE_SCALE, psOne(NAMED));
    // Left of the cytochrome, so that the tick beside it once it is chosen stands clear of the name.
    drawRegionName(canvas, "Stroma", {-36, -68});
    drawRegionName(canvas, "Lumen", {-66, 52});
}

/// Ferredoxin holds its one electron midway between the two that could take it, docked above photosystem I, whose
/// antenna lies within the membrane and whose last two clusters stand above its stromal face. Photosystem I, with its
/// antennae, is as large a complex as the cytochrome beside it, and ferredoxin is drawn clearly smaller than FNR, the
/// enzyme laid over the picture, as the lesson draws the two.
void drawAroundB6fAndFnr(Canvas& canvas) {
    // A little higher than the cytochrome and FNR laid over it need, so that photosystem I's foot stays in the picture.
    constexpr double STROMAL_FACE = 5;
    constexpr double LUMEN_FACE = 49;
    // Photosystem I a little larger than the scale at which its own faces meet the membrane's, and widened, so that it
    // stands as tall and as wide as the cytochrome; its antenna pigments still lie within the membrane, which it
    // straddles evenly.
    constexpr double PS_ONE_SCALE =
        1.1 * (LUMEN_FACE - STROMAL_FACE) / (landmarks::PS_ONE_LUMEN_FACE - landmarks::PS_ONE_STROMAL_FACE);
    constexpr double PS_ONE_WIDENING = 14;
    constexpr Vector PS_ONE{16,
                            ((STROMAL_FACE + LUMEN_FACE) / 2) -
                                ((landmarks::PS_ONE_STROMAL_FACE + landmarks::PS_ONE_LUMEN_FACE) / 2 * PS_ONE_SCALE)};
    // Ferredoxin, smaller than photosystem I's scale would draw it, rests on the clusters' top; its name is larger on
    // it, so that it can be read.
    constexpr double FERREDOXIN_SCALE = 0.17;
    constexpr double FERREDOXIN_NAME_SIZE = 44;
    constexpr Vector FERREDOXIN = PS_ONE + landmarks::PS_ONE.ferredoxinDock * PS_ONE_SCALE + Vector{0, 3};
    constexpr double REACH = (112 * FERREDOXIN_SCALE / 2) + 5;
    const Box frame = canvas.frame();
    drawBilayer(canvas, {.box = {frame.left, STROMAL_FACE, frame.right, LUMEN_FACE},
                         .fade = 20,
                         .lumenDepth = frame.bottom - LUMEN_FACE});
    drawAt(canvas, PS_ONE, PS_ONE_SCALE, psOne(NAMED, widenedPsOne(landmarks::PS_ONE, PS_ONE_WIDENING)));
    drawAt(canvas, FERREDOXIN, FERREDOXIN_SCALE, ferredoxin(FERREDOXIN_NAME_SIZE));
    drawAt(canvas, FERREDOXIN + c(0, -14), 0.85, drawElectron);
    // The way to the cytochrome comes down onto its top, outside the golden ground that marks it once chosen.
    // Each way ends where the cytochrome and FNR laid over the picture stand.
    const Points toB6f{FERREDOXIN + c(-REACH, -2), {-58, -44}, {-78, -35.5}};
    const Points toFnr{FERREDOXIN + c(REACH, -2), {74, -30}, {100, -14}};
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
    constexpr double FNR_FACE = 5;
    constexpr double FNR_SCALE = 0.185;
    const Drawing b6f = scaled(0.375, drawCytochromeB6f);
    // Low in its picture, wholly within the membrane's tails below the heads of its stromal face, since plastoquinone
    // is soluble in the membrane's lipids.
    constexpr Vector PQ_AT{0, 6.5};
    constexpr double PQ_SCALE = 0.85;
    const Drawing pq = moved(PQ_AT, scaled(PQ_SCALE, drawPlastoquinone));
    const std::string& folder = LIGHT_REACTIONS_TEST;
    return {
        {folder + "Q9/base.png", {570, 154}, drawAroundPqAndB6f},
        {folder + "Q9/b6f.png", B6F, b6f},
        {folder + "Q9/b6fhighlighted.png", B6F, chosen(b6f, roundedRectangle(Box::around({}, B6F).grown(-2), 18))},
        {folder + "Q9/PQ.png", PQ, pq},
        {folder + "Q9/highlited.png", PQ, chosen(pq, regularPolygon(PQ_AT, (QUINONE_RADIUS * PQ_SCALE) + 1.8, 6, 0))},
        {folder + "Q10/base.png", {568, 167}, drawAroundB6fAndFnr},
        // A peripheral protein, in the seated shape, its foot resting on the heads of the membrane's stromal face,
        // which lies this far below the picture's middle, and as large as the room above the face allows. Its name as
        // large as cytochrome b₆f's beside it, since it is a button.
        {folder + "Q10/fnr.png",
         {47, 66},
         moved({0, FNR_FACE + 1.5 - (84 * FNR_SCALE)}, scaled(FNR_SCALE, seatedFnr(63)))},
    };
}

}  // namespace zuve::art
