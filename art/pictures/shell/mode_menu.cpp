/*
 * Draws the menu that offers the three ways to take a topic: a ring of arrows, and a medallion
 * button for each way. The MODES table holds all that differs between the buttons, and
 * drawModeButton turns one row into a picture, calling the row's illustrate function on the
 * medallion's face. modeMenuPictures walks the table and makes a resting and a pressed picture
 * from each row.
 */
#include "art/kit/chloroplast.h"
#include "art/kit/controls.h"
#include "art/kit/icons.h"
#include "art/kit/leaf.h"
#include "art/kit/shapes.h"
#include "art/pictures/tables.h"

namespace zuve::art {
namespace {

constexpr double MEDALLION_RADIUS = 42;
constexpr Colour PAPER = Colour::hex(0xFFFDF6);
// Serves for the printed lines, the clipboard's clip and the pencil's band, so a change shows in
// all of them.
constexpr Colour PRINT = Colour::hex(0xB4BFC6);

/// An open textbook, with a leaf on one page and a chloroplast on the other: every topic is taught there.
void drawBook(Canvas& canvas) {
    const auto placed = canvas.at({0, -3}, 0.9);
    drawBody(canvas, roundedRectangle({-52, -21, 52, 28}, 4), palette::acceptor);
    for (const double side : {-1.0, 1.0}) {
        // One page is drawn from the fold at x = 0 out to 46, and a side of -1 flips it to reach
        // -46.
        const auto mirrored = canvas.transformed(Transform::placing({}, {side, 1}));
        Path page;
        page.moveTo({0, -22}).curveTo({12, -31}, {32, -30}, {46, -26}).lineTo({46, 20});
        page.curveTo({32, 16}, {12, 16}, {0, 24}).close();
        // A darker copy beneath, shifted outwards and down, shows as the thickness of the pages.
        drawBody(canvas, page.moved({2, 3}), PAPER.darker(0.08), 0.6);
        canvas.fill(page, Paint::linear({0, 0}, {14, 0}, {{0, PAPER.darker(0.14)}, {1, PAPER}}));
        canvas.stroke(page, PAPER.darker(0.4), 0.7);
        for (const double y : {6.0, 11.0}) canvas.stroke(spline({{8, y + 2}, {23, y - 0.6}, {39, y + 1}}), PRINT, 1.6);
    }
    // Placed after the loop, so that neither picture is mirrored or drawn twice.
    drawAt(canvas, {-24, -11}, 0.125, turned(-22, drawLeaf));
    drawAt(canvas, {24, -13}, 0.125, turned(-8, drawChloroplastCentred));
}

/// A finger taps a chloroplast, where the light reactions and the Calvin cycle alike take place.
void drawExperiment(Canvas& canvas) {
    drawAt(canvas, {-4, -5}, 0.235, turned(-10, drawChloroplastCentred));
    const Vector touch{12, -13};
    drawGlow(canvas, touch, 17);
    drawAt(canvas, touch + c(4, 7), 1.4, drawPointingHand);
}

/// A question paper on a clipboard, two answers ticked, and a pencil.
void drawQuestionPaper(Canvas& canvas) {
    {
        const auto tilted = canvas.at({-5, -3}, 1, -7);
        drawBody(canvas, roundedRectangle({-29, -37, 29, 36}, 5), palette::wood.lighter(0.2));
        drawBody(canvas, roundedRectangle({-24.5, -31, 24.5, 32}, 1.5), PAPER, 0.5);
        drawBody(canvas, roundedRectangle({-11, -41, 11, -28}, 3), PRINT);
        for (const double y : {-17.0, -1.0, 15.0}) {
            canvas.stroke(roundedRectangle(Box::around({-14, y}, {10, 10}), 2), palette::mutedInk, 1);
            canvas.stroke(line({-3, y - 2.5}, {18, y - 2.5}).add(line({-3, y + 2.5}, {11, y + 2.5})), PRINT, 1.8);
            // Of the rows at -17, -1 and 15, only the last is above 0, so its box stays empty.
            if (y > 0) continue;
            const auto box = canvas.at({-12.5, y - 1.5}, 0.62);
            drawIcon(canvas, Icon::tick, palette::right);
        }
    }
    // The pencil is drawn with its point at the origin, so it turns about the point, which rests
    // at (15, 14). The clipboard's tilt ended with its block and does not add to the 36 degrees.
    const auto pencil = canvas.at({15, 14}, 1, 36);
    drawBody(canvas, roundedRectangle({-4.5, -58, 4.5, -46}, 3), palette::proton.lighter(0.35));
    drawBody(canvas, rectangle({-4.5, -48, 4.5, -12}), palette::carotenoid);
    canvas.stroke(line({-1.2, -47}, {-1.2, -13}), WHITE.withAlpha(0.45), 1.8);
    drawBody(canvas, rectangle({-4.5, -51, 4.5, -46}), PRINT);
    drawBody(canvas, polygon({{-4.5, -12}, {4.5, -12}, {0, 0}}), palette::lipid);
    canvas.fill(polygon({{-1.9, -4.5}, {1.9, -4.5}, {0, 0.5}}), palette::ink);
}

struct Mode {
    const char* stem;
    Size size;
    Vector centre;  ///< Where the medallion lies in its picture, so that the three stand evenly round the arrows.
    Colour ground;
    // A plain function pointer, unlike std::function, lets the table of modes be constexpr.
    void (*illustrate)(Canvas&);
    const char* label;
};

constexpr std::array<Mode, 3> MODES{{
    {"mode/learn", {180, 105}, {-25, -6}, palette::oec, drawBook, "Learn"},
    {"mode/interaction", {190, 105}, {-13, -1}, palette::psI, drawExperiment, "Interact"},
    {"mode/test", {155, 120}, {-2, -11}, palette::synthase, drawQuestionPaper, "Test"},
}};

void drawModeButton(Canvas& canvas, const Mode& mode, bool pressed) {
    // Shrinks the medallion and its label together about the medallion's centre: pressed, the
    // radius of 42 comes out as 40.32.
    const auto placed = canvas.at(mode.centre, pressed ? 0.96 : 1);
    {
        const Colour ground = pressed ? palette::sun.lighter(0.3) : mode.ground;
        // The ring and the illustration are placed from the point that drawRoundButton returns,
        // which keeps them on the face. The block ends that shift before the label is placed.
        const auto face = canvas.at(drawRoundButton(canvas, MEDALLION_RADIUS, {.colour = ground}));
        canvas.stroke(circle({}, MEDALLION_RADIUS - 3.5), WHITE.withAlpha(0.8), 1.4);
        mode.illustrate(canvas);
    }
    // The label is 25 high and so spans 24.5 to 49.5, over the medallion's foot at 42. It must be
    // drawn last to lie on top.
    const auto beneath = canvas.at({0, 37});
    drawPillButton(canvas, {96, 25}, {.pressed = pressed, .label = mode.label, .labelSize = 15});
}

/// The order in which a topic is best taken: learn, interact, test, and round again.
void drawRoundOfModes(Canvas& canvas) {
    const auto arrow = [&](const Points& through) { drawArrow(canvas, through, palette::chlorophyllB.darker(0.1), 5); };
    // The arrows run clockwise, from the top to the right, along the foot to the left, and back up
    // to the top. The gaps between them leave room for the medallions.
    arrow({{57, -59}, {75, -46}, {86, -30}, {91, -11}});
    arrow({{42, 62}, {14, 70}, {-14, 70}, {-42, 61}});
    arrow({{-91, -13}, {-85, -31}, {-74, -47}, {-56, -60}});
    canvas.text("Choose\na mode", {0, 27}, {.size = 14, .colour = palette::brand});
}

}  // namespace

Pictures modeMenuPictures() {
    Pictures table{{"mode/arrowRounded.png", {200, 180}, drawRoundOfModes}};
    for (const Mode& mode : MODES) {
        // A std::string is needed here, as two character pointers cannot be joined with +.
        const std::string stem = mode.stem;
        append(table, pushButton(stem + "Base.png", stem + "Down.png", mode.size,
                                 [mode](Canvas& canvas, bool pressed) { drawModeButton(canvas, mode, pressed); }));
    }
    return table;
}

}  // namespace zuve::art
