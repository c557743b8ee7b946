#pragma once

#include "art/kit/controls.h"

namespace zuve::art {

enum class Icon { next, previous, menu, restart, info, close, tick, power, music, sound, mail };

/// A sign about 20 across, around the origin.
void drawIcon(Canvas& canvas, Icon icon, Colour colour);
/// A round button with the sign on it.
void drawIconButton(Canvas& canvas, Icon icon, double radius, const Button& button = {});
/// About 22 by 25, with the tip of its forefinger on the origin.
void drawPointingHand(Canvas& canvas);

}  // namespace zuve::art
