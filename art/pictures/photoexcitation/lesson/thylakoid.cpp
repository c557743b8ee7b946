#include "art/kit/chloroplast.h"
#include "art/kit/chloroplast_layers.h"
#include "art/kit/shapes.h"
#include "art/kit/thylakoid_zoom.h"
#include "art/pictures/folders.h"
#include "art/pictures/tables.h"

namespace zuve::art {
namespace {

// Three pictures add up to one figure, which is laid out in screen units.
constexpr Vector CHLOROPLAST{180, 68};
constexpr double CHLOROPLAST_SCALE = 0.6;
constexpr Vector LENS{362, 70};
constexpr double LENS_RADIUS = 60;
constexpr double GRANUM_SCALE = 1.6;
constexpr Box STRIP{40, 143, 452, 242};

/// The beam that leads the eye from a detail to its enlargement.
void drawBeam(Canvas& canvas, Vector nearA, Vector farA, Vector nearB, Vector farB) {
    canvas.fill(polygon({nearA, farA, farB, nearB}), palette::sun.withAlpha(0.2));
    canvas.stroke(line(nearA, farA).add(line(nearB, farB)), palette::sun.darker(0.25), 0.8);
}

void drawWholeChloroplast(Canvas& canvas) {
    drawAt(canvas, CHLOROPLAST, CHLOROPLAST_SCALE, drawChloroplast);
    canvas.text("Chloroplast", CHLOROPLAST + c(0, 64), {.size = 11});
}

/// The granum in its lens, as it is shown in the lens.
void drawLens(Canvas& canvas) {
    drawBody(canvas, circle(LENS, LENS_RADIUS), palette::stroma, 0);
    canvas.stroke(circle(LENS, LENS_RADIUS), palette::brand, 1.5);
    drawAt(canvas, LENS, GRANUM_SCALE, granum(FRONT_GRANUM_LOOK));
}

void drawEnlargedGranum(Canvas& canvas) {
    constexpr double RING_RADIUS = 22;
    const Vector detail = CHLOROPLAST + FRONT_GRANA.back().centre * CHLOROPLAST_SCALE;
    drawBeam(canvas, detail + polar(RING_RADIUS, -110), LENS + polar(LENS_RADIUS, -110),
             detail + polar(RING_RADIUS, 103), LENS + polar(LENS_RADIUS, 103));
    canvas.stroke(circle(detail, RING_RADIUS), palette::sun, 2);
    drawLens(canvas);
    canvas.text("Granum", LENS + c(LENS_RADIUS + 5, 0), {.size = 11, .align = Align::left});
}

/// The close-up shows stroma above the membrane and lumen below it, so the detail is the upper membrane of the
/// stack's top thylakoid, which faces the stroma; between two stacked thylakoids two membranes lie pressed together,
/// with lumen on both sides. The beam's tint stays outside the lens, which is drawn again over it, so that the
/// granum shows as it is; its edges cross the lens from the detail.
void drawEnlargedMembrane(Canvas& canvas) {
    const Box detail = Box::around(LENS + (discOfGranum(GRANUM_DISCS - 1) + c(9, -4)) * GRANUM_SCALE, {16, 9});
    const Vector farA{STRIP.centre().x, STRIP.top};
    const Vector farB{STRIP.right - 10, STRIP.top};
    drawBeam(canvas, {detail.left, detail.bottom}, farA, {detail.right, detail.bottom}, farB);
    drawLens(canvas);
    canvas.stroke(line({detail.left, detail.bottom}, farA).add(line({detail.right, detail.bottom}, farB)),
                  palette::sun.darker(0.25), 0.8);
    canvas.stroke(roundedRectangle(detail, 1.5), palette::sun, 1.6);

    const Path frame = roundedRectangle(STRIP, 10);
    canvas.fill(frame, WHITE);
    const Vector closeUp = STRIP.centre() + c(0, 1);
    constexpr double CLOSE_UP_SCALE = 0.9;
    drawAt(canvas, closeUp, CLOSE_UP_SCALE, drawMembraneCloseUp);
    canvas.stroke(frame, palette::brand, 1.5);
    const Box title = Box::around({STRIP.right - 122, STRIP.top}, {126, 16});
    canvas.fill(pill(title), palette::brand);
    canvas.text("Thylakoid membrane", title.centre(), {.size = 11, .colour = WHITE});

    const Vector name = STRIP.centre() + c(-66, 40);
    canvas.text("Pigments", name, {.size = 9});
    drawLeader(canvas, name + c(-16, -6), closeUp + closeUpPigment() * CLOSE_UP_SCALE);
}

Drawing highlight(Photosystem photosystem) {
    return [=](Canvas& canvas) { drawCloseUpHighlight(canvas, photosystem); };
}

}  // namespace

Pictures thylakoidPictures() {
    constexpr Box FIRST_PARTS = Box::around({235, 150}, {501.6, 316.8});
    return {
        pictureAt(LIGHT_REACTIONS_SIMULATION + "34/1.png", FIRST_PARTS, drawWholeChloroplast),
        pictureAt(LIGHT_REACTIONS_SIMULATION + "34/2.png", FIRST_PARTS, drawEnlargedGranum),
        pictureAt(PHOTOEXCITATION_LESSON + "6/partThree.png", Box::around({250, 130}, {477, 253}), drawEnlargedMembrane,
                  0.9),
        {PHOTOEXCITATION_SIMULATION + "43/closeup.png", MEMBRANE_CLOSE_UP_SIZE, drawMembraneCloseUp},
        {PHOTOEXCITATION_LESSON + "6/highlight1.png", MEMBRANE_CLOSE_UP_SIZE, highlight(Photosystem::two)},
        {PHOTOEXCITATION_LESSON + "6/highlight2.png", MEMBRANE_CLOSE_UP_SIZE, highlight(Photosystem::one)},
    };
}

}  // namespace zuve::art
