#include "platform/fonts.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <stdexcept>
#include <utility>

namespace zuve::platform {
namespace {

/// Large enough for whole pixels not to matter, so that lines break alike on every display.
constexpr int MEASURING_SIZE = 200;

/// SDL_ttf takes whole points only, so a fractional size is asked for as a few points at a high resolution.
constexpr int POINTS_FOR_FINE_SIZES = 9;
constexpr double DPI_PER_PIXEL = 72.0 / POINTS_FOR_FINE_SIZES;

/// Faces kept at their sizes, of each weight: enough for a screen's captions, labels and buttons.
constexpr std::size_t SIZES_KEPT = 4;

/// White premultiplied is its alpha in every channel. Done so, a line costs a fraction of what the general
/// conversion does, and comes out the same.
void premultiplyWhite(SDL_Surface& surface) {
    constexpr Uint32 WHITE_RGB = 0x00FFFFFF;
    const auto row = [&](int y) {
        auto* first = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
        return std::span(first, static_cast<std::size_t>(surface.w));
    };
    bool isWhite = surface.format->format == SDL_PIXELFORMAT_ARGB8888;
    for (int y = 0; isWhite && y < surface.h; ++y) {
        isWhite = std::ranges::all_of(row(y), [](Uint32 pixel) { return (pixel & WHITE_RGB) == WHITE_RGB; });
    }
    if (!isWhite) {
        SDL_PremultiplyAlpha(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                             surface.format->format, surface.pixels, surface.pitch);
        return;
    }
    for (int y = 0; y < surface.h; ++y) {
        for (Uint32& pixel : row(y)) {
            const Uint32 alpha = pixel >> 24;
            pixel = alpha << 24 | alpha << 16 | alpha << 8 | alpha;
        }
    }
}

}  // namespace

Fonts::Fonts(std::filesystem::path assets) : assets_(std::move(assets)) {
    for (const bool isBold : {false, true}) {
        const std::filesystem::path file = fileOf(isBold);
        if (!std::filesystem::is_regular_file(file)) throw std::runtime_error("cannot find the font " + file.string());
    }
}

double Fonts::widthOf(std::string_view line, Font font) {
    int width = 0;
    TTF_SizeUTF8(measuring(font.isBold), std::string(line).c_str(), &width, nullptr);
    return width * font.size / MEASURING_SIZE;
}

OwnedSurface Fonts::rasterise(const std::string& line, Font font, double pixelsPerUnit) {
    const auto dpi = static_cast<unsigned>(std::max(1L, std::lround(font.size * pixelsPerUnit * DPI_PER_PIXEL)));
    TTF_Font* const face = drawingAt(font.isBold, dpi);

    OwnedSurface surface(TTF_RenderUTF8_Blended(face, line.c_str(), {255, 255, 255, 255}));
    if (surface) premultiplyWhite(*surface);
    return surface;
}

TTF_Font* Fonts::drawingAt(bool isBold, unsigned dpi) {
    std::vector<Sized>& faces = drawing_[isBold];
    auto found = std::ranges::find(faces, dpi, &Sized::dpi);
    if (found == faces.end()) {
        if (faces.size() < SIZES_KEPT) {
            faces.push_back({.face = open(isBold)});
            found = std::prev(faces.end());
        } else {
            found = std::ranges::min_element(faces, {}, &Sized::lastUse);
        }
        TTF_SetFontSizeDPI(found->face.get(), POINTS_FOR_FINE_SIZES, dpi, dpi);
        found->dpi = dpi;
    }
    found->lastUse = ++uses_;
    return found->face.get();
}

TTF_Font* Fonts::measuring(bool isBold) {
    Face& face = measuring_[isBold];
    if (!face) face = open(isBold);
    return face.get();
}

std::filesystem::path Fonts::fileOf(bool isBold) const {
    return assets_ / "fonts" / (isBold ? "Inter-Bold.otf" : "Inter-Regular.otf");
}

Fonts::Face Fonts::open(bool isBold) const {
    const std::filesystem::path file = fileOf(isBold);
    Face face(TTF_OpenFont(file.c_str(), MEASURING_SIZE));
    if (!face) throw std::runtime_error("cannot read the font " + file.string());
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

}  // namespace zuve::platform
