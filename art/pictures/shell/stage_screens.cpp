/*
 * Draws the background, logo, stopwatch and buttons of the stage screens. Each drawing works from
 * an origin at the middle of its picture, and many shapes are laid over earlier ones that they
 * partly hide, so the order of the calls matters. The two-state buttons go through pushButton,
 * which runs one drawing with the pressed flag off and then on. stageScreenPictures joins these
 * pairs to the single pictures.
 */
#include "art/kit/controls.h"
#include "art/kit/icons.h"
#include "art/kit/leaf.h"
#include "art/kit/shapes.h"
#include "art/pictures/shell/backdrop.h"
#include "art/pictures/tables.h"
#include "shell/constants.h"

namespace zuve::art {
namespace {

constexpr Colour HEADER = palette::brand.darker(0.25);
constexpr Colour DIAL = palette::ink.darker(0.4);

/// Leaves on the right, and their mirror images on the left.
void drawLeafPattern(Canvas& canvas, const std::vector<Sprig>& sprigs, double opacity) {
    for (const double side : {1.0, -1.0}) {
        // The flip applies to the whole set, so each leaf's tilt is mirrored along with its place.
        const auto mirrored = canvas.transformed(Transform::placing({}, {side, 1}));
        drawFoliage(canvas, sprigs, opacity);
    }
}

/// The scenes write their titles on the upper one and set their buttons on the lower.
void drawBands(Canvas& canvas) {
    const Box frame = canvas.frame();
    const Path header = rectangle({frame.left, frame.top, frame.right, -116});
    const Path footer = rectangle({frame.left, 110, frame.right, frame.bottom});
    // The header is painted over this copy, which leaves a strip 2.5 deep showing below it, from
    // -116 to -113.5.
    canvas.fill(header.moved({0, 2.5}), palette::sun);
    canvas.fill(header, Paint::linear({0, frame.top}, {0, -116}, {{0, HEADER.darker(0.2)}, {1, HEADER}}));
    canvas.fill(footer, palette::brand);
    // Leaves that hang below the header are cut off at its lower edge.
    const auto within = canvas.clippedTo(header);
    constexpr int LEAVES = 9;
    std::vector<Sprig> canopy;
    canopy.reserve(LEAVES);
    for (int leaf = 0; leaf < LEAVES; ++leaf) {
        // The centres run from 22 to 270 in steps of 31, and the mirror image fills the other
        // half. Height, size and tilt each call wobble with a separate range of numbers, 0 to 8,
        // 20 to 28 and 40 to 48, so that they do not vary in step.
        canopy.push_back({{22.0 + 31 * leaf, -158 + 9 * wobble(leaf)},
                          0.24 + 0.05 * wobble(leaf + 20),
                          62 + 30 * wobble(leaf + 40)});
    }
    drawLeafPattern(canvas, canopy, 0.2);
}

void drawBackground(Canvas& canvas) {
    canvas.fill(rectangle(canvas.frame()), palette::stroma.lighter(0.62));
    // These leaves come before the bands, which cover any part that reaches into them.
    drawLeafPattern(canvas, {{{232, 74}, 0.34, -112}, {{200, 98}, 0.28, -158}}, 0.14);
    drawBands(canvas);
}

/// The scenes write the time on its dark dial.
void drawStopwatch(Canvas& canvas) {
    // Puts the origin at the dial's centre, 19 below the picture's, to make room for the ring and
    // buttons above.
    const auto dial = canvas.at({0, 19});
    // The wider dark stroke shows 0.9 on each side of the lighter one and so outlines the ring.
    canvas.stroke(circle({0, -80}, 13), palette::steel.darker(0.36), 5.4);
    canvas.stroke(circle({0, -80}, 13), palette::steel.lighter(0.3), 3.6);
    for (const double degrees : {-42.0, 0.0, 42.0}) {
        // Turns about the dial's centre, so one upright button serves for all three places. The
        // middle one is taller and wider.
        const auto rotated = canvas.at({}, 1, degrees);
        const double top = degrees == 0 ? -77 : -70;
        const double half = degrees == 0 ? 11 : 7;
        // The stem runs down to -54, inside the case's radius of 57.5, so the case drawn later
        // hides its foot.
        drawBody(canvas, rectangle({-4, top + 4, 4, -54}), palette::steel);
        drawBody(canvas, roundedRectangle({-half, top, half, top + half}, 2.5), palette::sun);
    }
    drawShadow(canvas, circle({}, 56), 2.5);
    drawBall(canvas, {}, 57.5, palette::brand);
    canvas.fill(circle({}, 52.5), palette::steel.lighter(0.5));
    canvas.fill(circle({}, 51), Paint::radial({0, -20}, 70, {{0, DIAL.lighter(0.1)}, {1, DIAL}}));
    for (int second = 0; second < 60; ++second) {
        // A ray of length 1, turned 6 degrees a second, makes the full circle in 60; its multiples
        // give the two ends of a tick.
        const Vector ray = polar(1, 6 * second);
        const bool isMajor = second % 5 == 0;
        // The height of the ray is 0.21 at 12 degrees from the horizontal and 0.31 at 18, so five
        // ticks are left out on each side and 50 remain.
        if (std::abs(ray.y) < 0.3) continue;  // The digits reach the rim here.
        canvas.stroke(line(ray * (isMajor ? 42 : 45.5), ray * 48), WHITE.withAlpha(isMajor ? 0.9 : 0.5),
                      isMajor ? 1.4 : 0.7);
    }
    canvas.text("min : sec", {0, 25}, {.size = 8.5, .colour = palette::steel, .weight = Weight::medium});
}

/// Small in its picture, whose foot the break puts off the screen.
void drawLogo(Canvas& canvas) {
    const Path plate = roundedRectangle(Box::around({0, -1.5}, {56, 26}), 8);
    canvas.fill(plate, WHITE);
    canvas.stroke(plate, HEADER, 0.6);
    canvas.text("Zuve", {9.5, -1.5}, {.size = 11, .colour = palette::brand, .weight = Weight::extraBold});
    drawBall(canvas, {-19, -5}, 5.2, palette::sun);
    drawAt(canvas, {-15.5, 0}, 0.075, turned(-52, drawLeaf));
}

Pictures labelledButton(const std::string& path, const std::string& pressedPath, Size size, Colour colour,
                        const char* label) {
    // Everything is captured by value, but for the label that means only the pointer, so callers
    // must pass text that lasts, such as a literal.
    return pushButton(path, pressedPath, size, [=](Canvas& canvas, bool pressed) {
        // Only the width follows the picture; the face is 28 high even where the picture is 49.
        const Size face{size.width - 2 * BUTTON_MARGIN, 28};
        drawPillButton(canvas, face, {.colour = colour, .pressed = pressed, .label = label, .labelSize = 14});
    });
}

void drawBackButton(Canvas& canvas, bool pressed) {
    // The word and the arrow are placed from the point that drawPillButton returns, so they keep
    // their place on the face.
    const auto face = canvas.at(drawPillButton(canvas, {78, 21.5}, {.colour = palette::panel, .pressed = pressed}));
    canvas.text("Topics", {6, 0}, {.size = 12});
    // Comes after the word, so that the shift and the smaller scale apply to the icon alone.
    const auto placed = canvas.at({-24, 0}, 0.55);
    drawIcon(canvas, Icon::previous, palette::brand);
}

void drawMailButton(Canvas& canvas, bool pressed) {
    const auto face = canvas.at(drawTileButton(canvas, {34, 28}, {.colour = palette::panel, .pressed = pressed}), 0.9);
    drawIcon(canvas, Icon::mail, palette::brand);
}

}  // namespace

Pictures stageScreenPictures() {
    const Pictures rows{
        {"mode/background1.png", FULL_SCREEN, drawBackground},
        {"mode/RezoZiduRarod.png", {58, 47.25}, drawLogo},
        {"pause/timerBlank.png", {120, 160}, drawStopwatch},
    };
    return joined({
        rows,
        pushButton("mode/backButton.png", "mode/backButtonOver.png", {83, 27}, drawBackButton),
        labelledButton("pause/YES.png", "pause/YESOver.png", {77, 38}, palette::sun, "Yes"),
        labelledButton("pause/NO.png", "pause/NOOver.png", {77, 38}, palette::panel, "No"),
        labelledButton("pause/continue.png", "pause/continuePushed.png", {110, 49}, palette::sun, "Continue"),
        labelledButton("test/done.png", "test/donePushed.png", {78, 38}, palette::sun, "Done"),
        pushButton("test/email.png", "test/emailPushed.png", {40, 38}, drawMailButton),
    });
}

}  // namespace zuve::art
