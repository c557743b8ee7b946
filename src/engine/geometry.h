/*
 * Supplies the value types for layout: a size, an upright box held as four edges, and an affine
 * map between coordinate systems. Operations return new values. Maps compose with `*` and are
 * undone with `inverse`; a mapped box is upright again, so a turned one grows to enclose its
 * corners.
 */
#pragma once

#include <algorithm>
#include <array>

#include "engine/vector.h"

namespace zuve {

struct Size {
    double width = 0;
    double height = 0;

    constexpr bool operator==(const Size&) const = default;
};

/// An upright rectangle, given by its edges.
struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static constexpr Box around(Vector centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, centre.x + size.width / 2,
                centre.y + size.height / 2};
    }

    constexpr bool operator==(const Box&) const = default;
    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr Vector centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    // Zero width or height counts as empty, and so do crossed edges. Boxes that merely share an
    // edge therefore do not overlap, though `contains` accepts points on it.
    constexpr bool isEmpty() const { return right <= left || bottom <= top; }
    /// Clockwise from the top left.
    constexpr std::array<Vector, 4> corners() const {
        return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
    }

    constexpr bool contains(Vector p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    constexpr bool overlaps(const Box& other) const { return !intersected(other).isEmpty(); }

    constexpr Box moved(Vector by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
    constexpr Box grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
    // Boxes that lie apart give crossed edges: spans 0 to 2 and 5 to 7 give left 5 and right 2,
    // which `isEmpty` reports.
    constexpr Box intersected(const Box& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    // An empty box still counts: uniting with `Box{}` stretches the result to the origin.
    constexpr Box united(const Box& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
};

/// An affine map, given by where it sends the two axes and the origin.
struct Transform {
    Vector xAxis{1, 0};
    Vector yAxis{0, 1};
    Vector origin;

    /// Scales, then turns clockwise, then moves.
    static Transform placing(Vector position, Vector scale = {1, 1}, double degrees = 0) {
        const Vector direction = degrees == 0 ? Vector{1, 0} : polar(1, degrees);
        return {direction * scale.x, direction.perpCCW() * scale.y, position};
    }

    constexpr bool operator==(const Transform&) const = default;
    constexpr Vector operator()(Vector p) const { return origin + xAxis * p.x + yAxis * p.y; }
    /// The upright box around the mapped one.
    constexpr Box operator()(const Box& box) const {
        const Vector first = (*this)(Vector{box.left, box.top});
        // Starts from a mapped corner, since a default box would draw the origin in.
        Box result = Box::around(first, {});
        for (const Vector corner : box.corners()) result = result.united(Box::around((*this)(corner), {}));
        return result;
    }
    /// The map that applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const {
        // Mapping an axis as a point adds the origin, so it is subtracted again to leave a
        // direction.
        return {(*this)(inner.xAxis) - origin, (*this)(inner.yAxis) - origin, (*this)(inner.origin)};
    }

    constexpr bool isInvertible() const { return xAxis.cross(yAxis) != 0; }
    // Needs `isInvertible`: a scale of 0 on either axis makes the area 0.
    constexpr Transform inverse() const {
        const double area = xAxis.cross(yAxis);
        Transform result{Vector{yAxis.y, -xAxis.y} / area, Vector{-yAxis.x, xAxis.x} / area, {}};
        // The result's origin is still zero here, so this applies the axes alone. A scale of 2
        // with origin (10, 0) gives (-5, 0), which sends (10, 0) back to (0, 0).
        result.origin = -result(origin);
        return result;
    }
    /// By how much the more stretched of the two axes is stretched.
    double magnification() const { return std::max(xAxis.len(), yAxis.len()); }
};

}  // namespace zuve
