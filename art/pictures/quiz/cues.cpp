#include "art/pictures/quiz/cues.h"

#include "art/kit/particles.h"
#include "art/kit/shapes.h"

namespace zuve::art {

void drawSlot(Canvas& canvas, const Box& box) {
    const Path outline = roundedRectangle(box, 12);
    canvas.fill(outline, palette::panel.lighter(0.4));
    canvas.stroke(outline, palette::mutedInk, 1.2, {4, 3.5});
}

Drawing chosen(const Drawing& option, const Path& ground) {
    return [=](Canvas& canvas) {
        canvas.fill(ground, palette::sun.lighter(0.5));
        canvas.stroke(ground, palette::sun.darker(0.25), 3.4);
        canvas.stroke(ground, palette::sun, 2.2);
        option(canvas);
    };
}

namespace {

void drawToken(Canvas& canvas, std::string_view name, Colour colour) {
    drawBody(canvas, roundedRectangle(Box::around({}, {44, 25}), 10), colour);
    canvas.text(name, {}, {.size = 14});
}

}  // namespace

void drawLetteredAtp(Canvas& canvas) {
    drawToken(canvas, "ATP", palette::atp);
}

void drawLetteredAdpAndPhosphate(Canvas& canvas) {
    drawAt(canvas, {-22, 0}, 1, [](Canvas& on) { drawToken(on, "ADP", palette::atp.lighter(0.7)); });
    canvas.text("+", {10, 0}, {.size = 15});
    drawBall(canvas, {30, 0}, 11.5, palette::phosphate);
    canvas.text("P<sub>i</sub>", {30, 0.5}, {.size = 13, .colour = WHITE});
}

}  // namespace zuve::art
