#pragma once

#include <filesystem>

#include "art/frame/picture.h"

namespace zuve::art {

/// Brings `folder` up to date: every picture at every density, and the index. A picture that looks as it did at the
/// last bake is left alone, and one that has left the table is removed.
void bake(const Pictures& pictures, const std::filesystem::path& folder);

/// Lays the pictures out side by side at their true relative sizes, each framed and named, in one PNG file.
void writeContactSheet(const Pictures& pictures, double pixelsPerUnit, const std::filesystem::path& file);

}  // namespace zuve::art
