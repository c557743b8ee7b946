#pragma once

#include "art/frame/picture.h"

/// The pictures of the middle of the lesson: from the photosystems, through light, to the chlorophyll molecule.
namespace zuve::art {

Pictures antennaPictures();
Pictures pigmentExplorerPictures();
Pictures sunlightPictures();
Pictures wavelengthPictures();
Pictures headAndTailPictures();

}  // namespace zuve::art
