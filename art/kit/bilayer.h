#pragma once

#include "art/frame/canvas.h"

namespace zuve::art {

struct Bilayer {
    Box box;                ///< From the tops of the upper heads to the bottoms of the lower ones.
    double fade = 0;        ///< The length over which each end melts away.
    double lumenDepth = 0;  ///< How far the lumen's tinted ground reaches below it.
    double lumenFade = 16;  ///< The length over which that ground melts into the white below it.
    /// Of the lipids' heads, for a membrane made thicker than its lipids' size would give: its tails are longer.
    double headRadius = 0;
};

/// The size of the lipids' heads in a membrane of this thickness.
double headRadiusFor(double thickness);

/// How far below the middle of a picture that fills the screen the lumen's ground may reach: it melts away above the
/// caption panel.
inline constexpr double LUMEN_FLOOR = 110;

/// Two sheets of lipids, tails inwards. The lipids' size follows the thickness.
void drawBilayer(Canvas& canvas, const Bilayer& bilayer);

/// A membrane that bends, as round the rim of a thylakoid. A pair of lipids stands at each point of its midline.
void drawBentBilayer(Canvas& canvas, const Points& midline, double thickness);

/// The lettering that names the stroma and the lumen.
void drawRegionName(Canvas& canvas, std::string_view name, Vector position, double size = 12);

}  // namespace zuve::art
