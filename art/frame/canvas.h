#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <cairo.h>

#include "art/frame/path.h"
#include "engine/colour.h"
#include "shell/palette.h"

namespace zuve::art {

/// A flat colour or a gradient.
class Paint {
public:
    struct Stop {
        double at;
        Colour colour;
    };

    Paint(Colour colour);  // Implicit: wherever a paint is asked for, a colour will do.
    static Paint linear(Vector from, Vector to, const std::vector<Stop>& stops);
    /// `focus` shifts the first stop away from the centre, as a highlight sits on a ball.
    static Paint radial(Vector centre, double radius, const std::vector<Stop>& stops, Vector focus = {});

    cairo_pattern_t* pattern() const { return pattern_.get(); }

private:
    Paint(cairo_pattern_t* pattern, const std::vector<Stop>& stops);

    std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)> pattern_;
};

enum class Weight { regular = 400, medium = 500, semiBold = 600, bold = 700, extraBold = 800 };
enum class Align { left, centre, right };

struct Lettering {
    double size = 10;
    Colour colour = palette::ink;
    Weight weight = Weight::bold;
    Align align = Align::centre;
    Colour halo = CLEAR;  ///< An outline that keeps the letters readable on a busy ground.
};

/// What a drawing draws on. Lengths are content units; the origin starts at the picture's centre, y downwards.
class Canvas {
public:
    /// Undoes a change to the canvas at the end of the block that holds it.
    class [[nodiscard]] Saved {
    public:
        Saved(const Saved&) = delete;
        Saved& operator=(const Saved&) = delete;
        ~Saved();

    private:
        friend class Canvas;
        Saved(cairo_t* context, bool isLayer, double opacity) : cr_(context), isLayer_(isLayer), opacity_(opacity) {}

        cairo_t* cr_;
        bool isLayer_;
        double opacity_;
    };

    Canvas(cairo_t* context, Size size) : cr_(context), size_(size) {}

    /// The whole picture, around the origin at which the drawing began.
    Box frame() const { return Box::around({}, size_); }
    /// A canvas for a picture of the given size around the present origin: one picture drawn inside another.
    Canvas framing(Size size) const { return {cr_, size}; }

    Saved at(Vector position, double scale = 1, double degrees = 0);
    Saved transformed(const Transform& transform);
    Saved clippedTo(const Path& path);
    /// Gathers what is drawn into one sheet, laid down with the given opacity. `erase` and `keep` act on it alone.
    Saved layer(double opacity = 1);

    /// Where outlines of one path overlap, those that run in opposite directions leave a hole.
    void fill(const Path& path, const Paint& paint);
    /// With round caps and joins. `dashes` alternates the lengths drawn and skipped.
    void stroke(const Path& path, const Paint& paint, double width, const std::vector<double>& dashes = {});
    /// Rubs out what lies inside the path, as far as the paint is opaque.
    void erase(const Path& path, const Paint& paint = BLACK);
    /// Keeps what has been drawn only as far as the paint is opaque: a fading edge.
    void keep(const Paint& paint);

    /// Writes Pango markup ("Q<sub>A</sub>", "<i>a</i>", "\n"). The capitals are centred on `position.y`.
    void text(std::string_view markup, Vector position, const Lettering& lettering = {});
    double textWidth(std::string_view markup, const Lettering& lettering = {});

    Box boundsOf(const Path& path);
    /// How many units of the picture one unit of the present coordinates covers: for leaving out what is too small.
    double magnification() const;

private:
    void trace(const Path& path);
    static double deviceScale(cairo_t* context);

    cairo_t* cr_;
    Size size_;
    double pixelsPerUnit_ = deviceScale(cr_);
};

}  // namespace zuve::art
