#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "art/frame/picture.h"

namespace zuve::art {

/// A picture drawn into pixels.
class Raster {
public:
    Raster(const Picture& picture, double pixelsPerUnit);

    /// Differs, for all practical purposes, whenever a pixel does.
    std::uint64_t fingerprint() const;
    void writePng(const std::filesystem::path& file) const;

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
};

}  // namespace zuve::art
