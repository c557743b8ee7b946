#pragma once

#include "art/frame/canvas.h"

/// The tree of life: a named card of organisms for each kingdom. All are drawn in place around the tree's centre,
/// within 132 of it sideways, 117 above and 108 below.
namespace zuve::art {

enum class Kingdom { plants, fungi, animals, protists, archaea, bacteria };

/// The kingdom's card, with the bough that carries it.
void drawKingdom(Canvas& canvas, Kingdom kingdom);
/// The three at the top: plants, fungi and animals.
void drawCrownKingdoms(Canvas& canvas);
/// The card alone, in green and with a sun on it: some of its members photosynthesise.
void drawPhotosyntheticKingdom(Canvas& canvas, Kingdom kingdom);

}  // namespace zuve::art
