/*
 * Turns boxes, rounded shapes and screen-reading quads into vertices and triangle indices that
 * pile up until they are drawn with one SDL call. Positions are transformed to pixels and colours
 * premultiplied on the way in. Each addition notes the vertex count first and counts its indices
 * from there, so many can share a mesh. Soft and smooth edges come from vertex alpha alone, which
 * SDL blends across the triangles.
 */
#include "platform/mesh.h"

namespace zuve::platform {
namespace {

SDL_FPoint toSdl(Vector point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

// The alpha goes through the same sum with a value of 1. Full red at an alpha of 0.5 gives 128 for
// both red and alpha.
SDL_Color premultiplied(Colour colour) {
    const auto byte = [&](double value) {
        return static_cast<Uint8>(std::lround(std::clamp(value * colour.alpha, 0.0, 1.0) * 255));
    };
    return {byte(colour.red), byte(colour.green), byte(colour.blue), byte(1)};
}

/// One of a shape's concentric outlines.
struct Ring {
    // How far outside the box's edge it runs; negative is inside.
    double outset;
    double coverage;
};

/// What is left of a convex polygon on the side of a line to which `inwards` points.
std::vector<Vector> cutAlong(const std::vector<Vector>& polygon, Vector onLine, Vector inwards) {
    std::vector<Vector> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector from = polygon[i];
        const Vector to = polygon[(i + 1) % polygon.size()];
        const double fromDepth = (from - onLine).dot(inwards);
        const double toDepth = (to - onLine).dot(inwards);
        // A corner right on the line is kept here, and its product of zero below adds no second
        // copy of it.
        if (fromDepth >= 0) kept.push_back(from);
        // The edge crosses the line where the depth is zero: from 3 to -1, that is 3/4 of the way
        // along. The strict test also rules out dividing by zero.
        if (fromDepth * toDepth < 0) kept.push_back(lerp(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

}  // namespace

void Mesh::addQuad(const Transform& toPixels, const Box& box, const Box& texturePart, Colour colour) {
    const int first = static_cast<int>(vertices_.size());
    for (std::size_t i = 0; i < 4; ++i) addVertex(toPixels(box.corners()[i]), colour, texturePart.corners()[i]);
    addTriangles(first, first + 1, first + 2, first + 3);
}

void Mesh::addShape(const Transform& toPixels, const Box& box, const ShapeMark& shape, Colour colour) {
    const double pixel = 1 / toPixels.magnification();
    const double half = shape.strokeWidth / 2;
    // A stroke ignores softness. A fill's fade reaches inwards at most to the middle of its
    // shorter side, or the inner rings would turn inside out.
    const double softness = half > 0 ? 0 : std::min(shape.softness, std::min(box.width(), box.height()) / 2);
    std::vector<Ring> rings;
    if (half > 0) {
        // The stroke straddles the box's edge. At a width of 4 and a pixel of 1, coverage is full
        // from -1.5 to 1.5 and gone at -2.5 and 2.5.
        rings = {{-half - pixel / 2, 0}, {-half + pixel / 2, 1}, {half - pixel / 2, 1}, {half + pixel / 2, 0}};
    } else if (softness > pixel) {
        // Eased in and out, so that neither the inner nor the outer end of the fade shows as a line.
        constexpr int STEPS = 12;
        for (int step = 0; step <= STEPS; ++step) {
            const double inside = 1 - static_cast<double>(step) / STEPS;
            // With a softness of 8, coverage is 1 at 8 inside the edge, 0.5 at 4 inside and 0 at
            // the edge itself.
            rings.push_back({-softness * inside, inside * inside * (3 - 2 * inside)});
        }
    } else {
        rings = {{-pixel / 2, 1}, {pixel / 2, 0}};
    }
    // The square root keeps the flat pieces within about a third of a pixel of the true arc at
    // every radius. A radius of 16 pixels takes 4 pieces to a corner, and a square corner takes
    // none and is a single point.
    const int segments = static_cast<int>(std::ceil(std::sqrt(shape.cornerRadius / pixel)));
    const int ringSize = 4 * (segments + 1);

    const int first = static_cast<int>(vertices_.size());
    for (const Ring& ring : rings) {
        const double radius = segments == 0 ? 0 : std::max(0.0, shape.cornerRadius + ring.outset);
        double angle = 180;
        // These are the centres of the corner arcs. Growing by the outset less the radius leaves
        // them in the same place for each ring, until a radius is held at zero.
        for (const Vector corner : box.grown(ring.outset - radius).corners()) {
            for (int i = 0; i <= segments; ++i) {
                addVertex(toPixels(corner + polar(radius, angle + 90.0 * i / std::max(segments, 1))),
                          colour.withAlpha(colour.alpha * ring.coverage));
            }
            angle += 90;
        }
    }

    // The innermost ring of a fill is covered whole, while a stroke stays hollow.
    if (half == 0) addFan(first, ringSize);
    // Joins each ring to the next, point to point, which needs equally many points in each. It
    // runs to the end of the vertices, so this shape's must be the last in the mesh.
    for (int inner = first; inner + ringSize < static_cast<int>(vertices_.size()); inner += ringSize) {
        for (int i = 0; i < ringSize; ++i) {
            const int next = (i + 1) % ringSize;
            addTriangles(inner + i, inner + next, inner + ringSize + next, inner + ringSize + i);
        }
    }
}

// SDL refuses a whole mesh if one of its corners reads outside the texture, so what lies off the screen is cut away.
void Mesh::addScreenQuad(const Transform& toPixels, const Box& box, Size screen, Colour colour) {
    std::vector<Vector> polygon;
    for (const Vector corner : box.corners()) polygon.push_back(toPixels(corner));
    Vector inwards{0, 1};
    for (const Vector corner : Box{0, 0, screen.width, screen.height}.corners()) {
        polygon = cutAlong(polygon, corner, inwards);
        inwards = inwards.perpCCW();
    }

    const int first = static_cast<int>(vertices_.size());
    for (const Vector point : polygon) {
        // A point at x = 480 on a screen 1920 wide reads the texture at 0.25. Clamping takes off
        // what rounding in the cuts may leave beyond the edge.
        addVertex(point, colour,
                  {std::clamp(point.x / screen.width, 0.0, 1.0), std::clamp(point.y / screen.height, 0.0, 1.0)});
    }
    addFan(first, static_cast<int>(polygon.size()));
}

void Mesh::draw(SDL_Renderer* renderer, SDL_Texture* texture, SDL_BlendMode blend) const {
    if (indices_.empty()) return;
    texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(renderer, blend);
    SDL_RenderGeometry(renderer, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

void Mesh::addVertex(Vector position, Colour colour, Vector inTexture) {
    vertices_.push_back({toSdl(position), premultiplied(colour), toSdl(inTexture)});
}

void Mesh::addFan(int first, int count) {
    // Fewer than three points, as when a quad lies wholly off the screen, add nothing.
    for (int i = 2; i < count; ++i) indices_.insert(indices_.end(), {first, first + i - 1, first + i});
}

void Mesh::addTriangles(int first, int second, int third, int fourth) {
    indices_.insert(indices_.end(), {first, second, third, first, third, fourth});
}

}  // namespace zuve::platform
