/*
 * Gathers the lesson's pictures into one table by appending the list that each topic's function
 * returns; a new list joins the table only through an append of its own.
 */
#include "art/pictures/photoexcitation/lesson/excitation.h"
#include "art/pictures/photoexcitation/lesson/light_and_pigments.h"
#include "art/pictures/photoexcitation/plant_pictures.h"
#include "art/pictures/tables.h"

namespace zuve::art {

Pictures photoexcitationLessonPictures() {
    Pictures table;
    append(table, kingdomPictures());
    append(table, leafPictures());
    append(table, chloroplastPartPictures());
    // Not all paths here are the lesson's: this list also holds the simulation's 43/closeup.png,
    // as the wavelengths' list holds its 48/slider.png.
    append(table, thylakoidPictures());
    append(table, antennaPictures());
    append(table, pigmentExplorerPictures());
    append(table, sunlightPictures());
    append(table, wavelengthPictures());
    append(table, headAndTailPictures());
    append(table, pigmentMoleculePictures());
    append(table, absorptionPictures());
    append(table, excitedElectronPictures());
    append(table, photosystemNotePictures());
    return table;
}

}  // namespace zuve::art
