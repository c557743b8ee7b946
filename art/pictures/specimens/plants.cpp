/*
 * Builds the table of plant specimens, from the kingdoms down through the leaf and chloroplast to
 * the membrane. Ready kit drawings fill most of the fixed rows, while local functions compose the
 * kingdoms and the loose chloroplast pieces. A loop then adds one picture of the chloroplast for
 * each part that can be highlighted.
 */
#include "art/kit/chloroplast.h"
#include "art/kit/chloroplast_layers.h"
#include "art/kit/kingdoms.h"
#include "art/kit/leaf.h"
#include "art/kit/leaf_section.h"
#include "art/kit/thylakoid_zoom.h"
#include "art/pictures/tables.h"

namespace zuve::art {
namespace {

void drawTreeOfLife(Canvas& canvas) {
    drawCrownKingdoms(canvas);
    // Protists and bacteria appear in both loops, because their photosynthetic members are drawn
    // over the kingdom as a whole; archaea appear only in this one.
    for (const Kingdom kingdom : {Kingdom::archaea, Kingdom::bacteria, Kingdom::protists}) drawKingdom(canvas, kingdom);
    for (const Kingdom kingdom : {Kingdom::plants, Kingdom::protists, Kingdom::bacteria}) {
        drawPhotosyntheticKingdom(canvas, kingdom);
    }
}

// The part is captured by value because the returned drawing runs after this call has ended. The
// highlight must follow the chloroplast, which would otherwise cover it.
Drawing lit(ChloroplastPart part) {
    return [part](Canvas& canvas) {
        drawChloroplast(canvas);
        drawChloroplastHighlight(canvas, part);
    };
}

/// What the simulation assembles.
void drawPieces(Canvas& canvas) {
    drawAt(canvas, {-200, 0}, 1, [](Canvas& on) { drawEnvelopeLayer(on, OUTER_MEMBRANE_LAYER); });
    drawAt(canvas, {-205, -10}, 0.9, [](Canvas& on) { drawStroma(on, palette::stroma); });
    drawAt(canvas, {70, -12}, 1, [](Canvas& on) { drawEnvelopeLayer(on, INNER_MEMBRANE_LAYER); });
    drawAt(canvas, {270, 20}, 1, granum(FRONT_GRANUM_LOOK));
    drawAt(canvas, {270, -40}, 1, [](Canvas& on) { drawThylakoid(on, FRONT_GRANUM_LOOK); });
    // The shifted origin lasts as long as this object does, so it needs a name even though nothing
    // reads it. Both lamellae are then placed from {90, -12}.
    const auto within = canvas.at({90, -12});
    for (const Lamellae piece : {Lamellae::shortPiece, Lamellae::longPiece}) drawLamellae(canvas, piece);
}

}  // namespace

Pictures plantSpecimens() {
    using enum ChloroplastPart;
    const std::string folder = "kit/plants/";
    Pictures table{
        {folder + "kingdoms", {266, 240}, drawTreeOfLife},
        {folder + "section", LEAF_SECTION_SIZE, drawLeafSection},
        {folder + "leaf", LEAF_SIZE, drawLeaf},
        {folder + "chloroplast", CHLOROPLAST_SIZE, drawChloroplast},
        {folder + "granum", ZOOM_WINDOW, drawGranumCloseUp},
        {folder + "thylakoids", ZOOM_WINDOW, drawThylakoidCloseUp},
        {folder + "membrane", MEMBRANE_CLOSE_UP_SIZE, drawMembraneCloseUp},
        {folder + "pieces", {700, 190}, drawPieces},
    };
    // Inside this function the enumerators hide outer names, so granum here is the chloroplast
    // part and not the function that drawPieces calls.
    const std::vector<std::pair<const char*, ChloroplastPart>> parts{{"outer membrane", outerMembrane},
                                                                     {"intermembrane space", intermembraneSpace},
                                                                     {"inner membrane", innerMembrane},
                                                                     {"stroma", stroma},
                                                                     {"lamella", lamella},
                                                                     {"thylakoid", thylakoid},
                                                                     {"granum", granum}};
    for (const auto& [name, part] : parts) table.push_back({folder + "lit " + name, CHLOROPLAST_SIZE, lit(part)});
    return table;
}

}  // namespace zuve::art
