#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

#include <SDL_ttf.h>

#include "engine/device.h"
#include "platform/sdl.h"

namespace zuve::platform {

/// The system font, Inter, from beside the pictures. Throws std::runtime_error if it is not there. Each face is
/// opened when it is first needed, so that a screen pays only for the weights and sizes that it writes in. Used on
/// the thread that lays out and draws.
class Fonts : public TextMetrics {
public:
    explicit Fonts(std::filesystem::path assets);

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

    /// A face that draws at one size. Changing a face's size throws away the glyphs that it has drawn, and a line
    /// costs several times as much from nothing as from glyphs drawn before.
    struct Sized {
        Face face;
        unsigned dpi = 0;
        std::uint64_t lastUse = 0;
    };

    std::filesystem::path fileOf(bool isBold) const;
    Face open(bool isBold) const;
    TTF_Font* measuring(bool isBold);
    /// One that draws at this size: kept from before if there is one, else a new one while fewer than are kept are
    /// open, else the one unused longest, set to it.
    TTF_Font* drawingAt(bool isBold, unsigned dpi);

    Library library_;
    std::filesystem::path assets_;
    std::array<Face, 2> measuring_;  ///< Regular and bold, left at one large size.
    std::array<std::vector<Sized>, 2> drawing_;
    std::uint64_t uses_ = 0;
};

}  // namespace zuve::platform
