#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/colour.h"
#include "engine/device.h"

namespace zuve {

/// A box with rounded corners, filled or outlined.
struct ShapeMark {
    double cornerRadius = 0;
    double strokeWidth = 0;  ///< 0 fills the shape.
    double softness = 0;     ///< How far inside its edge a filled shape begins to fade out.

    bool operator==(const ShapeMark&) const = default;
};

struct PictureMark {
    std::shared_ptr<Texture> texture;
    Box part;  ///< What the box shows, in fractions of the whole picture.
    std::shared_ptr<Texture> mask;
    Transform maskPlacement;  ///< From the mask's centre to the box's coordinates.

    bool operator==(const PictureMark&) const = default;
};

struct TextMark {
    std::string line;
    Font font;

    bool operator==(const TextMark&) const = default;
};

struct Mark {
    Transform toContent;
    Box box;
    Colour colour;  ///< Its alpha is the opacity, that of the groups around it included.
    std::variant<ShapeMark, PictureMark, TextMark> what;

    bool operator==(const Mark&) const = default;
};

/// One frame as a value, back to front. Two equal lists look the same, so a still screen need not be drawn again.
struct DrawList {
    Colour background;
    std::vector<Mark> marks;

    bool operator==(const DrawList&) const = default;
};

}  // namespace zuve
