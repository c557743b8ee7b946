#pragma once

#include "engine/geometry.h"

namespace zuve {

inline constexpr Size CONTENT_AREA{480, 320};
inline constexpr int FRAMES_PER_SECOND = 60;
inline constexpr double FRAME_TIME = 1000.0 / FRAMES_PER_SECOND;

/// Letterbox scaling: the whole content area is shown, as large as fits, in the middle of the screen.
struct Viewport {
    Size pixels;

    /// Screen pixels to a content unit.
    constexpr double scale() const {
        return std::min(pixels.width / CONTENT_AREA.width, pixels.height / CONTENT_AREA.height);
    }
    /// The screen's edges in content units.
    constexpr Box visibleArea() const {
        return Box::around({CONTENT_AREA.width / 2, CONTENT_AREA.height / 2},
                           {pixels.width / scale(), pixels.height / scale()});
    }
    constexpr Transform toPixels() const { return {{scale(), 0}, {0, scale()}, visibleArea().corners()[0] * -scale()}; }
};

}  // namespace zuve
