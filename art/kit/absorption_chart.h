#pragma once

#include <vector>

#include "art/frame/canvas.h"

namespace zuve::art {

enum class Absorber { chlorophyllA, chlorophyllB, carotenoids };

struct AbsorptionChart {
    Size size{420, 250};  ///< With its axes and their titles.
    std::vector<Absorber> pigments{Absorber::chlorophyllA, Absorber::chlorophyllB, Absorber::carotenoids};
    double lettering = 11;
};

/// The absorption spectra of the pigments over the visible band, with a key, centred on the origin.
void drawAbsorptionChart(Canvas& canvas, const AbsorptionChart& options = {});

}  // namespace zuve::art
