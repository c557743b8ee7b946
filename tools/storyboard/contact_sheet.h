#pragma once

#include <filesystem>
#include <vector>

#include "platform/fonts.h"

namespace zuve::tools {

/// Gathers frames, at half their size and named, into pictures of twelve: "STEM-1.png", "STEM-2.png" and so on.
class ContactSheets {
public:
    ContactSheets(std::filesystem::path stem, platform::Fonts& fonts) : stem_(std::move(stem)), fonts_(fonts) {}

    void add(const std::string& name, SDL_Surface& frame);
    /// Writes the sheet in hand, full or not.
    void flush();

private:
    std::filesystem::path stem_;
    platform::Fonts& fonts_;
    platform::OwnedSurface sheet_;
    int frames_ = 0;
};

void writePng(SDL_Surface& picture, const std::filesystem::path& file);

}  // namespace zuve::tools
