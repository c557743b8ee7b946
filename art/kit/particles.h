#pragma once

#include "art/frame/drawing.h"

/// Light, particles and small molecules, each around the origin.
namespace zuve::art {

void drawElectron(Canvas& canvas);
void drawProton(Canvas& canvas);
void drawHydrogen(Canvas& canvas);
void drawOxygen(Canvas& canvas);
/// 46 by 34.
void drawWater(Canvas& canvas);
/// 48 by 27.
void drawDioxygen(Canvas& canvas);
/// "++", 21 by 14: what a reaction centre is left with when a pair of electrons has gone.
void drawChargeMark(Canvas& canvas);

/// Excitation energy, 60 across. Its middle is translucent, so that the pigment under it still shows.
void drawEnergyBurst(Canvas& canvas);
/// The same energy, 16 across: too small for a soft glow, so it is solid.
void drawSpark(Canvas& canvas);
/// The radius includes the rays.
void drawSun(Canvas& canvas, Vector centre, double radius);

struct Photon {
    Vector from;
    Vector to;  ///< The arrow's tip.
    Colour colour = palette::sun.darker(0.06);
    double wavelength = 13;
    double amplitude = 4.5;
    double width = 2;
};
/// Light of one wavelength. The redder it is, the longer its waves are drawn.
Photon photonOf(double nanometres, Vector from, Vector to);
void drawPhoton(Canvas& canvas, const Photon& photon);

void drawPhosphate(Canvas& canvas);
/// 63 by 26, with its two phosphates pointing right.
void drawAdp(Canvas& canvas);
/// 75 by 26.
void drawAtp(Canvas& canvas);
/// 84 by 26, pale until it is reduced.
void drawNadp(Canvas& canvas);
void drawNadph(Canvas& canvas);

}  // namespace zuve::art
