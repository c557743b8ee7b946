#include "art/pictures/quiz/cues.h"

#include <algorithm>

#include "art/kit/cofactors.h"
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

/// The smallest that a quinone's name may be on screen, and the widest that it may be on its hexagon.
constexpr double LEAST_NAME_SIZE = 8;
constexpr double WIDEST_NAME = 22;

void drawToken(Canvas& canvas, std::string_view name, Colour colour) {
    drawBody(canvas, roundedRectangle(Box::around({}, {44, 25}), 10), colour);
    canvas.text(name, {}, {.size = 14});
}

/// A quinone's name on its hexagon, grown so that it stays readable at `onScreen`, as far as the hexagon holds it.
void nameOnHexagon(Canvas& canvas, std::string_view name, Vector place, double onScreen) {
    Lettering lettering{.size = std::max(12.0, LEAST_NAME_SIZE / onScreen), .colour = inkOn(palette::quinone)};
    lettering.size *= std::min(1.0, WIDEST_NAME / canvas.textWidth(name, lettering));
    canvas.text(name, place + c(0, -0.3), lettering);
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

void nameQuinones(Canvas& canvas, double onScreen, const landmarks::PsTwo& layout) {
    nameOnHexagon(canvas, QA_NAME, layout.qA, onScreen);
    nameOnHexagon(canvas, QB_NAME, layout.qB, onScreen);
}

void nameVitaminK(Canvas& canvas, double onScreen, const landmarks::PsOne& layout) {
    nameOnHexagon(canvas, "K", layout.vitaminK, onScreen);
}

}  // namespace zuve::art
