#pragma once

#include "art/frame/picture.h"

namespace zuve::art {

/// An empty place that waits for something to be dragged into it.
void drawSlot(Canvas& canvas, const Box& box);
/// How an option looks once it has been tapped, right or wrong: on a golden ground of the given shape.
Drawing chosen(const Drawing& option, const Path& ground);

}  // namespace zuve::art
