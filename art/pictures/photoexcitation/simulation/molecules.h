#pragma once

#include "art/frame/picture.h"

/// The simulation inside the thylakoid membrane.
namespace zuve::art {

Pictures photosystemBuildPictures();
Pictures electronJumpPictures();

}  // namespace zuve::art
