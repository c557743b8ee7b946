#pragma once

#include <functional>

#include "art/frame/canvas.h"

namespace zuve::art {

/// Something drawn around the origin, as a value. A function named `drawThing` draws at once; one named `thing` returns
/// the drawing, with its options bound.
using Drawing = std::function<void(Canvas&)>;

inline void drawAt(Canvas& canvas, Vector position, double scale, const Drawing& drawing) {
    const auto placed = canvas.at(position, scale);
    drawing(canvas);
}

inline Drawing moved(Vector by, const Drawing& drawing) {
    return [=](Canvas& canvas) { drawAt(canvas, by, 1, drawing); };
}

inline Drawing scaled(double scale, const Drawing& drawing) {
    return [=](Canvas& canvas) { drawAt(canvas, {}, scale, drawing); };
}

inline Drawing turned(double degrees, const Drawing& drawing) {
    return [=](Canvas& canvas) {
        const auto placed = canvas.at({}, 1, degrees);
        drawing(canvas);
    };
}

}  // namespace zuve::art
