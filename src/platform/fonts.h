#pragma once

#include <filesystem>
#include <map>

#include <SDL_ttf.h>

#include "engine/device.h"
#include "platform/sdl.h"

namespace zuve::platform {

/// The system font, Inter, from beside the pictures. Throws std::runtime_error if it is not there.
class Fonts : public TextMetrics {
public:
    explicit Fonts(const std::filesystem::path& assets);

    double widthOf(std::string_view line, Font font) override;
    /// One line in white, premultiplied, at the font's size times `pixelsPerUnit`. None for an empty line.
    OwnedSurface rasterise(const std::string& line, Font font, double pixelsPerUnit);

private:
    using Face = Owned<TTF_Font, TTF_CloseFont>;

    struct Library {
        Library() { TTF_Init(); }
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        ~Library() { TTF_Quit(); }
    };

    static Face open(const std::filesystem::path& assets, bool isBold);

    Library library_;
    std::array<Face, 2> measuring_;  ///< Regular and bold, left at one large size.
    std::array<Face, 2> drawing_;
};

}  // namespace zuve::platform
