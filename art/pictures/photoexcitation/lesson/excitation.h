#pragma once

#include "art/frame/picture.h"
#include "art/kit/particles.h"

/// The pictures of the end of the lesson: which light the pigments absorb, and what it does to their electrons.
namespace zuve::art {

// The wavelengths, in nanometres, whose colours stand for the light that the pigments absorb.
inline constexpr double VIOLET_LIGHT = 410;
inline constexpr double BLUE_LIGHT = 460;
inline constexpr double ORANGE_LIGHT = 610;
inline constexpr double RED_LIGHT = 670;

/// The redder the light, the longer its waves are drawn.
Photon photonOf(double nanometres, Vector from, Vector to);

Pictures pigmentMoleculePictures();
Pictures absorptionPictures();
Pictures excitedElectronPictures();
Pictures photosystemNotePictures();

}  // namespace zuve::art
