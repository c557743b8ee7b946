#pragma once

#include "art/frame/picture.h"

/// The finish that all drawings share: light from the top left, an outline in a darker shade of the fill.
namespace zuve::art {

inline constexpr double OUTLINE = 0.9;

/// Draws a thing of the kit at a place and scale.
void drawAt(Canvas& canvas, Vector position, double scale, const Drawing& drawing);

/// A solid body: softly shaded from top to bottom, and outlined.
void drawBody(Canvas& canvas, const Path& path, Colour colour, double outline = OUTLINE);
void drawBall(Canvas& canvas, Vector centre, double radius, Colour colour);
/// Light that fades from the centre to nothing at the radius.
void drawGlow(Canvas& canvas, Vector centre, double radius, Colour colour = palette::sun);
/// A soft band of colour around an outline: drawn first, it is the body's shadow or aura.
void drawAura(Canvas& canvas, const Path& path, double reach, Colour colour);
/// "Look here": a glowing golden outline.
void drawHighlight(Canvas& canvas, const Path& path);

/// An arrow along a smooth curve through the points, with its tip on the last.
void drawArrow(Canvas& canvas, const Points& through, Colour colour, double width = 2);
void drawArrowhead(Canvas& canvas, Vector tip, Vector direction, double length, Colour colour);
/// A thin line from a label to a dot on the thing that it names.
void drawLeader(Canvas& canvas, Vector label, Vector thing);

/// Ink or white, whichever reads better on the ground.
Colour inkOn(Colour ground);

/// A repeatable value from -1 to 1 for each seed, to keep living things from looking ruled.
double wobble(int seed);

}  // namespace zuve::art
