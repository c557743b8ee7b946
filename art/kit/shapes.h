#pragma once

#include "art/frame/drawing.h"

/// The finish that all drawings share: light from the top left, an outline in a darker shade of the fill.
namespace zuve::art {

inline constexpr double OUTLINE = 0.9;
/// For small things.
inline constexpr double FINE_OUTLINE = 0.5;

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
/// The same, on a white casing that lifts it off a busy ground.
void drawCasedArrow(Canvas& canvas, const Points& through, Colour colour, double width);
void drawArrowhead(Canvas& canvas, Vector tip, Vector direction, double length, Colour colour);
/// A thin line from a label to a dot on the thing that it names.
void drawLeader(Canvas& canvas, Vector label, Vector thing);
/// The same along a route that bends round what lies between: from the label's end, to the thing at its last point.
void drawLeader(Canvas& canvas, const Points& route);
/// A leader's line alone, without the dot at its end, for one that ends in something else.
void drawLeaderLine(Canvas& canvas, const Points& route);

/// The picture of a mask that lets through what lies within the outline.
Drawing mask(const Path& opening);
/// Melts the left and right ends of what the present layer holds, each over the given length.
void fadeEnds(Canvas& canvas, const Box& box, double length);

/// Ink or white, whichever reads better on the ground.
Colour inkOn(Colour ground);

/// A repeatable value from -1 to 1 for each seed, to keep living things from looking ruled.
double wobble(int seed);

}  // namespace zuve::art
