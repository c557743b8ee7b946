#pragma once

#include "art/frame/canvas.h"

namespace zuve::art {

struct AbsorptionChart {
    Size size{420, 250};  ///< With its axes and their titles.
    double lettering = 11;
};

/// The absorption spectra of the pigments over the visible band, with a key, centred on the origin.
void drawAbsorptionChart(Canvas& canvas, const AbsorptionChart& options = {});

}  // namespace zuve::art
