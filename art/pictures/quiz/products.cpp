#include "art/kit/particles.h"
#include "art/kit/shapes.h"
#include "art/pictures/quiz/cues.h"
#include "art/pictures/quiz/groups.h"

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
    return [text](Canvas& canvas) {
        const auto turned = canvas.at({}, 1, -90);
        canvas.text(text, {}, {.size = 13, .colour = palette::mutedInk});
    };
}

Drawing destination(std::string_view text, double y = 0) {
    return [=](Canvas& canvas) { canvas.text(text, {canvas.frame().left, y}, {.size = 11.8, .align = Align::left}); };
}

}  // namespace

Pictures productQuestionPictures() {
    const auto file = lightReactionsTestFile;
    return {
        {file("Q15/container"), {122, 72}, drawContainer},
        {file("Q15/ATP"), {92, 39}, scaled(1.18, drawAtp)},
        {file("Q15/O2"), {61, 44}, drawOxygenMolecule},
        {file("Q15/products"), {16, 79}, columnHeading("Products")},
        {file("Q15/destination"), {16, 101}, columnHeading("Destination")},
        // A little low, to pass under the cross that marks a wrong drop.
        {file("Q15/NADP+Answer"), {95.25, 29}, destination("Reduces CO₂", 3)},
        {file("Q15/ATPAnswer"), {128.25, 14}, destination("Fuels the Calvin cycle")},
        {file("Q15/O2Answer"), {125, 13.75}, destination("Released into the air")},
    };
}

}  // namespace zuve::art
