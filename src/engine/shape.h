#pragma once

#include "engine/display_object.h"

namespace zuve {

/// A rectangle with rounded corners: with none a plain rectangle, with nothing but corners a circle.
class Shape : public DisplayObject {
public:
    Shape(Stage& stage, Size size, double cornerRadius, Colour fill)
        : DisplayObject(stage), fill(fill), size_(size), cornerRadius_(cornerRadius) {}

    Colour fill;
    Colour stroke = BLACK;
    double strokeWidth = 0;
    /// How far inside its edge the fill begins to fade smoothly to nothing. A circle soft all the way to its centre
    /// reads as a glow. The outline, if any, stays sharp.
    double softness = 0;

    Box localBounds() const override { return anchoredBox(size_); }

private:
    void paint(DrawList& list, const Transform& toContent, double opacity) const override;

    Size size_;
    double cornerRadius_;
};

/// Straight segments with round ends through points given from the line's position.
class Line : public DisplayObject {
public:
    Line(Stage& stage, std::vector<Vector> points, double width, Colour colour)
        : DisplayObject(stage), points(std::move(points)), strokeWidth(width), stroke(colour) {}

    std::vector<Vector> points;
    double strokeWidth;
    Colour stroke;

    Box localBounds() const override;

private:
    void paint(DrawList& list, const Transform& toContent, double opacity) const override;
};

}  // namespace zuve
