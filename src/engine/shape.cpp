/*
 * Turns shapes and lines into marks on a draw list, each with its transform, box and colour. The
 * opacity handed down multiplies the colour's own alpha. A shape's outline follows its fill as a
 * second mark, while a line gives one mark per segment.
 */
#include "engine/shape.h"

namespace zuve {

void Shape::paint(DrawList& list, const Transform& toContent, double opacity) const {
    list.marks.push_back({toContent, localBounds(), fill.withAlpha(fill.alpha * opacity),
                          ShapeMark{.cornerRadius = cornerRadius_, .softness = softness}});
    if (strokeWidth > 0) {
        list.marks.push_back({toContent, localBounds(), stroke.withAlpha(stroke.alpha * opacity),
                              ShapeMark{.cornerRadius = cornerRadius_, .strokeWidth = strokeWidth}});
    }
}

Box Line::localBounds() const {
    if (points.empty()) return {};
    // Starting from the first point, not an empty box, keeps the origin out of the bounds.
    Box bounds = Box::around(points.front(), {});
    for (const Vector point : points) bounds = bounds.united(Box::around(point, {}));
    return bounds.grown(strokeWidth / 2);
}

void Line::paint(DrawList& list, const Transform& toContent, double opacity) const {
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vector run = points[i] - points[i - 1];
        // Lays the x axis along the segment: from (0, 0) to (3, 4) it points to (0.6, 0.8), and
        // the box is 5 long.
        const Transform along{run.norm(), run.norm().perpCCW(), points[i - 1]};
        list.marks.push_back({toContent * along, Box{0, 0, run.len(), 0}.grown(strokeWidth / 2),
                              stroke.withAlpha(stroke.alpha * opacity), ShapeMark{strokeWidth / 2}});
    }
}

}  // namespace zuve
