#include "art/kit/formulas.h"
#include "art/kit/shapes.h"
#include "art/pictures/photoexcitation/lesson/light_and_pigments.h"

namespace zuve::art {
namespace {

constexpr Size TALL_PICTURE{257, 500};
constexpr Size WINDOW{180, 180};
constexpr double WINDOW_CORNER = 12;

/// The three pigments stand equally tall, so that one height of the overview is one height of each.
void drawUprightChlorophyll(Canvas& canvas, Chlorophyll kind, double height, bool lettered) {
    const double bond = height / CHLOROPHYLL_BOUNDS.height();
    const auto centred = canvas.at(CHLOROPHYLL_BOUNDS.centre() * -bond);
    drawChlorophyllFormula(canvas, {.kind = kind, .bond = bond, .lettered = lettered});
}

void drawUprightCarotene(Canvas& canvas, double height) {
    const auto upright = canvas.at({}, 1, 90);
    drawCaroteneFormula(canvas, {.bond = height / CAROTENE_BONDS.width});
}

/// Each pigment stands in the stretch of the picture in which a touch chooses it.
void drawOverview(Canvas& canvas) {
    constexpr double HEIGHT = 212;
    constexpr double NAMES_Y = 122;
    for (const auto& [kind, x] : {std::pair{Chlorophyll::a, -92.0}, {Chlorophyll::b, 2.0}}) {
        canvas.text(kind == Chlorophyll::a ? "Chlorophyll <i>a</i>" : "Chlorophyll <i>b</i>", {x, NAMES_Y},
                    {.size = 11});
        const auto placed = canvas.at({x, 5});
        drawUprightChlorophyll(canvas, kind, HEIGHT, false);
    }
    const auto placed = canvas.at({93, 0});
    canvas.text("Carotenoid", {0, NAMES_Y}, {.size = 11});
    const auto lowered = canvas.at({0, 5});
    drawUprightCarotene(canvas, HEIGHT);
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
    const std::string folder = "img/Dorovadoz Uzavu/11/";
    constexpr double HEIGHT = 480;
    return {
        {folder + "pigments.png", {257, 262}, drawOverview},
        {folder + "zoomWindowEleven.png", {193, 194}, drawWindow},
        {folder + "zoomWindowElevenMask.png", WINDOW, [](Canvas& canvas) { canvas.fill(windowOutline(), WHITE); }},
        // The pigment questions of the test show these three as well.
        {folder + "bigCarotenoid.png", TALL_PICTURE, [](Canvas& canvas) { drawUprightCarotene(canvas, HEIGHT); }},
        {folder + "cha.png", TALL_PICTURE,
         [](Canvas& canvas) { drawUprightChlorophyll(canvas, Chlorophyll::a, HEIGHT, true); }},
        {folder + "chb.png", TALL_PICTURE,
         [](Canvas& canvas) {
             const auto behindTheWindow = canvas.at({-30, 0});
             drawUprightChlorophyll(canvas, Chlorophyll::b, HEIGHT, true);
         }},
    };
}

}  // namespace zuve::art
