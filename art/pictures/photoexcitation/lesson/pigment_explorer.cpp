#include "art/kit/formulas.h"
#include "art/kit/shapes.h"
#include "art/pictures/folders.h"
#include "art/pictures/tables.h"

namespace zuve::art {
namespace {

constexpr Size TALL_PICTURE{257, 500};
constexpr Size WINDOW{180, 180};
constexpr double WINDOW_CORNER = 12;

/// The test shows the tall pictures at 0.42, where the group that tells a from b must still read: its letters are
/// drawn larger and marked.
constexpr double SIDE_GROUP_LETTERING = 1.7;

/// The three pigments stand equally tall, so that one height of the overview is one height of each.
Drawing uprightChlorophyll(Chlorophyll kind, double height, bool lettered) {
    const double bond = height / CHLOROPHYLL_BOUNDS.height();
    return moved(CHLOROPHYLL_BOUNDS.centre() * -bond,
                 chlorophyllFormula({.kind = kind,
                                     .bond = bond,
                                     .lettered = lettered,
                                     .sideGroupLettering = lettered ? SIDE_GROUP_LETTERING : 1}));
}

Drawing uprightCarotene(double height) {
    return turned(90, caroteneFormula(height / CAROTENE_BONDS.width));
}

/// Each pigment stands in the stretch of the picture in which a touch chooses it.
void drawOverview(Canvas& canvas) {
    constexpr double HEIGHT = 212;
    constexpr double NAMES_Y = 122;
    for (const auto& [kind, x] : {std::pair{Chlorophyll::a, -92.0}, {Chlorophyll::b, 2.0}}) {
        canvas.text(kind == Chlorophyll::a ? "Chlorophyll a" : "Chlorophyll b", {x, NAMES_Y}, {.size = 11});
        drawAt(canvas, {x, 5}, 1, uprightChlorophyll(kind, HEIGHT, false));
    }
    constexpr double CAROTENE_X = 93;
    canvas.text("Carotenoid", {CAROTENE_X, NAMES_Y}, {.size = 11});
    drawAt(canvas, {CAROTENE_X, 5}, 1, uprightCarotene(HEIGHT));
}

Path windowOutline() {
    return roundedRectangle(Box::around({}, WINDOW), WINDOW_CORNER);
}

void drawWindow(Canvas& canvas) {
    const auto placed = canvas.at({0, -0.5});
    drawBody(canvas, roundedRectangle(Box::around({}, WINDOW).grown(5), WINDOW_CORNER + 5), palette::brand);
    canvas.fill(windowOutline(), WHITE);
}

}  // namespace

Pictures pigmentExplorerPictures() {
    const std::string folder = PHOTOEXCITATION_LESSON + "11/";
    constexpr double HEIGHT = 480;
    constexpr Vector BEHIND_THE_WINDOW{-30, 0};
    return {
        {folder + "pigments.png", {257, 262}, drawOverview},
        {folder + "zoomWindowEleven.png", {193, 194}, drawWindow},
        {folder + "zoomWindowElevenMask.png", WINDOW, mask(windowOutline())},
        // The pigment questions of the test show these three as well.
        {folder + "bigCarotenoid.png", TALL_PICTURE, uprightCarotene(HEIGHT)},
        {folder + "cha.png", TALL_PICTURE, uprightChlorophyll(Chlorophyll::a, HEIGHT, true)},
        {folder + "chb.png", TALL_PICTURE, moved(BEHIND_THE_WINDOW, uprightChlorophyll(Chlorophyll::b, HEIGHT, true))},
    };
}

}  // namespace zuve::art
