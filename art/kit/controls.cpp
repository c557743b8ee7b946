/*
 * Paints raised buttons, soft shadows and trays. The public button functions only choose an
 * outline around the origin; `drawButton` then layers shadow, lip, face, highlight and label over
 * it, and returns the face's centre. Positive y points down the picture, so a positive offset
 * lowers a shape. `pushButton` turns one drawing function into two pictures that differ in the
 * flag it is given.
 */
#include "art/kit/controls.h"

#include "art/kit/shapes.h"

namespace zuve::art {
namespace {

constexpr double LIP = 1.6;

Vector drawButton(Canvas& canvas, const Path& outline, const Button& button) {
    const Colour colour = button.pressed ? button.colour.darker(0.18) : button.colour;
    const Colour edge = button.colour.darker(0.3);
    const Path lip = outline.moved({0, LIP / 2});
    if (!button.pressed) drawShadow(canvas, lip, 1.3);
    canvas.fill(lip, edge);
    canvas.stroke(lip, edge, OUTLINE);

    // At rest the face lies 0.8 above the outline and the lip 0.8 below it; pressed, the face
    // takes the lip's place, so the label and the returned centre drop by 1.6.
    const Path face = button.pressed ? lip : outline.moved({0, -LIP / 2});
    const Box box = canvas.boundsOf(face);
    const auto downwards = [&](const std::vector<Paint::Stop>& stops) {
        return Paint::linear({0, box.top}, {0, box.bottom}, stops);
    };
    // A face that takes dark ink can bear a much stronger highlight than one lettered in white.
    const bool isPale = inkOn(button.colour) != WHITE;
    const Colour top = button.pressed ? colour.darker(0.1) : colour.lighter(isPale ? 0.6 : 0.13);
    canvas.fill(face, downwards({{0, top}, {0.45, colour}, {1, colour.darker(0.05)}}));
    if (!button.pressed) {
        // The clip keeps the inner half of the 2.6 stroke, a bright rim that fades out halfway
        // down. It must end before the edge is stroked, or the edge would lose its outer half.
        const auto inside = canvas.clippedTo(face);
        canvas.stroke(face, downwards({{0, WHITE.withAlpha(0.45)}, {0.5, WHITE.withAlpha(0)}}), 2.6);
    }
    canvas.stroke(face, edge, OUTLINE);

    if (!button.label.empty()) {
        canvas.text(button.label, box.centre(), {.size = button.labelSize, .colour = inkOn(button.colour)});
    }
    return box.centre();
}

}  // namespace

Vector drawRoundButton(Canvas& canvas, double radius, const Button& button) {
    return drawButton(canvas, circle({}, radius), button);
}

Vector drawPillButton(Canvas& canvas, Size size, const Button& button) {
    return drawButton(canvas, pill(Box::around({}, size)), button);
}

Vector drawTileButton(Canvas& canvas, Size size, const Button& button) {
    // Corners scale with the shorter side up to a limit: a 40 by 30 tile gets 8.4, a 60 by 60 one
    // 13 rather than 16.8.
    const double corner = std::min(13.0, 0.28 * std::min(size.width, size.height));
    return drawButton(canvas, roundedRectangle(Box::around({}, size), corner), button);
}

void drawShadow(Canvas& canvas, const Path& outline, double height) {
    const Path cast = outline.moved({0, height * 0.6});
    canvas.fill(cast, palette::ink.withAlpha(0.1));
    drawAura(canvas, cast, height * 1.1, palette::ink.withAlpha(0.16));
}

void drawTray(Canvas& canvas, const Box& tray) {
    constexpr double MELT = 16;
    constexpr double CORNER = 9;
    const Box frame = canvas.frame();
    const Path card = roundedRectangle(tray, CORNER);
    const Colour ground = WHITE.withAlpha(0.94);
    const Colour rim = palette::ink.withAlpha(0.18);
    if (tray.top >= frame.top && tray.bottom <= frame.bottom) {
        drawShadow(canvas, card, 2);
        canvas.fill(card, ground);
        canvas.stroke(card, rim, 0.8);
        return;
    }
    // From the edge that it runs past, into the picture.
    const bool pastFoot = tray.bottom > frame.bottom;
    // If the tray runs past both ends, the foot is chosen. With the foot at 200 the fade runs from
    // y = 184, where the card is still slightly see-through, to solid white and no rim at 200.
    const Vector edge{0, pastFoot ? frame.bottom : frame.top};
    const Vector inner = edge + Vector{0, pastFoot ? -MELT : MELT};
    canvas.fill(card, Paint::linear(inner, edge, {{0, ground}, {1, WHITE}}));
    canvas.stroke(card, Paint::linear(inner, edge, {{0, rim}, {1, rim.withAlpha(0)}}), 0.8);
}

Pictures pushButton(const std::string& path, const std::string& pressedPath, Size size,
                    const std::function<void(Canvas&, bool pressed)>& draw) {
    // Each lambda holds its own copy of `draw`, so the pictures may outlive the caller's function
    // object. The resting picture comes first.
    return {{path, size, [draw](Canvas& canvas) { draw(canvas, false); }},
            {pressedPath, size, [draw](Canvas& canvas) { draw(canvas, true); }}};
}

}  // namespace zuve::art
