/*
 * Loads a picture and prepares it for drawing: colours are premultiplied by alpha, the parts with
 * something to see are gathered into rectangular patches, and the pixels are cropped to the box
 * around those patches. The steps depend on their order, since the search for empty cells needs
 * transparent pixels to be all zero, which premultiplying ensures. Patches and crop are handed out
 * as fractions of the whole picture, not of the cropped one.
 */
#include "platform/bitmap.h"

#include <bit>
#include <span>

#include <SDL_image.h>

namespace zuve::platform {
namespace {

/// The side, in pixels, of the squares by which empty parts of a picture are found.
constexpr int CELL = 32;

// Rows are found by pitch, which counts bytes and may exceed the width of the pixels. The cast
// needs a surface in RGBA32, whose bytes lie in the order of SDL_Color.
std::span<SDL_Color> rowOf(const SDL_Surface& surface, int y) {
    return {reinterpret_cast<SDL_Color*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch),
            static_cast<std::size_t>(surface.w)};
}

Box boxOf(const SDL_Surface& surface) {
    return {0, 0, static_cast<double>(surface.w), static_cast<double>(surface.h)};
}

void premultiply(SDL_Surface& surface, TextureUse use) {
    for (int y = 0; y < surface.h; ++y) {
        for (SDL_Color& pixel : rowOf(surface, y)) {
            // Adding 127 rounds to the nearest value: 3 at alpha 128 is about 1.5 and gives 511 /
            // 255 = 2, where plain division would give 1.
            const auto scaled = [&](Uint8 value) { return static_cast<Uint8>((value * pixel.a + 127) / 255); };
            if (pixel.a != 255) pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
            // Has to follow the premultiplying, so that a mask's alpha is its red already weakened
            // by the old alpha.
            if (use == TextureUse::mask) pixel.a = pixel.r;
        }
    }
}

/// The cell as a patch, or none if it is empty. Looks a little beyond it, since filtering spreads each pixel.
std::optional<Patch> patchOf(const SDL_Surface& surface, const Box& cell) {
    const SDL_Rect near = toSdl(cell.grown(4).intersected(boxOf(surface)));
    Uint32 anyBits = 0;
    Uint32 allBits = ~0U;
    for (int y = near.y; y < near.y + near.h; ++y) {
        for (const SDL_Color pixel : rowOf(surface, y).subspan(near.x, near.w)) {
            anyBits |= std::bit_cast<Uint32>(pixel);
            allBits &= std::bit_cast<Uint32>(pixel);
        }
    }
    // The bits joined by OR are zero only if each pixel is zero. Those joined by AND keep an alpha
    // of 255 only if each pixel has it, and the two are equal only if all pixels are the same.
    if (anyBits == 0) return std::nullopt;

    const auto common = std::bit_cast<SDL_Color>(allBits);
    Patch patch{cell, {.isOpaque = common.a == 255}};
    if (patch.kind.isOpaque && anyBits == allBits)
        patch.kind.plain = {common.r / 255.0, common.g / 255.0, common.b / 255.0};
    return patch;
}

/// Joins the patch to one of its kind with which it makes a rectangle, or adds it.
void join(std::vector<Patch>& patches, const Patch& added) {
    const auto neighbour = std::ranges::find_if(patches, [&](const Patch& patch) {
        const Box& box = patch.box;
        const bool isLeft = box.right == added.box.left && box.top == added.box.top && box.bottom == added.box.bottom;
        const bool isAbove = box.bottom == added.box.top && box.left == added.box.left && box.right == added.box.right;
        return patch.kind == added.kind && (isLeft || isAbove);
    });
    if (neighbour == patches.end()) return patches.push_back(added);
    neighbour->box = neighbour->box.united(added.box);
}

/// In pixels.
std::vector<Patch> findPatches(const SDL_Surface& surface) {
    std::vector<Patch> patches;
    for (int top = 0; top < surface.h; top += CELL) {
        std::vector<Patch> row;
        for (int left = 0; left < surface.w; left += CELL) {
            const Box cell = Box{0, 0, CELL, CELL}.moved(c(left, top)).intersected(boxOf(surface));
            if (const auto patch = patchOf(surface, cell)) join(row, *patch);
        }
        // Cells are joined along the row first, because a run joins the patch above only if both
        // sides line up. An opaque picture of one colour, 96 by 64, gives two runs of 96 by 32 and
        // then a single patch.
        for (const Patch& run : row) join(patches, run);
    }
    return patches;
}

OwnedSurface cropped(OwnedSurface surface, const Box& box) {
    const SDL_Rect part = toSdl(box);
    if (part.w == surface->w && part.h == surface->h) return surface;
    OwnedSurface result(SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, 32, SDL_PIXELFORMAT_RGBA32));
    // Without this the blit would blend by alpha into the empty surface instead of copying the
    // pixels as they are.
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
    // Catches a failed load and a failed conversion alike, since the latter leaves the surface
    // null too.
    if (!surface) return {.error = SDL_GetError()};

    premultiply(*surface, use);
    Bitmap bitmap{.patches = findPatches(*surface)};
    // A wholly transparent picture ends here, with no patches and no pixels set, and without
    // reporting an error.
    if (bitmap.patches.empty()) return bitmap;

    Box crop = bitmap.patches.front().box;
    const Transform toFractions = Transform::placing({}, {1.0 / surface->w, 1.0 / surface->h});
    for (Patch& patch : bitmap.patches) {
        // The crop is gathered in pixels, so this must come before the patch's box is turned into
        // fractions.
        crop = crop.united(patch.box);
        patch.box = toFractions(patch.box);
    }
    bitmap.crop = toFractions(crop);
    bitmap.pixels = cropped(std::move(surface), crop);
    return bitmap;
}

}  // namespace zuve::platform
