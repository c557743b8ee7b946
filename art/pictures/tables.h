#pragma once

#include "art/frame/picture.h"

/// Each file in the folders below this one gives one table of pictures.
namespace zuve::art {

/// Every picture that the app loads.
Pictures appPictures();
/// The kit's drawings on their own, under "kit/": for contact sheets only, never baked.
Pictures kitSpecimens();

// shell/
Pictures chromePictures();
Pictures answerPictures();
Pictures topicMenuPictures();
Pictures modeMenuPictures();
Pictures stageScreenPictures();

// photoexcitation/lesson/: the simulation and the test show some of these too
Pictures kingdomPictures();
Pictures leafPictures();
Pictures chloroplastPartPictures();
Pictures thylakoidPictures();
Pictures antennaPictures();
Pictures pigmentExplorerPictures();
Pictures sunlightPictures();
Pictures wavelengthPictures();
Pictures headAndTailPictures();
Pictures pigmentMoleculePictures();
Pictures absorptionPictures();
Pictures excitedElectronPictures();
Pictures photosystemNotePictures();

// photoexcitation/simulation/
Pictures plantChoicePictures();
Pictures chloroplastBuildPictures();
Pictures photosystemBuildPictures();
Pictures electronJumpPictures();

// lightreactions/
Pictures graphPictures();
Pictures lightPictures();
Pictures movingPartPictures();
Pictures photosystemPictures();
Pictures panoramaPictures();
Pictures openingZoomPictures();

// quiz/: a question's picture shows what is asked about, and never the answer
Pictures chloroplastQuestionPictures();
Pictures photosystemQuestionPictures();
Pictures photosystemPartPictures();
Pictures carrierQuestionPictures();
Pictures countingQuestionPictures();
Pictures productQuestionPictures();

// specimens/
Pictures styleSpecimens();
Pictures membraneSpecimens();
Pictures particleSpecimens();
Pictures chemistrySpecimens();
Pictures plantSpecimens();
Pictures chartSpecimens();

}  // namespace zuve::art
