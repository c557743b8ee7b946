#pragma once

#include <vector>

#include "engine/geometry.h"

namespace zuve::art {

using Points = std::vector<Vector>;

/// An outline of straight and curved pieces, as a value. Angles are degrees, clockwise from the x axis.
class Path {
public:
    enum class Verb { move, line, curve, close };
    struct Piece {
        Verb verb;
        std::array<Vector, 3> points;  ///< Only a curve uses more than the first.
    };

    Path& moveTo(Vector point);
    Path& lineTo(Vector point);
    Path& curveTo(Vector firstHandle, Vector secondHandle, Vector end);
    /// Joins the arc to the path so far with a straight line. It runs anticlockwise when `to` is less than `from`.
    Path& arc(Vector centre, Size radii, double from, double to);
    Path& close();
    Path& add(const Path& other);

    Path transformed(const Transform& transform) const;
    Path moved(Vector by) const { return transformed(Transform::placing(by)); }

    const std::vector<Piece>& pieces() const { return pieces_; }

private:
    std::vector<Piece> pieces_;
};

Path line(Vector from, Vector to);
Path polyline(const Points& points);
Path polygon(const Points& corners);
Path regularPolygon(Vector centre, double radius, int sides, double firstCornerAngle = -90);
Path rectangle(const Box& box);
Path roundedRectangle(const Box& box, double radius);
Path pill(const Box& box);
Path circle(Vector centre, double radius);
Path ellipse(Vector centre, Size radii, double degrees = 0);
/// A smooth open curve through the points.
Path spline(const Points& points);
/// A smooth closed outline through the points.
Path blob(const Points& points);
/// A sine wave whose period grows evenly, by ratio, from the first to the last.
Path sineWave(Vector from, Vector to, double amplitude, double firstPeriod, double lastPeriod);

}  // namespace zuve::art
