#include "art/pictures/photoexcitation/plant_pictures.h"
#include "art/pictures/tables.h"

namespace zuve::art {

Pictures photoexcitationLessonPictures() {
    Pictures table;
    append(table, kingdomPictures());
    append(table, leafPictures());
    append(table, chloroplastPartPictures());
    return table;
}

}  // namespace zuve::art
