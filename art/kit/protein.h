#pragma once

#include "art/frame/canvas.h"

/// The finish that all proteins share.
namespace zuve::art {

/// A gently lumpy outline within the box. `squareness` runs from 2, an ellipse, to about 5.
Path subunitOutline(const Box& box, int seed, double squareness = 3);
/// A softly rounded mass.
void drawSubunit(Canvas& canvas, const Path& outline, Colour colour);
/// A row of faint alpha helices that cross the box from top to bottom, as they cross the membrane.
void drawHelices(Canvas& canvas, const Box& box, int count, Colour protein);

}  // namespace zuve::art
