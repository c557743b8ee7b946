/*
 * Builds the picture rows for question 15, each pairing a path and a size with a drawing. Plain
 * pictures pass a function as it is; columnHeading and destination take words instead and return a
 * drawing that carries them, to be run when the picture is made.
 */
#include "art/kit/labels.h"
#include "art/kit/particles.h"
#include "art/pictures/folders.h"
#include "art/pictures/quiz/cues.h"
#include "art/pictures/tables.h"

namespace zuve::art {
namespace {

void drawContainer(Canvas& canvas) {
    drawSlot(canvas, canvas.frame().grown(-1.5));
}

void drawOxygenMolecule(Canvas& canvas) {
    drawAt(canvas, {0, -7.5}, 1.08, drawDioxygen);
    canvas.text("O₂", {0, 13.5}, {.size = 12});
}

Drawing columnHeading(std::string_view text) {
    return turned(-90, words(text, {.size = 13, .colour = palette::mutedInk}));
}

Drawing destination(std::string_view text) {
    // The capture copies the view and not its characters, so the text must outlive the drawing.
    // The callers pass literals, which last as long as the program.
    return [=](Canvas& canvas) { canvas.text(text, {canvas.frame().left, 0}, {.size = 11, .align = Align::left}); };
}

}  // namespace

Pictures productQuestionPictures() {
    const std::string& folder = LIGHT_REACTIONS_TEST;
    return {
        {folder + "Q15/container.png", {122, 72}, drawContainer},
        {folder + "Q15/ATP.png", {92, 39}, scaled(1.3, drawLetteredAtp)},
        {folder + "Q15/O2.png", {61, 44}, drawOxygenMolecule},
        {folder + "Q15/products.png", {16, 79}, columnHeading("Products")},
        {folder + "Q15/destination.png", {16, 101}, columnHeading("Destination")},
        {folder + "Q15/NADP+Answer.png", {95.25, 29}, destination("Reduces fixed\ncarbon to sugar")},
        {folder + "Q15/ATPAnswer.png", {128.25, 14}, destination("Energy and phosphate")},
        {folder + "Q15/O2Answer.png", {125, 13.75}, destination("Diffuses out of the leaf")},
    };
}

}  // namespace zuve::art
