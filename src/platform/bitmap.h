#pragma once

#include <filesystem>
#include <vector>

#include "engine/device.h"
#include "platform/sdl.h"

namespace zuve::platform {

struct Patch {
    Box box;
    bool isOpaque;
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
