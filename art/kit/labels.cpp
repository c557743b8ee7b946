/*
 * Turns names, numbers and charges into lettering with its tags, ticks and badges, where the order
 * of drawing lets white grounds cover what runs beneath them.
 */
#include "art/kit/labels.h"

#include "art/kit/shapes.h"

namespace zuve::art {

std::string largeSubscripts(std::string_view markup) {
    // Three quarters of the letters' size, and dropped about a fifth of it below their baseline: the letters are laid
    // out 100 units high, and the rise counts in 1024ths of a unit.
    constexpr std::string_view OPEN = "<sub>";
    constexpr std::string_view CLOSE = "</sub>";
    std::string result;
    for (std::size_t at = 0; at < markup.size();) {
        // Near the end `substr` gives a shorter piece, which cannot equal a tag, so nothing past
        // the text is read. Tags are swapped one for one, without checking that they pair up.
        if (markup.substr(at, OPEN.size()) == OPEN) {
            result += R"(<span size="74%" rise="-20000">)";
            at += OPEN.size();
        } else if (markup.substr(at, CLOSE.size()) == CLOSE) {
            result += "</span>";
            at += CLOSE.size();
        } else {
            result += markup[at++];
        }
    }
    return result;
}

Drawing words(std::string_view markup, const Lettering& lettering) {
    // The capture copies the view, not its characters, so the text must outlive the drawing, as a
    // string literal does.
    return [=](Canvas& canvas) { canvas.text(markup, {}, lettering); };
}

void drawTag(Canvas& canvas, std::string_view name, Vector position) {
    const Lettering lettering{.size = 11};
    // Measured with the same lettering that is drawn below, which leaves 7 units free on either
    // side of the name.
    const Path tag = pill(Box::around(position, {canvas.textWidth(name, lettering) + 14, 18}));
    canvas.fill(tag, WHITE);
    canvas.stroke(tag, palette::mutedInk, 0.6);
    canvas.text(name, position, lettering);
}

void drawPointingTag(Canvas& canvas, std::string_view name, Vector position, Vector thing) {
    // The leader starts at the tag's centre, so it has to be drawn first for the tag to hide that
    // end.
    drawLeader(canvas, position, thing);
    drawTag(canvas, name, position);
}

void drawGraduation(Canvas& canvas, std::string_view number, Vector onAxis, double right, double size) {
    canvas.stroke(line(onAxis, {right, onAxis.y}), palette::mutedInk.withAlpha(0.2), 0.6);
    canvas.stroke(line(onAxis - c(3, 0), onAxis), palette::ink, 0.8);
    canvas.text(number, onAxis - c(5, 0), {.size = size, .align = Align::right});
}

void drawChargeBadge(Canvas& canvas, Vector centre, const char* sign, Colour colour, double radius) {
    // Ring, sign and the sign's slight lift keep their proportions: a radius of 15 doubles them,
    // to a sign of size 30.
    const double share = radius / 7.5;
    canvas.fill(circle(centre, radius), WHITE);
    canvas.stroke(circle(centre, radius), colour, 1.3 * share);
    canvas.text(sign, centre - c(0, 1.2 * share), {.size = 15 * share, .colour = colour});
}

}  // namespace zuve::art
