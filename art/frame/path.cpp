/*
 * Builds outlines as lists of pieces, each a verb with up to three points, independent of any
 * canvas. The building methods append to the list and return the path itself, so calls can be
 * chained. The free functions compose shapes from them, and most corners pass through `lineTo`,
 * which decides whether a new outline begins. Arcs and smooth curves are turned into cubic curves
 * here, so nothing that reads the pieces needs to know of circles or splines.
 */
#include "art/frame/path.h"

#include <cmath>

namespace zuve::art {
namespace {

/// Catmull-Rom: the tangent at each point is parallel to the chord between its neighbours.
Path smooth(const Points& points, bool closed) {
    const int count = static_cast<int>(points.size());
    // A closed curve wraps round to find neighbours, while an open one repeats its end points. At
    // least one point is needed.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    Path path;
    path.moveTo(at(0));
    // A closed curve has one more piece, back to its start: 4 points give 4 curves, or 3 when
    // open.
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        // The tangent is half the chord between the neighbours and a handle is a third of the
        // tangent, hence the sixth. Neighbours 12 apart give a handle of 2.
        path.curveTo(at(i) + (at(i + 1) - at(i - 1)) / 6, at(i + 1) - (at(i + 2) - at(i)) / 6, at(i + 1));
    }
    return closed ? path.close() : path;
}

}  // namespace

Path& Path::moveTo(Vector point) {
    pieces_.push_back({Verb::move, {point}});
    return *this;
}

Path& Path::lineTo(Vector point) {
    // The first point of an outline becomes a move, so loops can call this for each point without
    // treating the first apart.
    const bool starts = pieces_.empty() || pieces_.back().verb == Verb::close;
    pieces_.push_back({starts ? Verb::move : Verb::line, {point}});
    return *this;
}

Path& Path::curveTo(Vector firstHandle, Vector secondHandle, Vector end) {
    pieces_.push_back({Verb::curve, {firstHandle, secondHandle, end}});
    return *this;
}

Path& Path::arc(Vector centre, Size radii, double from, double to) {
    // The arc is computed on the unit circle and then stretched, which makes an ellipse of it when
    // the radii differ.
    const Transform onto = Transform::placing(centre, {radii.width, radii.height});
    // One cubic curve follows a circle closely up to about a quarter. An arc from 0 to 200 is cut
    // into 3 pieces of 66.7 degrees.
    const int quarters = std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / 90)));
    const double sweep = (to - from) / quarters;
    // The handle length that puts the curve's middle on the circle, about 0.552 for 90 degrees. It
    // is negative for a negative sweep, so the same lines draw both directions.
    const double handle = 4.0 / 3 * std::tan(radians(sweep) / 4);
    lineTo(onto(polar(1, from)));
    for (int i = 0; i < quarters; ++i) {
        const Vector start = polar(1, from + sweep * i);
        const Vector end = polar(1, from + sweep * (i + 1));
        curveTo(onto(start + start.perpCCW() * handle), onto(end - end.perpCCW() * handle), onto(end));
    }
    return *this;
}

Path& Path::close() {
    pieces_.push_back({Verb::close, {}});
    return *this;
}

Path& Path::add(const Path& other) {
    pieces_.insert(pieces_.end(), other.pieces_.begin(), other.pieces_.end());
    return *this;
}

Path Path::transformed(const Transform& transform) const {
    Path result = *this;
    for (Piece& piece : result.pieces_) {
        // Moving the handles along with the ends is enough, because an affine map of a cubic curve
        // is the curve of the mapped points.
        for (Vector& point : piece.points) point = transform(point);
    }
    return result;
}

Path line(Vector from, Vector to) {
    return polyline({from, to});
}

Path polyline(const Points& points) {
    Path path;
    for (const Vector point : points) path.lineTo(point);
    return path;
}

Path polygon(const Points& corners) {
    return polyline(corners).close();
}

Path regularPolygon(Vector centre, double radius, int sides, double firstCornerAngle) {
    Path path;
    for (int i = 0; i < sides; ++i) path.lineTo(centre + polar(radius, firstCornerAngle + 360.0 * i / sides));
    return path.close();
}

Path rectangle(const Box& box) {
    const auto corners = box.corners();
    return polygon({corners.begin(), corners.end()});
}

Path roundedRectangle(const Box& box, double radius) {
    Path path;
    double angle = 180;
    // The shrunken box has its corners at the centres of the four arcs. The first arc runs from
    // 180 to 270 degrees, at the top left, and `arc` itself adds the straight sides between them.
    for (const Vector corner : box.grown(-radius).corners()) {
        path.arc(corner, {radius, radius}, angle, angle + 90);
        angle += 90;
    }
    return path.close();
}

Path pill(const Box& box) {
    return roundedRectangle(box, std::min(box.width(), box.height()) / 2);
}

Path circle(Vector centre, double radius) {
    return ellipse(centre, {radius, radius});
}

Path ellipse(Vector centre, Size radii, double degrees) {
    // Built around the origin and placed afterwards, so that `degrees` turns the ellipse about its
    // own centre.
    return Path().arc({}, radii, 0, 360).close().transformed(Transform::placing(centre, {1, 1}, degrees));
}

Path spline(const Points& points) {
    return smooth(points, false);
}

Path blob(const Points& points) {
    return smooth(points, true);
}

Path sineWave(Vector from, Vector to, double amplitude, double firstPeriod, double lastPeriod) {
    const double length = from.distance(to);
    // Sixteen steps to the shorter period: a length of 100 with periods 10 and 20 takes 160 steps.
    const int steps = static_cast<int>(16 * length / std::min(firstPeriod, lastPeriod));
    const Vector sideways = (to - from).perpCW().scale(amplitude);
    Points points;
    double turns = 0;
    for (int step = 0; step <= steps; ++step) {
        const double share = static_cast<double>(step) / steps;
        points.push_back(lerp(from, to, share) + sideways * std::sin(radians(360 * turns)));
        // The phase is summed step by step, since the period changes along the way. Halfway
        // between periods 10 and 40 the local period is 10 * 4^0.5 = 20.
        turns += length / steps / (firstPeriod * std::pow(lastPeriod / firstPeriod, share));
    }
    return polyline(points);
}

}  // namespace zuve::art
