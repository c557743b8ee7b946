/*
 * Carries out drawing calls on a Cairo context, with Pango supplying the shapes of letters. Paths
 * are replayed into the context by `trace`, then filled, stroked, clipped or measured. Changes of
 * coordinates, clips and layers each return a `Saved`, whose destructor undoes them, so these must
 * end in the reverse of the order in which they began. Operator, line style and source live in the
 * shared context, and the methods set or reset what they depend on.
 */
#include "art/frame/canvas.h"

#include <stdexcept>
#include <string>

#include <pango/pangocairo.h>

namespace zuve::art {
namespace {

/// Text is laid out at this one size and scaled, so that its metrics are the same at every size and density.
constexpr double LAYOUT_SIZE = 100;
// Measured up from a baseline. Lettering of size 10 has capitals 7.27 units high.
constexpr double CAPITAL_HEIGHT = 0.727 * LAYOUT_SIZE;

// Holds one reference to a GObject and gives it up at the end of the scope, also when an exception
// passes.
template <class Object>
using Owned = std::unique_ptr<Object, decltype(&g_object_unref)>;

Owned<PangoLayout> layOut(std::string_view markup, const Lettering& lettering) {
    // Pango itself would only warn, and leave the label out of the picture.
    const int length = static_cast<int>(markup.size());
    if (pango_parse_markup(markup.data(), length, 0, nullptr, nullptr, nullptr, nullptr) == 0) {
        throw std::runtime_error("the label \"" + std::string(markup) + "\" is not valid markup");
    }

    const Owned<PangoContext> context(pango_font_map_create_context(pango_cairo_font_map_get_default()),
                                      g_object_unref);
    cairo_font_options_t* options = cairo_font_options_create();
    // Hinting would fit letters and their advances to the pixel grid, so that a label's width
    // would vary with the density.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options);
    cairo_font_options_destroy(options);

    Owned<PangoLayout> layout(pango_layout_new(context.get()), g_object_unref);
    PangoFontDescription* font = pango_font_description_from_string("Inter");
    // An absolute size is in device units, not points, so no screen resolution enters the layout.
    pango_font_description_set_absolute_size(font, LAYOUT_SIZE * PANGO_SCALE);
    // The values of `Weight` are Pango's own numbers, which is what makes the cast valid.
    pango_font_description_set_weight(font, static_cast<PangoWeight>(lettering.weight));
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);

    // In the order of `Align`, whose value is the index. This aligns the lines of a label with
    // each other; `text` places the block as a whole.
    constexpr std::array ALIGNMENTS{PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    pango_layout_set_alignment(layout.get(), ALIGNMENTS[static_cast<std::size_t>(lettering.align)]);
    pango_layout_set_markup(layout.get(), markup.data(), length);
    return layout;
}

double widthOf(PangoLayout* layout) {
    int width = 0;
    pango_layout_get_size(layout, &width, nullptr);
    return pango_units_to_double(width);
}

/// Halfway between the top of the first line's capitals and the last baseline.
double middleOf(PangoLayout* layout) {
    // Baselines are measured from the top of the layout. A single line with its baseline at 90 has
    // its middle at (90 + 90 - 72.7) / 2 = 53.65, half a capital's height above that baseline.
    PangoLayoutIter* line = pango_layout_get_iter(layout);
    const int first = pango_layout_iter_get_baseline(line);
    while (pango_layout_iter_at_last_line(line) == 0) pango_layout_iter_next_line(line);
    const int last = pango_layout_iter_get_baseline(line);
    pango_layout_iter_free(line);
    return (pango_units_to_double(first + last) - CAPITAL_HEIGHT) / 2;
}

}  // namespace

Paint::Paint(Colour colour)
    : Paint(cairo_pattern_create_rgba(colour.red, colour.green, colour.blue, colour.alpha), {}) {}

// Takes ownership of the pattern. A flat colour comes with no stops.
Paint::Paint(cairo_pattern_t* pattern, const std::vector<Stop>& stops) : pattern_(pattern, cairo_pattern_destroy) {
    for (const auto& [at, colour] : stops) {
        cairo_pattern_add_color_stop_rgba(pattern, at, colour.red, colour.green, colour.blue, colour.alpha);
    }
}

Paint Paint::linear(Vector from, Vector to, const std::vector<Stop>& stops) {
    return {cairo_pattern_create_linear(from.x, from.y, to.x, to.y), stops};
}

Paint Paint::radial(Vector centre, double radius, const std::vector<Stop>& stops, Vector focus) {
    // The inner circle has radius 0 and sits at the shifted focus, so stop 0 is that point and
    // stop 1 is the rim.
    return {cairo_pattern_create_radial(centre.x + focus.x, centre.y + focus.y, 0, centre.x, centre.y, radius), stops};
}

Canvas::Saved::~Saved() {
    if (isLayer_) {
        // Popping the group makes the layer the source, in the state from before
        // `cairo_push_group`. The restore comes last because it undoes the `cairo_save` made ahead
        // of the group, and with it this change of source.
        cairo_pop_group_to_source(cr_);
        cairo_paint_with_alpha(cr_, opacity_);
    }
    cairo_restore(cr_);
}

Canvas::Saved Canvas::at(Vector position, double scale, double degrees) {
    return transformed(Transform::placing(position, {scale, scale}, degrees));
}

Canvas::Saved Canvas::transformed(const Transform& transform) {
    const auto& [xAxis, yAxis, origin] = transform;
    // Cairo's order is the image of the x axis, then that of the y axis, then the origin.
    // `cairo_transform` adds to the present matrix, so nested placements combine.
    const cairo_matrix_t matrix{xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y};
    cairo_save(cr_);
    cairo_transform(cr_, &matrix);
    return {cr_, false, 1};
}

Canvas::Saved Canvas::clippedTo(const Path& path) {
    cairo_save(cr_);
    trace(path);
    // A clip can only shrink, by intersection with the one in force; the restore in `Saved` is
    // what widens it again.
    cairo_clip(cr_);
    return {cr_, false, 1};
}

Canvas::Saved Canvas::layer(double opacity) {
    cairo_save(cr_);
    cairo_push_group(cr_);
    return {cr_, true, opacity};
}

void Canvas::fill(const Path& path, const Paint& paint) {
    trace(path);
    // Cairo fixes a pattern to the coordinates in force at this call, so gradient points are in
    // the same units as the path.
    cairo_set_source(cr_, paint.pattern());
    cairo_fill(cr_);
}

void Canvas::stroke(const Path& path, const Paint& paint, double width, const std::vector<double>& dashes) {
    trace(path);
    cairo_set_source(cr_, paint.pattern());
    cairo_set_line_width(cr_, width);
    // Round caps also apply to each dash, so a dash of nearly no length becomes a dot as wide as
    // the line.
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    // An empty list turns dashing off, which clears the dashes of an earlier stroke.
    cairo_set_dash(cr_, dashes.data(), static_cast<int>(dashes.size()), 0);
    cairo_stroke(cr_);
}

void Canvas::erase(const Path& path, const Paint& paint) {
    // What is already drawn keeps the share that the paint leaves: an alpha of 0.25 leaves 75
    // percent. The operator must return to OVER, which the other methods count on.
    cairo_set_operator(cr_, CAIRO_OPERATOR_DEST_OUT);
    fill(path, paint);
    cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
}

void Canvas::keep(const Paint& paint) {
    cairo_set_operator(cr_, CAIRO_OPERATOR_DEST_IN);
    cairo_set_source(cr_, paint.pattern());
    // Paints the whole clip area rather than a path, so that whatever lies where the paint is
    // clear goes too.
    cairo_paint(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
}

void Canvas::text(std::string_view markup, Vector position, const Lettering& lettering) {
    // Laid out before the canvas changes, so a markup error leaves the context as it was.
    const auto layout = layOut(markup, lettering);
    const auto placed = at(position, lettering.size / LAYOUT_SIZE);
    cairo_new_path(cr_);
    // `Align` counts 0, 1, 2, so half of it is the share of the width to shift left. A centred
    // label 200 wide in the layout moves by 100, which is 10 units at size 10.
    cairo_move_to(cr_, -widthOf(layout.get()) * static_cast<int>(lettering.align) / 2, -middleOf(layout.get()));
    pango_cairo_layout_path(cr_, layout.get());
    if (lettering.halo.alpha > 0) {
        cairo_set_source(cr_, Paint(lettering.halo).pattern());
        // The stroke straddles the outline and the fill then covers its inner half, so 14 of 28
        // layout units show: 1.4 units at size 10.
        cairo_set_line_width(cr_, LAYOUT_SIZE * 0.28);
        cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
        cairo_set_dash(cr_, nullptr, 0, 0);
        cairo_stroke_preserve(cr_);
    }
    cairo_set_source(cr_, Paint(lettering.colour).pattern());
    cairo_fill(cr_);
}

double Canvas::textWidth(std::string_view markup, const Lettering& lettering) {
    return widthOf(layOut(markup, lettering).get()) * lettering.size / LAYOUT_SIZE;
}

Box Canvas::boundsOf(const Path& path) {
    // Replaces the context's current path but draws nothing. The box ignores any line width.
    trace(path);
    Box box;
    cairo_path_extents(cr_, &box.left, &box.top, &box.right, &box.bottom);
    return box;
}

double Canvas::magnification() const {
    return deviceScale(cr_) / pixelsPerUnit_;
}

double Canvas::deviceScale(cairo_t* context) {
    // The determinant is the factor for areas, so its root is the mean scale: 2 by 8 gives 4.
    // Rotation does not affect it, and `abs` allows for mirroring.
    cairo_matrix_t matrix;
    cairo_get_matrix(context, &matrix);
    return std::sqrt(std::abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx));
}

void Canvas::trace(const Path& path) {
    // Cairo would otherwise append to whatever path the context still holds. Points are
    // transformed as they are added, so the coordinates must be set up before this.
    cairo_new_path(cr_);
    for (const auto& [verb, p] : path.pieces()) {
        switch (verb) {
            case Path::Verb::move: cairo_move_to(cr_, p[0].x, p[0].y); break;
            case Path::Verb::line: cairo_line_to(cr_, p[0].x, p[0].y); break;
            case Path::Verb::curve: cairo_curve_to(cr_, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y); break;
            case Path::Verb::close: cairo_close_path(cr_); break;
        }
    }
}

}  // namespace zuve::art
