#pragma once

#include "art/frame/picture.h"

/// What can be pressed has one look: a raised face on a darker lip, into which it sinks when pressed.
namespace zuve::art {

/// The room that a button's lip and shadow need around its outline.
inline constexpr double BUTTON_MARGIN = 3;

struct Button {
    Colour colour = palette::brand;  ///< `palette::panel` for an answer that has not been chosen.
    bool pressed = false;
    std::string_view label = {};  ///< Markup, in ink or white.
    double labelSize = 13;
};

/// Each returns the centre of the face, which sinks when pressed: the place for an icon.
Vector drawRoundButton(Canvas& canvas, double radius, const Button& button = {});
Vector drawPillButton(Canvas& canvas, Size size, const Button& button = {});
Vector drawTileButton(Canvas& canvas, Size size, const Button& button = {});

/// The two pictures of a push button: at rest, and pressed.
Pictures pushButton(const std::string& path, const std::string& pressedPath, Size size,
                    const std::function<void(Canvas&, bool pressed)>& draw);

/// The soft shadow of something that floats `height` above the page.
void drawShadow(Canvas& canvas, const Path& outline, double height);

/// A tray that loose pieces wait on, over whatever the picture shows: a white card that floats a little above it. Where
/// it runs past the top or the foot of the picture, it melts into the white beyond, where its pieces go on lying.
void drawTray(Canvas& canvas, const Box& tray);

}  // namespace zuve::art
