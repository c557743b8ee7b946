#include "art/pictures/photoexcitation/plant_pictures.h"
#include "art/pictures/tables.h"

namespace zuve::art {

Pictures photoexcitationSimulationPictures() {
    Pictures table;
    append(table, plantChoicePictures());
    append(table, chloroplastBuildPictures());
    return table;
}

}  // namespace zuve::art
