#pragma once

#include "platform/host_system.h"
#include "platform/picture_files.h"
#include "platform/renderer.h"

namespace zuve::platform {

/// A window with all that it takes to draw in it.
struct Graphics {
    /// Full screen under a title, or off screen at a size.
    template <class Kind>
    Graphics(const Kind& titleOrPixels, const std::filesystem::path& documents,
             const std::filesystem::path& assets = assetsFolder())
        : window(titleOrPixels), pictures(assets, documents, window.viewport().scale()), fonts(assets) {}

    Window window;
    PictureFiles pictures;
    Fonts fonts;
    Renderer renderer{window, pictures, fonts};
};

}  // namespace zuve::platform
