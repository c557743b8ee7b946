#include "platform/mesh.h"

namespace zuve::platform {
namespace {

SDL_FPoint toSdl(Vector point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

SDL_Color premultiplied(Colour colour) {
    const auto byte = [&](double value) {
        return static_cast<Uint8>(std::lround(std::clamp(value * colour.alpha, 0.0, 1.0) * 255));
    };
    return {byte(colour.red), byte(colour.green), byte(colour.blue), byte(1)};
}

/// One of a shape's concentric outlines.
struct Ring {
    double outset;
    double coverage;
};

}  // namespace

void Mesh::addQuad(const Transform& toPixels, const Box& box, const Box& texturePart, Colour colour) {
    const int first = static_cast<int>(vertices_.size());
    for (std::size_t i = 0; i < 4; ++i) addVertex(toPixels(box.corners()[i]), colour, texturePart.corners()[i]);
    addTriangles(first, first + 1, first + 2, first + 3);
}

void Mesh::addShape(const Transform& toPixels, const Box& box, const ShapeMark& shape, Colour colour) {
    const double pixel = 1 / toPixels.magnification();
    const double half = shape.strokeWidth / 2;
    const std::vector<Ring> rings = half > 0 ? std::vector<Ring>{{-half - pixel / 2, 0},
                                                                 {-half + pixel / 2, 1},
                                                                 {half - pixel / 2, 1},
                                                                 {half + pixel / 2, 0}}
                                             : std::vector<Ring>{{-pixel / 2, 1}, {pixel / 2, 0}};
    const int segments = static_cast<int>(std::ceil(std::sqrt(shape.cornerRadius / pixel)));
    const int ringSize = 4 * (segments + 1);

    const int first = static_cast<int>(vertices_.size());
    for (const Ring& ring : rings) {
        const double radius = segments == 0 ? 0 : std::max(0.0, shape.cornerRadius + ring.outset);
        double angle = 180;
        for (const Vector corner : box.grown(ring.outset - radius).corners()) {
            for (int i = 0; i <= segments; ++i) {
                addVertex(toPixels(corner + polar(radius, angle + 90.0 * i / std::max(segments, 1))),
                          colour.withAlpha(colour.alpha * ring.coverage));
            }
            angle += 90;
        }
    }

    for (int i = 2; half == 0 && i < ringSize; ++i) indices_.insert(indices_.end(), {first, first + i - 1, first + i});
    for (int inner = first; inner + ringSize < static_cast<int>(vertices_.size()); inner += ringSize) {
        for (int i = 0; i < ringSize; ++i) {
            const int next = (i + 1) % ringSize;
            addTriangles(inner + i, inner + next, inner + ringSize + next, inner + ringSize + i);
        }
    }
}

void Mesh::mapToScreen(Size screen) {
    for (SDL_Vertex& vertex : vertices_) {
        vertex.tex_coord = toSdl({vertex.position.x / screen.width, vertex.position.y / screen.height});
    }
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

void Mesh::addTriangles(int first, int second, int third, int fourth) {
    indices_.insert(indices_.end(), {first, second, third, first, third, fourth});
}

}  // namespace zuve::platform
