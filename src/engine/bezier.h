#pragma once

#include <vector>

#include "engine/vector.h"

namespace zuve {

/// A cubic Bezier curve.
struct Bezier {
    Vector start;
    Vector firstHandle;
    Vector secondHandle;
    Vector end;

    /// The point at a parameter from 0 to 1.
    constexpr Vector at(double share) const {
        const Vector middle = lerp(firstHandle, secondHandle, share);
        return lerp(lerp(lerp(start, firstHandle, share), middle, share),
                    lerp(middle, lerp(secondHandle, end, share), share), share);
    }

    /// The corners of the curve cut into straight segments, both ends included.
    std::vector<Vector> points(int segments) const {
        std::vector<Vector> result;
        for (int i = 0; i <= segments; ++i) result.push_back(at(static_cast<double>(i) / segments));
        return result;
    }
};

}  // namespace zuve
