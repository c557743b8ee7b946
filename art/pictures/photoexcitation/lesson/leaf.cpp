#include "art/kit/leaf.h"

#include "art/kit/formulas.h"
#include "art/kit/leaf_section.h"
#include "art/kit/shapes.h"
#include "art/pictures/photoexcitation/plant_pictures.h"

namespace zuve::art {
namespace {

void drawSugar(Canvas& canvas) {
    drawBody(canvas, roundedRectangle(canvas.frame().grown(-1.5), 14), palette::panel.lighter(0.6), 1.5);
    {
        const auto placed = canvas.at({0, -11});
        drawG3PFormula(canvas, {.bond = 22.7});
    }
    canvas.text("G3P, a sugar", {0, 40}, {.size = 18});
}

}  // namespace

Pictures leafPictures() {
    const std::string folder = "photoexcitation/interact/41/";
    return {
        {folder + "leaf.png", LEAF_SIZE, drawLeaf},
        {folder + "G3P.png", {172, 107}, drawSugar},
        {folder + "section.png", LEAF_SECTION_SIZE, drawLeafSection},
        {"img/Dorovadoz Uzavu/2/chloroplast highlight.png", LEAF_SECTION_SIZE, drawLeafSectionHighlight},
    };
}

}  // namespace zuve::art
