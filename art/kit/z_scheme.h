#pragma once

#include "art/frame/canvas.h"

/// The path of an electron through both photosystems, by redox potential: more negative, and richer in energy, upwards.
namespace zuve::art {

inline constexpr Size Z_SCHEME_SIZE{387.25, 245.25};
inline constexpr Vector Z_SCHEME_P680{-89, 106};
/// At about +0.48 V, below plastocyanin (+0.37 V), which hands it the electron.
inline constexpr Vector Z_SCHEME_P700{44, 56.4};

/// The axis has its numbers but no title, and the places of P680 and P700 are left to their marks.
void drawZScheme(Canvas& canvas);

inline constexpr Size Z_SCHEME_MARK_SIZE{37.5, 37};

/// A reaction centre at rest. Its name stays readable with an electron on the origin.
void drawP680Mark(Canvas& canvas);
void drawP700Mark(Canvas& canvas);

}  // namespace zuve::art
