#pragma once

#include "art/frame/picture.h"

/// The topic's way in: from the kingdoms, through the leaf and the chloroplast, to the thylakoid membrane.
namespace zuve::art {

// The lesson's, which the simulation and the test show too.
Pictures kingdomPictures();
Pictures leafPictures();
Pictures chloroplastPartPictures();
Pictures thylakoidPictures();

// The simulation's own.
Pictures plantChoicePictures();
Pictures chloroplastBuildPictures();

}  // namespace zuve::art
