#pragma once

#include "art/frame/picture.h"

/// The pictures of the end of the lesson: which light the pigments absorb, and what it does to their electrons.
namespace zuve::art {

// The wavelengths, in nanometres, whose colours stand for the light that the chlorophylls absorb.
inline constexpr double BLUE_LIGHT = 460;
inline constexpr double ORANGE_LIGHT = 610;
inline constexpr double RED_LIGHT = 670;

Pictures pigmentMoleculePictures();
Pictures absorptionPictures();
Pictures excitedElectronPictures();

}  // namespace zuve::art
