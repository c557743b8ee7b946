#pragma once

#include <string>
#include <string_view>

#include "art/frame/drawing.h"

/// The styles of lettering that pictures share. A thing's own name is plain `Lettering`.
namespace zuve::art {

/// Quieter than a name: a remark, or the name of a region.
constexpr Lettering noteLettering(double size, Align align = Align::centre) {
    return {.size = size, .colour = palette::mutedInk, .weight = Weight::semiBold, .align = align};
}

/// For a name that stands on a protein.
constexpr Lettering haloedLettering(double size, Align align = Align::centre) {
    return {.size = size, .align = align, .halo = WHITE.withAlpha(0.55)};
}

/// The markup with each subscript set larger than the font's own, which reads only in large letters: for a name
/// shown small whose subscript tells it apart ("Q<sub>A</sub>", "Cyt b<sub>6</sub>f").
std::string largeSubscripts(std::string_view markup);

/// For a picture that is nothing but its words.
Drawing words(std::string_view markup, const Lettering& lettering);

/// A name on a white tag, which reads on any ground.
void drawTag(Canvas& canvas, std::string_view name, Vector position);
/// The same, with a leader to the thing that it names.
void drawPointingTag(Canvas& canvas, std::string_view name, Vector position, Vector thing);

/// A charge, "+" or "−", on a white disc ringed in its colour: the mark of an oxidised or a reduced molecule.
void drawChargeBadge(Canvas& canvas, Vector centre, const char* sign, Colour colour, double radius = 7.5);

/// A numbered tick on a chart's upright axis, with a faint line across the chart as far as `right`.
void drawGraduation(Canvas& canvas, std::string_view number, Vector onAxis, double right, double size);

}  // namespace zuve::art
