#pragma once

#include "art/frame/picture.h"

namespace zuve::art {

/// From the chloroplast to the thylakoid membrane, in four pictures that fade into one another.
Pictures openingZoomPictures();

}  // namespace zuve::art
