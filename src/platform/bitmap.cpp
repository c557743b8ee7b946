#include "platform/bitmap.h"

#include <optional>
#include <span>

#include <SDL_image.h>

namespace zuve::platform {
namespace {

/// The side, in pixels, of the squares by which empty parts of a picture are found.
constexpr int CELL = 32;

std::span<SDL_Color> rowOf(const SDL_Surface& surface, int y) {
    return {reinterpret_cast<SDL_Color*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch),
            static_cast<std::size_t>(surface.w)};
}

void premultiply(SDL_Surface& surface, TextureUse use) {
    for (int y = 0; y < surface.h; ++y) {
        for (SDL_Color& pixel : rowOf(surface, y)) {
            const auto scaled = [&](Uint8 value) { return static_cast<Uint8>((value * pixel.a + 127) / 255); };
            if (pixel.a != 255) pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
            if (use == TextureUse::mask) pixel.a = pixel.r;
        }
    }
}

/// Looks a little beyond the cell, since filtering spreads a pixel over its neighbours.
bool showsAnything(const SDL_Surface& surface, const Box& cell) {
    const Box near = cell.grown(2).intersected({0, 0, static_cast<double>(surface.w), static_cast<double>(surface.h)});
    for (int y = static_cast<int>(near.top); y < near.bottom; ++y) {
        const auto pixels =
            rowOf(surface, y).subspan(static_cast<std::size_t>(near.left), static_cast<std::size_t>(near.width()));
        if (std::ranges::any_of(pixels, [](SDL_Color pixel) { return pixel.a != 0; })) return true;
    }
    return false;
}

/// Joins the box to one directly above it that is just as wide, or adds it.
void addPatch(std::vector<Box>& patches, const Box& run) {
    const auto above = std::ranges::find_if(patches, [&](const Box& patch) {
        return patch.bottom == run.top && patch.left == run.left && patch.right == run.right;
    });
    if (above == patches.end()) return patches.push_back(run);
    above->bottom = run.bottom;
}

/// In pixels.
std::vector<Box> findPatches(const SDL_Surface& surface) {
    const Box whole{0, 0, static_cast<double>(surface.w), static_cast<double>(surface.h)};
    std::vector<Box> patches;
    for (int top = 0; top < surface.h; top += CELL) {
        std::optional<Box> run;
        for (int left = 0; left < surface.w + CELL; left += CELL) {
            const Box cell = Box{0, 0, CELL, CELL}.moved(c(left, top)).intersected(whole);
            if (!cell.isEmpty() && showsAnything(surface, cell)) {
                run = run.value_or(cell).united(cell);
            } else if (run) {
                addPatch(patches, *run);
                run.reset();
            }
        }
    }
    return patches;
}

OwnedSurface cropped(OwnedSurface surface, const Box& box) {
    const SDL_Rect part{static_cast<int>(box.left), static_cast<int>(box.top), static_cast<int>(box.width()),
                        static_cast<int>(box.height())};
    if (part.w == surface->w && part.h == surface->h) return surface;
    OwnedSurface result(SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(surface.get(), &part, result.get(), nullptr);
    return result;
}

}  // namespace

Bitmap decode(const std::filesystem::path& file, TextureUse use) {
    OwnedSurface surface(IMG_Load(file.c_str()));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return {.error = SDL_GetError()};

    premultiply(*surface, use);
    Bitmap bitmap{.patches = findPatches(*surface)};
    if (bitmap.patches.empty()) return bitmap;

    Box crop = bitmap.patches.front();
    const Transform toFractions = Transform::placing({}, {1.0 / surface->w, 1.0 / surface->h});
    for (Box& patch : bitmap.patches) {
        crop = crop.united(patch);
        patch = toFractions(patch);
    }
    bitmap.crop = toFractions(crop);
    bitmap.pixels = cropped(std::move(surface), crop);
    return bitmap;
}

}  // namespace zuve::platform
