#pragma once

#include "art/frame/canvas.h"

/// The zoom from the chloroplast to a granum, to its thylakoids, to their membrane.
namespace zuve::art {

/// The first two stages fill the same framed window, so that one can fade into the other.
inline constexpr Size ZOOM_WINDOW{316, 236};
inline constexpr Size MEMBRANE_CLOSE_UP_SIZE{449, 100};

void drawGranumCloseUp(Canvas& canvas);
/// The rims of stacked thylakoids in section: lumen, lipids and proteins.
void drawThylakoidCloseUp(Canvas& canvas);
/// A stretch of the membrane with its four great protein complexes, named.
void drawMembraneCloseUp(Canvas& canvas);
/// The same, with its bilayer and lumen running this wide about the middle.
void drawMembraneCloseUpOfWidth(Canvas& canvas, double membraneWidth);
/// In the membrane's close-up, a chlorophyll of photosystem II's antenna, for a name to point at.
Vector closeUpPigment();

enum class Photosystem { two, one };

/// To be laid over the membrane's close-up: lights up the pigments of one photosystem.
void drawCloseUpHighlight(Canvas& canvas, Photosystem photosystem);

}  // namespace zuve::art
