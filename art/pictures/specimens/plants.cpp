#include "art/kit/chloroplast.h"
#include "art/kit/kingdoms.h"
#include "art/kit/leaf.h"
#include "art/kit/leaf_section.h"
#include "art/kit/thylakoid_zoom.h"
#include "art/pictures/tables.h"

namespace zuve::art {
namespace {

void drawTreeOfLife(Canvas& canvas) {
    drawCrownKingdoms(canvas);
    for (const Kingdom kingdom : {Kingdom::archaea, Kingdom::bacteria, Kingdom::protists}) drawKingdom(canvas, kingdom);
}

}  // namespace

Pictures plantSpecimens() {
    return {
        {"kit/plants/kingdoms", {266, 240}, drawTreeOfLife},
        {"kit/plants/section", LEAF_SECTION_SIZE, drawLeafSection},
        {"kit/plants/leaf", LEAF_SIZE, drawLeaf},
        {"kit/plants/chloroplast", CHLOROPLAST_SIZE, drawChloroplast},
        {"kit/plants/granum", ZOOM_WINDOW, drawGranumCloseUp},
        {"kit/plants/thylakoids", ZOOM_WINDOW, drawThylakoidCloseUp},
        {"kit/plants/membrane", MEMBRANE_CLOSE_UP_SIZE, drawMembraneCloseUp},
    };
}

}  // namespace zuve::art
