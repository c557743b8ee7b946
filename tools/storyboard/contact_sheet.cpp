/*
 * Lays frames out in a grid and writes each sheet as it fills; flush() writes the rest. The sheet
 * is created by the first frame put on it, whose size sets the cells, so frames should be of one
 * size.
 */
#include "storyboard/contact_sheet.h"

#include <stdexcept>

#include <SDL_image.h>

namespace zuve::tools {
namespace {

constexpr int COLUMNS = 3;
constexpr int ROWS = 4;
constexpr int GAP = 16;

}  // namespace

void ContactSheets::add(const std::string& name, SDL_Surface& frame) {
    const int width = frame.w / 2;
    const int height = frame.h / 2;
    if (!sheet_) {
        sheet_.reset(SDL_CreateRGBSurfaceWithFormat(0, COLUMNS * (width + GAP), ROWS * (height + GAP), 32,
                                                    SDL_PIXELFORMAT_RGB888));
        SDL_FillRect(sheet_.get(), nullptr, SDL_MapRGB(sheet_->format, 35, 48, 59));
    }

    // Counts on across sheets: the 14th frame has index 13, so cell 1, the second column of the
    // top row.
    const int cell = frames_++ % (COLUMNS * ROWS);
    SDL_Rect place{cell % COLUMNS * (width + GAP) + GAP / 2, cell / COLUMNS * (height + GAP) + GAP, width, height};
    // The linear stretch works only between surfaces of the same format.
    const platform::OwnedSurface converted(SDL_ConvertSurface(&frame, sheet_->format, 0));
    SDL_SoftStretchLinear(converted.get(), nullptr, sheet_.get(), &place);
    // The name goes into the gap left free above the picture.
    place.y -= GAP;
    SDL_BlitSurface(fonts_.rasterise(name, systemFontBold(13), 1).get(), nullptr, sheet_.get(), &place);

    if (cell + 1 == COLUMNS * ROWS) flush();
}

void ContactSheets::flush() {
    if (!sheet_) return;
    // Rounds up: 12 frames give sheet 1, and 13 or 14 give sheet 2.
    const int number = (frames_ - 1) / (COLUMNS * ROWS) + 1;
    writePng(*sheet_, stem_.string() + "-" + std::to_string(number) + ".png");
    // Makes the next add() start a new sheet, and a second flush() do nothing.
    sheet_.reset();
}

void writePng(SDL_Surface& picture, const std::filesystem::path& file) {
    if (IMG_SavePNG(&picture, file.c_str()) != 0) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace zuve::tools
