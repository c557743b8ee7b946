#pragma once

#include "art/frame/canvas.h"

/// The chloroplast, cut away layer by layer.
namespace zuve::art {

/// The organelle fills this, but for a margin of about 3.
inline constexpr Size CHLOROPLAST_SIZE{299, 189};

enum class ChloroplastPart { outerMembrane, intermembraneSpace, innerMembrane, stroma, lamella, thylakoid, granum };

void drawChloroplast(Canvas& canvas);
/// One part alone, lit up in gold: to be laid over the whole drawing.
void drawChloroplastHighlight(Canvas& canvas, ChloroplastPart part);

}  // namespace zuve::art
