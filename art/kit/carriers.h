#pragma once

#include "art/frame/drawing.h"

/// The links of the electron transport chain besides the photosystems, each around the origin and within its size.
namespace zuve::art {

inline constexpr Size B6F_SIZE{292.5, 243.25};
inline constexpr Size FNR_SIZE{164, 244};
inline constexpr Size FERREDOXIN_SIZE{131.25, 80.25};
inline constexpr Size PLASTOCYANIN_SIZE{67, 66.25};
inline constexpr Size PLASTOQUINONE_SIZE{28, 28};

void drawCytochromeB6f(Canvas& canvas);
/// With shallower lumen domains, for a picture that gathers protons close beneath them.
void drawCompactB6f(Canvas& canvas);
void drawFnr(Canvas& canvas);
/// The same, for a picture shown so small that its name must be larger on it to be read.
Drawing fnr(double nameSize);
/// With a shallower lower domain, for a membrane whose heads lie higher under it.
void drawSeatedFnr(Canvas& canvas);
/// The same, named in letters of the given size.
Drawing seatedFnr(double nameSize);
/// The seated shape named on its lower domain beside the flavin, so that electrons passing down into the flavin leave
/// the name clear.
void drawSeatedFnrNamedBesideFlavin(Canvas& canvas);
void drawFerredoxin(Canvas& canvas);
/// The same, named in larger letters, for a picture that is mostly shown small.
Drawing ferredoxin(double nameSize);
void drawPlastocyanin(Canvas& canvas);
void drawPlastoquinone(Canvas& canvas);
void drawPlastoquinol(Canvas& canvas);

/// For pictures that name them elsewhere.
void drawUnnamedB6f(Canvas& canvas);
void drawUnnamedPlastocyanin(Canvas& canvas);

}  // namespace zuve::art
