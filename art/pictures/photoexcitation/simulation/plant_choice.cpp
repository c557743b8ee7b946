#include "art/kit/kingdoms.h"
#include "art/kit/leaf.h"
#include "art/pictures/photoexcitation/plant_pictures.h"

namespace zuve::art {

Pictures plantChoicePictures() {
    return {
        {"photoexcitation/interact/40/photosyntgroup.png", {266, 253}, drawCrownKingdoms},
        {"photoexcitation/interact/40/leaf.png", LEAF_SIZE, drawLeaf, 1.4},
    };
}

}  // namespace zuve::art
