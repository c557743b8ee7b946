/*
 * Draws a chlorophyll molecule anchored in a membrane by its tail, and enlarged panels of its head
 * and its tail. The table at the end pairs each file name with an extent and a drawing. The main
 * picture has its own coordinates and so passes a box, while the others give only a size and draw
 * around a centred origin. Both panels start from the same frame and finish with the minus form of
 * the zoom button.
 */
#include "art/kit/bilayer.h"
#include "art/kit/controls.h"
#include "art/kit/formulas.h"
#include "art/kit/labels.h"
#include "art/kit/shapes.h"
#include "art/pictures/folders.h"
#include "art/pictures/tables.h"

namespace zuve::art {
namespace {

constexpr Lettering TITLE{.size = 13, .align = Align::left};
constexpr Lettering NOTE = noteLettering(10, Align::left);

Drawing zoomButton(bool enlarges) {
    return [enlarges](Canvas& canvas) {
        // The lens reaches 6 to the upper left and its handle 9 to the lower right, so the origin
        // moves back by half the difference, 1.5, to centre the whole glass on the face.
        const auto onFace = canvas.at(drawRoundButton(canvas, 17 - BUTTON_MARGIN) - c(1.5, 1.5));
        canvas.stroke(circle({}, 6), WHITE, 1.7);
        canvas.stroke(line({4.8, 4.8}, {9, 9}), WHITE, 2.6);
        canvas.stroke(line({-3, 0}, {3, 0}), WHITE, 1.5);
        if (enlarges) canvas.stroke(line({0, -3}, {0, 3}), WHITE, 1.5);
    };
}

// The ends point right, towards the molecule, and the tick at `buttonY` points left; it need not
// be at mid-height: the tail's bracket runs from 113 to 252 with its tick at 160.
void drawBracket(Canvas& canvas, double top, double bottom, double buttonY) {
    constexpr double X = 172;
    canvas.stroke(
        polyline({{X + 5, top}, {X, top}, {X, bottom}, {X + 5, bottom}}).add(line({X, buttonY}, {X - 12, buttonY})),
        palette::ink, 1.1);
}

void drawAnchoredMolecule(Canvas& canvas) {
    constexpr Vector MAGNESIUM{266, 48};
    constexpr double BOND = 10.4;
    {
        // The inner scope confines the two fades below to the lipids; the molecule and lettering
        // are drawn after it, at full strength.
        const auto membrane = canvas.layer();
        // The tail is about as long as one lipid, so only the upper sheet of the bilayer shows.
        for (const auto& [left, right] : {std::pair{181.0, 229.0}, {263.0, 480.0}}) {
            drawBilayer(canvas, {.box = {left, 118, right, 390}});
        }
        canvas.keep(Paint::linear({420, 0}, {464, 0}, {{0, BLACK}, {1, CLEAR}}));
        // The bilayer's middle is at (118 + 390) / 2 = 254, so this fade finishes at 255, just as
        // the lower sheet would begin.
        canvas.keep(Paint::linear({0, 240}, {0, 255}, {{0, BLACK}, {1, CLEAR}}));
    }
    drawAt(canvas, MAGNESIUM, 1, chlorophyllFormula({.bond = BOND, .lettered = false}));
    drawBracket(canvas, 7, 108, 40);
    drawBracket(canvas, 113, 252, 160);
    canvas.text("Head", {124, 40}, {.size = 13, .align = Align::right});
    canvas.text("Tail", {124, 160}, {.size = 13, .align = Align::right});

    canvas.text("Porphyrin ring", {332, 38}, TITLE);
    canvas.text("absorbs light", {332, 53}, NOTE);
    // The ring's radius is counted in bonds, so the leader still meets its edge if BOND changes.
    drawLeader(canvas, {327, 39}, MAGNESIUM + c(CHLOROPHYLL_RING_RADIUS * BOND, 0));
    canvas.text("Membrane lipids", {372, 108}, NOTE);

    const Box card{292, 196, 444, 234};
    canvas.fill(roundedRectangle(card, 7), WHITE.withAlpha(0.94));
    canvas.text("Hydrocarbon chain", {card.left + 8, card.top + 12}, TITLE);
    canvas.text("anchors it among the lipids", {card.left + 8, card.top + 27}, NOTE);
    drawLeader(canvas, {card.left + 3, card.top + 12}, {248, 207});
}

void drawPanel(Canvas& canvas) {
    // Half of the 2.2 stroke falls outside the path, so an inset of 1.5 keeps the whole border in
    // the picture.
    const Path panel = roundedRectangle(canvas.frame().grown(-1.5), 12);
    canvas.fill(panel, WHITE);
    canvas.stroke(panel, palette::brand, 2.2);
}

void drawEnlargedHead(Canvas& canvas) {
    constexpr Vector MAGNESIUM{-12, -32};
    constexpr double BOND = 21;
    drawPanel(canvas);
    drawAt(canvas, MAGNESIUM, 1, chlorophyllFormula({.bond = BOND, .withTail = false}));
    canvas.text("Magnesium", {58, -32}, NOTE);
    canvas.stroke(line({55, -32}, MAGNESIUM + c(0.65 * BOND, 0)), palette::mutedInk, 0.7, {1.5, 1.8});
    canvas.text("to the tail", {-53, 114}, noteLettering(NOTE.size));
    canvas.text("Head", {48, 92}, TITLE);
    canvas.text("porphyrin ring", {48, 107}, NOTE);
    drawAt(canvas, {103, -103}, 1, zoomButton(false));
}

void drawEnlargedTail(Canvas& canvas) {
    drawPanel(canvas);
    drawAt(canvas, {0, -22}, 1, phytolTailFormula(23));
    canvas.text("to the head", {-204, 14}, NOTE);
    canvas.text("Tail", {-68, 16}, TITLE);
    canvas.text("phytol: 20 carbon atoms, one at each corner and end", {-68, 31}, NOTE);
    // Over the lesson's own tail button, which takes the touch.
    drawAt(canvas, {-95, 19}, 1, zoomButton(false));
}

}  // namespace

Pictures headAndTailPictures() {
    const std::string folder = PHOTOEXCITATION_LESSON + "16/";
    return {pictureAt(folder + "content.png", Box::around({240, 130}, {452, 269}), drawAnchoredMolecule),
            {folder + "zoomInButton.png", {34, 34}, zoomButton(true)},
            {folder + "zoom1.png", {253, 253}, drawEnlargedHead},
            {folder + "zoom2.png", {435, 96}, drawEnlargedTail}};
}

}  // namespace zuve::art
