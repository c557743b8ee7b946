/*
 * Builds one table from four groups of pictures, each made by its own function; a new group must
 * be appended here to join it.
 */
#include "art/pictures/photoexcitation/plant_pictures.h"
#include "art/pictures/photoexcitation/simulation/molecules.h"
#include "art/pictures/tables.h"

namespace zuve::art {

Pictures photoexcitationSimulationPictures() {
    Pictures table;
    append(table, plantChoicePictures());
    append(table, chloroplastBuildPictures());
    append(table, photosystemBuildPictures());
    append(table, electronJumpPictures());
    return table;
}

}  // namespace zuve::art
