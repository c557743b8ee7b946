#pragma once

#include "art/frame/canvas.h"

namespace zuve::art {

/// The absorption spectra of the pigments over the visible band, with a key. The box holds the axes' titles too.
void drawAbsorptionChart(Canvas& canvas, const Box& whole);

}  // namespace zuve::art
