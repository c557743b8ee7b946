/*
 * Draws a picture into a Cairo image surface, then hashes its pixels or writes them out as PNG.
 * The constructor does all the drawing and flushes the surface, so the two reading methods work on
 * finished pixels and leave them unchanged. Both read the surface as one run of 32-bit values.
 */
#include "art/frame/raster.h"

#include <cmath>
#include <span>
#include <stdexcept>

#include <png.h>

namespace zuve::art {
namespace {

int pixelsFor(double units, double pixelsPerUnit) {
    // Rounds to the nearest pixel but never to 0, so that a thin picture still has a pixel.
    return std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit)));
}

std::span<const std::uint32_t> pixelsOf(cairo_surface_t* surface) {
    // One span can cover all rows because ARGB32 rows have no padding: four bytes a pixel already
    // meet Cairo's alignment. The span is valid only while the surface lives.
    return {reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface)),
            static_cast<std::size_t>(cairo_image_surface_get_width(surface)) * cairo_image_surface_get_height(surface)};
}

/// Cairo's colours are multiplied by their alpha; a PNG file's are not.
std::array<std::uint8_t, 4> straightRgba(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    // Clear pixels hold no colour, and dividing by their alpha would fail.
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        const std::uint32_t value = (argb >> shift) & 0xff;
        // Half the alpha is added to round to nearest: value 64 at alpha 128 gives (16320 + 64) /
        // 128 = 128.
        return static_cast<std::uint8_t>(alpha == 255 ? value : (value * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

Raster::Raster(const Picture& picture, double pixelsPerUnit)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelsFor(picture.size.width, pixelsPerUnit),
                                          pixelsFor(picture.size.height, pixelsPerUnit)),
               cairo_surface_destroy) {
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface_.get()), cairo_destroy);
    // Uses the rounded pixel count, so the picture fills the surface exactly: 10.4 units at 1.5
    // become 16 pixels, a scale of 1.538.
    cairo_scale(cr.get(), cairo_image_surface_get_width(surface_.get()) / picture.size.width,
                cairo_image_surface_get_height(surface_.get()) / picture.size.height);
    cairo_translate(cr.get(), picture.size.width / 2, picture.size.height / 2);
    // Made after the scaling, because the canvas takes the scale it finds as the base for
    // `magnification`.
    Canvas canvas(cr.get(), picture.size);
    picture.draw(canvas);
    // A Cairo context keeps its first error and ignores later calls, so one check after the
    // drawing is enough.
    if (const cairo_status_t status = cairo_status(cr.get()); status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(picture.path + ": " + cairo_status_to_string(status));
    }
    cairo_surface_flush(surface_.get());
}

std::uint64_t Raster::fingerprint() const {
    std::uint64_t hash = 0xcbf29ce484222325;  // FNV-1a, a pixel at a time
    // The multiplication wraps at 64 bits, as unsigned arithmetic allows.
    for (const std::uint32_t pixel : pixelsOf(surface_.get())) hash = (hash ^ pixel) * 0x100000001b3;
    return hash;
}

// Cairo can write PNG files too, but spends most of a bake squeezing them.
void Raster::writePng(const std::filesystem::path& file) const {
    const auto pixels = pixelsOf(surface_.get());
    std::vector<std::array<std::uint8_t, 4>> rgba(pixels.size());
    std::ranges::transform(pixels, rgba.begin(), straightRgba);

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = cairo_image_surface_get_width(surface_.get());
    image.height = cairo_image_surface_get_height(surface_.get());
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // The first 0 keeps the samples as 8-bit values; the second is the row stride and means
    // tightly packed rows.
    if (png_image_write_to_file(&image, file.c_str(), 0, rgba.data(), 0, nullptr) == 0) {
        throw std::runtime_error(file.string() + ": " + image.message);
    }
}

}  // namespace zuve::art
