#include "art/pictures/quiz/cues.h"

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

}  // namespace zuve::art
