#pragma once

#include "art/frame/canvas.h"

/// The chloroplast, cut away layer by layer.
namespace zuve::art {

/// The picture of the organelle and the pictures of its parts, which lie over it.
inline constexpr Size CHLOROPLAST_SIZE{299, 189};

enum class ChloroplastPart { outerMembrane, intermembraneSpace, innerMembrane, stroma, lamella, thylakoid, granum };

/// The organelle in its picture, where its parts' pictures lie: its stroma is as large as the stroma's picture allows.
void drawChloroplast(Canvas& canvas);
/// The same organelle alone, centred and filling its picture but for a margin of about 3.
void drawChloroplastCentred(Canvas& canvas);
/// The gold in which a part is lit up.
inline constexpr Colour CHLOROPLAST_GOLD = palette::sun;

/// One part alone, lit up in gold: to be laid over the whole drawing.
void drawChloroplastHighlight(Canvas& canvas, ChloroplastPart part);

}  // namespace zuve::art
