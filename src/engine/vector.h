#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>

namespace zuve {

/// A point or an offset in content units; y grows downwards.
struct Vector {
    double x = 0;
    double y = 0;

    constexpr bool operator==(const Vector&) const = default;
    constexpr bool equals(Vector v) const { return *this == v; }
    constexpr bool isZero() const { return x == 0 && y == 0; }

    double len() const { return std::sqrt(lenSq()); }
    constexpr double lenSq() const { return dot(*this); }
    constexpr double dot(Vector v) const { return x * v.x + y * v.y; }
    constexpr double cross(Vector v) const { return x * v.y - y * v.x; }
    double distance(Vector v) const { return sub(v).len(); }
    constexpr double distanceSq(Vector v) const { return sub(v).lenSq(); }

    constexpr Vector perpCCW() const { return {-y, x}; }
    constexpr Vector perpCW() const { return {y, -x}; }
    constexpr Vector getReverse() const { return {-x, -y}; }
    constexpr Vector add(Vector v) const { return {x + v.x, y + v.y}; }
    constexpr Vector sub(Vector v) const { return {x - v.x, y - v.y}; }
    constexpr Vector mult(double k) const { return {x * k, y * k}; }
    constexpr Vector div(double k) const { return {x / k, y / k}; }
    /// The zero vector has no direction and stays zero.
    Vector norm() const { return isZero() ? *this : div(len()); }
    Vector scale(double length) const { return norm().mult(length); }

    constexpr void iadd(Vector v) { *this = add(v); }
    constexpr void isub(Vector v) { *this = sub(v); }
    constexpr void imult(double k) { *this = mult(k); }
    constexpr void idiv(double k) { *this = div(k); }
    constexpr void zero() { *this = {}; }
    void inorm() { *this = norm(); }
    void truncate(double length) {
        if (len() > length) *this = scale(length);
    }

    /// Writes the console line "x: 1, y:2".
    void print() const;
};

constexpr Vector c(double x, double y) {
    return {x, y};
}

constexpr Vector operator+(Vector u, Vector v) {
    return u.add(v);
}
constexpr Vector operator-(Vector u, Vector v) {
    return u.sub(v);
}
constexpr Vector operator-(Vector u) {
    return u.getReverse();
}
constexpr Vector operator*(Vector u, double k) {
    return u.mult(k);
}
constexpr Vector operator/(Vector u, double k) {
    return u.div(k);
}

inline std::ostream& operator<<(std::ostream& out, Vector v) {
    return out << "x: " << v.x << ", y:" << v.y;
}

constexpr Vector lerp(Vector from, Vector to, double share) {
    return from + (to - from) * share;
}

/// The point of the segment from `from` to `to` that lies nearest to `point`; `from` where the segment has no length.
constexpr Vector nearestOnSegment(Vector point, Vector from, Vector to) {
    const Vector way = to - from;
    const double lengthSq = way.lenSq();
    return lengthSq > 0 ? from + way * std::clamp((point - from).dot(way) / lengthSq, 0.0, 1.0) : from;
}

inline double distanceToSegment(Vector point, Vector from, Vector to) {
    return point.distance(nearestOnSegment(point, from, to));
}

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

/// The offset of the given length at an angle clockwise from the x axis.
inline Vector polar(double length, double degrees) {
    return {length * std::cos(radians(degrees)), length * std::sin(radians(degrees))};
}

}  // namespace zuve
