/*
 * Gathers the separate picture tables into two lists, one for the app and one for the kit's
 * specimens. The work is only joining: each function called here builds its own table.
 */
#include "art/pictures/tables.h"

namespace zuve::art {

// A new table must be called here as well as declared in the header, or its pictures never reach
// this list.
Pictures appPictures() {
    return joined({
        chromePictures(),
        answerPictures(),
        topicMenuPictures(),
        modeMenuPictures(),
        stageScreenPictures(),
        kingdomPictures(),
        leafPictures(),
        chloroplastPartPictures(),
        thylakoidPictures(),
        antennaPictures(),
        pigmentExplorerPictures(),
        sunlightPictures(),
        wavelengthPictures(),
        headAndTailPictures(),
        pigmentMoleculePictures(),
        absorptionPictures(),
        excitedElectronPictures(),
        photosystemNotePictures(),
        plantChoicePictures(),
        chloroplastBuildPictures(),
        photosystemBuildPictures(),
        electronJumpPictures(),
        graphPictures(),
        lightPictures(),
        movingPartPictures(),
        photosystemPictures(),
        panoramaPictures(),
        openingZoomPictures(),
        chloroplastQuestionPictures(),
        photosystemQuestionPictures(),
        photosystemPartPictures(),
        carrierQuestionPictures(),
        countingQuestionPictures(),
        productQuestionPictures(),
    });
}

// Kept apart from the app's list, so a specimen added to one of these tables does not become
// something the app loads.
Pictures kitSpecimens() {
    return joined({styleSpecimens(), membraneSpecimens(), particleSpecimens(), chemistrySpecimens(), plantSpecimens(),
                   chartSpecimens()});
}

}  // namespace zuve::art
