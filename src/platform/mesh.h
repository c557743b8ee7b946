#pragma once

#include <vector>

#include "engine/draw_list.h"
#include "platform/sdl.h"

namespace zuve::platform {

/// Triangles in screen pixels, gathered for one drawing call.
class Mesh {
public:
    /// `box` and `texturePart` are mapped onto each other, corner to corner.
    void addQuad(const Transform& toPixels, const Box& box, const Box& texturePart, Colour colour);
    /// With an edge that fades over one pixel.
    void addShape(const Transform& toPixels, const Box& box, const ShapeMark& shape, Colour colour);
    /// A quad that reads a screen-sized texture at the very pixels that it covers.
    void addScreenQuad(const Transform& toPixels, const Box& box, Size screen, Colour colour);

    /// With no texture, in its own colours.
    void draw(SDL_Renderer* renderer, SDL_Texture* texture = nullptr, SDL_BlendMode blend = premultipliedOver()) const;

private:
    void addVertex(Vector position, Colour colour, Vector inTexture = {});
    void addFan(int first, int count);
    void addTriangles(int first, int second, int third, int fourth);

    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace zuve::platform
