/*
 * Makes the tick and the cross that mark an answer, and a pair of pictures for each lettered
 * answer button.
 */
#include "art/kit/controls.h"
#include "art/kit/icons.h"
#include "art/kit/shapes.h"
#include "art/pictures/tables.h"

namespace zuve::art {
namespace {

/// A disc with a white rim, which stands out on any picture that it marks.
void drawMark(Canvas& canvas, Icon icon, Colour colour) {
    // The height sets the disc's size: 31 gives a radius of 14, and 25 gives 11.
    const double radius = canvas.frame().bottom - 1.5;
    drawShadow(canvas, circle({}, radius), 0.9);
    canvas.fill(circle({}, radius), WHITE);
    drawBody(canvas, circle({}, radius - 1.4), colour, 0);
    const auto sized = canvas.at({}, radius / 18);
    drawIcon(canvas, icon, WHITE);
}

}  // namespace

Pictures answerPictures() {
    Pictures table{
        {"img/v.png", {32, 31}, [](Canvas& canvas) { drawMark(canvas, Icon::tick, palette::right); }},
        {"img/x.png", {35, 25}, [](Canvas& canvas) { drawMark(canvas, Icon::close, palette::wrong); }},
    };
    for (const std::string letter : {"a", "b", "c", "d", "e"}) {
        // The pressed flag of pushButton serves here as isRight, so the second picture is the
        // right answer's and not a pressed one. The letter is captured by value because the
        // drawing outlives this pass of the loop.
        const auto draw = [letter](Canvas& canvas, bool isRight) {
            const Colour colour = isRight ? palette::right : palette::panel;
            const Vector face = drawRoundButton(canvas, 11.5, {.colour = colour});
            canvas.text(letter, face - c(0, 0.6), {.size = 14, .colour = inkOn(colour)});
        };
        append(table, pushButton("menu/" + letter + ".png", "menu/" + letter + "Green.png", {28, 28}, draw));
    }
    return table;
}

}  // namespace zuve::art
