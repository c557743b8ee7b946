#pragma once

#include "art/frame/drawing.h"

namespace zuve::art {

inline constexpr Size SYNTHASE_SIZE{56.25, 129.75};
inline constexpr int ROTOR_FRAMES = 4;
/// The part that lies in the membrane.
inline constexpr Box SYNTHASE_FOOT{-23, 10, 26, 56};

/// The whole enzyme, head up. From frame to frame (0 to 3, and round again) its ring and axle turn.
Drawing atpSynthase(int frame = 0);

}  // namespace zuve::art
