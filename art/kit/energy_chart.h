#pragma once

#include "art/frame/canvas.h"

namespace zuve::art {

/// The energy of a photon against its wavelength, on even scales of both, beside a wave of each colour. It fills
/// `spectrum::ENERGY_CHART`, and its curve is the track along which the lesson's handle runs.
void drawEnergyChart(Canvas& canvas);

}  // namespace zuve::art
