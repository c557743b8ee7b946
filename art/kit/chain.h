#pragma once

#include "art/frame/canvas.h"

namespace zuve::art {

/// The membrane's middle is at y 0; everything lies within this box.
inline constexpr Box CHAIN_BOUNDS{-285, -128, 285, 104};

/// Non-cyclic electron flow from water to NADPH, and the ATP synthase that its protons drive.
void drawChain(Canvas& canvas);

}  // namespace zuve::art
