#include "art/kit/leaf.h"

#include "art/kit/formulas.h"
#include "art/kit/leaf_section.h"
#include "art/kit/particles.h"
#include "art/kit/shapes.h"
#include "art/pictures/folders.h"
#include "art/pictures/tables.h"

namespace zuve::art {
namespace {

/// Where the sun stands in the sky's picture: at the start of the ray.
constexpr Vector SUN{-32, -74};

/// It melts into the page on every side, so that no screen shows an edge.
void drawSky(Canvas& canvas) {
    drawGlow(canvas, {-5, -42}, 136, palette::oec.withAlpha(0.75));
    drawGlow(canvas, SUN, 80, palette::sun.lighter(0.6));
    drawSun(canvas, SUN, 36);
    canvas.text("Light energy", SUN + c(0, 50), {.size = 12});
}

void drawRay(Canvas& canvas) {
    drawPhoton(canvas, {.from = {-92, 0}, .to = {112, 0}, .wavelength = 20, .amplitude = 6.5, .width = 3});
}

void drawSugar(Canvas& canvas) {
    drawBody(canvas, roundedRectangle(canvas.frame().grown(-1.5), 14), palette::panel.lighter(0.6), 1.5);
    drawAt(canvas, {0, -20}, 1, g3pFormula(17.5));
    canvas.text("G3P, a sugar\nphosphate", {0, 31}, {.size = 14.5});
}

}  // namespace

Pictures leafPictures() {
    const std::string folder = PHOTOEXCITATION_SIMULATION + "41/";
    return {
        {folder + "bkg.png", {380, 360}, drawSky},
        {folder + "ray.png", {242, 23}, drawRay},
        // A little smaller than its picture, so that the stalk clears the caption when the lesson stands the leaf up.
        {folder + "leaf.png", LEAF_SIZE, moved({3, -2}, scaled(0.94, drawLeaf))},
        {folder + "G3P.png", {172, 107}, drawSugar},
        {folder + "section.png", LEAF_SECTION_SIZE, drawLeafSection},
        {folder + "sectionToTap.png", LEAF_SECTION_SIZE, drawLeafSectionWithChloroplastEnlarged},
        {PHOTOEXCITATION_LESSON + "2/chloroplast highlight.png", LEAF_SECTION_SIZE, drawLeafSectionHighlight},
    };
}

}  // namespace zuve::art
