#pragma once

#include "art/frame/canvas.h"

/// What the menus' backgrounds share.
namespace zuve::art {

struct Sprig {
    Vector centre;
    double scale;
    double degrees;
};

void drawFoliage(Canvas& canvas, const std::vector<Sprig>& sprigs, double opacity);
/// Fades a background's sides into the white that the widest screens show beyond it.
void meltSides(Canvas& canvas);

}  // namespace zuve::art
