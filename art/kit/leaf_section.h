#pragma once

#include "art/frame/canvas.h"

namespace zuve::art {

inline constexpr Size LEAF_SECTION_SIZE{150, 225};

/// A slice through a leaf, upper side on top, with the tissues named down its right-hand side.
void drawLeafSection(Canvas& canvas);
/// The same, with the chloroplast that is named ringed and shown enlarged beside the cells, over its name.
void drawLeafSectionWithChloroplastEnlarged(Canvas& canvas);
/// To be laid over the section: it pales the tissues and lights up their chloroplasts.
void drawLeafSectionHighlight(Canvas& canvas);

}  // namespace zuve::art
