#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/colour.h"
#include "engine/device.h"
#include "platform/sdl.h"

namespace zuve::platform {

struct Patch {
    struct Kind {
        bool isOpaque;
        std::optional<Colour> plain;  ///< Its colour, if it has only one.

        bool operator==(const Kind&) const = default;
    };

    Box box;
    Kind kind;
};

/// A decoded picture without its transparent margins. Boxes are in fractions of the whole picture.
struct Bitmap {
    OwnedSurface pixels;         ///< Premultiplied RGBA; none if the picture shows nothing.
    Box crop;                    ///< Where the pixels lie.
    std::vector<Patch> patches;  ///< Between them they hold everything that shows, and little else.
    std::string error;
};

/// Safe on any thread. A mask comes out with its whiteness as its alpha.
Bitmap decode(const std::filesystem::path& file, TextureUse use);

}  // namespace zuve::platform
