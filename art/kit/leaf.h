#pragma once

#include "art/frame/canvas.h"

namespace zuve::art {

inline constexpr Size LEAF_SIZE{307, 125};

/// A toothed, net-veined leaf: stalk on the left, tip on the right.
void drawLeaf(Canvas& canvas);

}  // namespace zuve::art
