#pragma once

#include "art/frame/picture.h"

namespace zuve::art {

/// An empty place that waits for something to be dragged into it.
void drawSlot(Canvas& canvas, const Box& box);
/// How an option looks once it has been tapped, right or wrong: on a golden ground of the given shape.
Drawing chosen(const Drawing& option, const Path& ground);
/// ATP and ADP named in letters alone, and the free phosphate as Pᵢ, as the topic menu writes them.
void drawLetteredAtp(Canvas& canvas);
void drawLetteredAdpAndPhosphate(Canvas& canvas);

}  // namespace zuve::art
