/*
 * Builds the table of membrane specimens in two stages: fixed rows first, then rows added in code
 * for the rotor's frames and the photosystems. The photosystem looks differ in labels, missing
 * cofactors, sockets and highlights, and each look is shown on both photosystems.
 */
#include "art/kit/atp_synthase.h"
#include "art/kit/bilayer.h"
#include "art/kit/carriers.h"
#include "art/kit/chain.h"
#include "art/kit/photosystems.h"
#include "art/pictures/tables.h"

namespace zuve::art {

Pictures membraneSpecimens() {
    const std::string folder = "kit/membrane/";
    Pictures table{
        {folder + "bilayer",
         {300, 90},
         [](Canvas& canvas) {
             drawBilayer(canvas, {.box = {-150, -42, 150, 8}, .fade = 20, .lumenDepth = 36});
         }},
        {folder + "cytochrome b6f", B6F_SIZE, drawCytochromeB6f},
        {folder + "FNR", FNR_SIZE, drawFnr},
        {folder + "ferredoxin", FERREDOXIN_SIZE, drawFerredoxin},
        {folder + "plastocyanin", PLASTOCYANIN_SIZE, drawPlastocyanin},
        {folder + "plastoquinone", PLASTOQUINONE_SIZE, drawPlastoquinone},
        {folder + "plastoquinol", PLASTOQUINONE_SIZE, drawPlastoquinol},
        {folder + "chain", {570, 260}, drawChain},
    };
    // The frame number goes into the path as well as the drawing, so the paths stay distinct, from
    // "rotor 0" upwards.
    for (int frame = 0; frame < ROTOR_FRAMES; ++frame) {
        table.push_back({folder + "rotor " + std::to_string(frame), SYNTHASE_SIZE, atpSynthase(frame)});
    }
    // Captures the table and the folder by reference and adds two rows for each call, so the four
    // calls below add eight.
    const auto addPhotosystems = [&](const char* name, const PhotosystemLook& look) {
        table.push_back({folder + "PSII " + name, PS_TWO_SIZE, psTwo(look)});
        table.push_back({folder + "PSI " + name, PS_ONE_SIZE, psOne(look)});
    };
    addPhotosystems("complete", {.labels = PhotosystemLabels::parts});
    addPhotosystems("without pigments",
                    {.without = {Cofactor::chlorophylls, Cofactor::carotenoids, Cofactor::specialPair}});
    addPhotosystems("sockets", {.without = allCofactors(), .sockets = true});
    addPhotosystems("highlighted", {.highlighted = {Cofactor::specialPair}});
    return table;
}

}  // namespace zuve::art
