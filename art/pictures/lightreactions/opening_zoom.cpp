#include "art/kit/chloroplast.h"
#include "art/kit/shapes.h"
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

/// The lumen's blue runs on, unfaded, to the foot of the picture, so that it reads as the same region that fills the
/// lesson's later views below the membrane. It starts behind the bilayer and melts away at its ends as the bilayer
/// does.
void drawMembraneOverLumen(Canvas& canvas) {
    constexpr double BEHIND_BILAYER = 10;
    constexpr double END_FADE = 45;
    constexpr double FOOT_FADE = 4;
    const Box frame = canvas.frame();
    {
        const auto sheet = canvas.layer();
        const Box lumen{frame.left, BEHIND_BILAYER, frame.right, frame.bottom};
        canvas.fill(rectangle(lumen), Paint::linear({0, lumen.bottom - FOOT_FADE}, {0, lumen.bottom},
                                                    {{0, palette::deepLumen}, {1, palette::deepLumen.withAlpha(0)}}));
        fadeEnds(canvas, lumen, END_FADE);
    }
    drawMembraneCloseUp(canvas);
}

}  // namespace

Pictures openingZoomPictures() {
    return {
        {PHOTOEXCITATION_SIMULATION + "41/chloroplast.png", CHLOROPLAST_PICTURE,
         moved({0, -3}, scaled(1.05, drawChloroplast))},
        stage(LIGHT_REACTIONS_LESSON + "6/1.png", drawGranumCloseUp),
        stage(LIGHT_REACTIONS_LESSON + "6/2.png", drawThylakoidCloseUp),
        {LIGHT_REACTIONS_LESSON + "6/closeup.png", {449.25, 100.25}, drawMembraneOverLumen},
    };
}

}  // namespace zuve::art
