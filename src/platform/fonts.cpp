#include "platform/fonts.h"

#include <stdexcept>

namespace zuve::platform {
namespace {

/// Large enough for whole pixels not to matter, so that lines break alike on every display.
constexpr int MEASURING_SIZE = 200;

/// SDL_ttf takes whole points only, so a fractional size is asked for as a few points at a high resolution.
constexpr int POINTS_FOR_FINE_SIZES = 9;
constexpr double DPI_PER_PIXEL = 72.0 / POINTS_FOR_FINE_SIZES;

}  // namespace

Fonts::Fonts(const std::filesystem::path& assets)
    : measuring_{open(assets, false), open(assets, true)}, drawing_{open(assets, false), open(assets, true)} {}

double Fonts::widthOf(std::string_view line, Font font) {
    int width = 0;
    TTF_SizeUTF8(measuring_[font.isBold].get(), std::string(line).c_str(), &width, nullptr);
    return width * font.size / MEASURING_SIZE;
}

OwnedSurface Fonts::rasterise(const std::string& line, Font font, double pixelsPerUnit) {
    TTF_Font* const face = drawing_[font.isBold].get();
    const auto dpi = static_cast<unsigned>(std::max(1L, std::lround(font.size * pixelsPerUnit * DPI_PER_PIXEL)));
    TTF_SetFontSizeDPI(face, POINTS_FOR_FINE_SIZES, dpi, dpi);

    OwnedSurface surface(TTF_RenderUTF8_Blended(face, line.c_str(), {255, 255, 255, 255}));
    if (surface) {
        SDL_PremultiplyAlpha(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                             surface->format->format, surface->pixels, surface->pitch);
    }
    return surface;
}

Fonts::Face Fonts::open(const std::filesystem::path& assets, bool isBold) {
    const std::filesystem::path file = assets / "fonts" / (isBold ? "Inter-Bold.otf" : "Inter-Regular.otf");
    Face face(TTF_OpenFont(file.c_str(), MEASURING_SIZE));
    if (!face) throw std::runtime_error("cannot read the font " + file.string());
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

}  // namespace zuve::platform
