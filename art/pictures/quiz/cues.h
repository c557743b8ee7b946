#pragma once

#include "art/frame/picture.h"
#include "shell/landmarks.h"

namespace zuve::art {

/// An empty place that waits for something to be dragged into it.
void drawSlot(Canvas& canvas, const Box& box);
/// How an option looks once it has been tapped, right or wrong: on a golden ground of the given shape.
Drawing chosen(const Drawing& option, const Path& ground);
/// ATP and ADP named in letters alone, and the free phosphate as Pᵢ, as the topic menu writes them.
void drawLetteredAtp(Canvas& canvas);
void drawLetteredAdpAndPhosphate(Canvas& canvas);
/// Names photosystem II's two quinones on their hexagons, in the layout's places, as its larger pictures do.
/// `onScreen` is the scale at which the screen shows the photosystem, and the names grow so that they stay readable
/// there, as far as the hexagons hold them.
void nameQuinones(Canvas& canvas, double onScreen, const landmarks::PsTwo& layout = landmarks::PS_TWO);
/// Letters photosystem I's vitamin K "K" in the same way.
void nameVitaminK(Canvas& canvas, double onScreen, const landmarks::PsOne& layout = landmarks::PS_ONE);

}  // namespace zuve::art
