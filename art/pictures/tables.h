#pragma once

#include "art/frame/picture.h"

namespace zuve::art {

/// Every picture that the app loads, a table for each group of scenes.
Pictures shellPictures();
Pictures lightReactionsPictures();
Pictures quizPictures();
Pictures photoexcitationLessonPictures();
Pictures photoexcitationSimulationPictures();

/// The kit's drawings on their own, under "kit/": for contact sheets only, never baked.
Pictures membraneSpecimens();
Pictures plantSpecimens();
Pictures chemistrySpecimens();

}  // namespace zuve::art
