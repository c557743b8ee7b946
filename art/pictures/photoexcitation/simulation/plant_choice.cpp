/*
 * Pairs each of two picture files with its size and the function that draws it, handing both back
 * as one table.
 */
#include "art/kit/kingdoms.h"
#include "art/kit/leaf.h"
#include "art/pictures/folders.h"
#include "art/pictures/tables.h"

namespace zuve::art {

Pictures plantChoicePictures() {
    return {
        {PHOTOEXCITATION_SIMULATION + "40/photosyntgroup.png", {266, 253}, drawCrownKingdoms},
        {PHOTOEXCITATION_SIMULATION + "40/leaf.png", LEAF_SIZE, drawLeaf, 1.4},
    };
}

}  // namespace zuve::art
