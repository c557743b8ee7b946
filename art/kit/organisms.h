#pragma once

#include "art/frame/canvas.h"

/// Living things that stand for their kingdoms. Each size is the room that the drawing takes around the origin.
namespace zuve::art {

// Plants and fungi
void drawTree(Canvas& canvas);        ///< 46 by 52.
void drawFern(Canvas& canvas);        ///< 24 by 42.
void drawFlower(Canvas& canvas);      ///< 22 by 40.
void drawToadstools(Canvas& canvas);  ///< 46 by 44.

// Animals
void drawRobin(Canvas& canvas);  ///< 44 by 32.
void drawFish(Canvas& canvas);   ///< 42 by 22.

// Protists
void drawEuglena(Canvas& canvas);  ///< 18 by 48.
void drawKelp(Canvas& canvas);     ///< 28 by 62.
void drawAmoeba(Canvas& canvas);   ///< 28 by 22.

// Bacteria and archaea
void drawCyanobacteria(Canvas& canvas);   ///< 80 by 22: a filament.
void drawRodBacterium(Canvas& canvas);    ///< 46 by 22.
void drawSpirillum(Canvas& canvas);       ///< 34 by 12.
void drawTuftedArchaeon(Canvas& canvas);  ///< 44 by 26: a round cell from hot vents, with its tuft of flagella.
void drawSquareArchaea(Canvas& canvas);   ///< 28 by 28: flat cells from salt ponds.
void drawLobedArchaeon(Canvas& canvas);   ///< 18 by 18: from acid springs.

}  // namespace zuve::art
