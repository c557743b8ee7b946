#include "art/kit/chloroplast.h"
#include "art/kit/thylakoid_zoom.h"
#include "art/pictures/folders.h"
#include "art/pictures/tables.h"

namespace zuve::art {
namespace {

constexpr Size CHLOROPLAST_PICTURE{319.5, 200.5};

Picture stage(const std::string& path, const Drawing& view) {
    // The scenes put these pictures right of the screen's centre; this centres the window above the caption.
    constexpr Vector WINDOW{-10, -28};
    return {path, {501.6, 316.8}, moved(WINDOW, view)};
}

}  // namespace

Pictures openingZoomPictures() {
    return {
        {PHOTOEXCITATION_SIMULATION + "41/chloroplast.png", CHLOROPLAST_PICTURE,
         moved({0, -3}, scaled(1.05, drawChloroplast))},
        stage(LIGHT_REACTIONS_LESSON + "6/1.png", drawGranumCloseUp),
        stage(LIGHT_REACTIONS_LESSON + "6/2.png", drawThylakoidCloseUp),
        {LIGHT_REACTIONS_LESSON + "6/closeup.png", {449.25, 100.25}, drawMembraneCloseUp},
    };
}

}  // namespace zuve::art
