#pragma once

#include "art/frame/picture.h"

/// The pictures of the middle of the lesson: from the photosystems, through light, to the chlorophyll molecule.
namespace zuve::art {

Pictures antennaPictures();
Pictures pigmentExplorerPictures();
Pictures sunlightPictures();
Pictures wavelengthPictures();
Pictures headAndTailPictures();

/// A picture that the lesson shows at one place, drawn in the coordinates of the 480 by 320 content area.
inline Picture pictureAt(const std::string& path, const Box& place, const Drawing& draw, double scale = 1) {
    return {path, place.size(), [=](Canvas& canvas) {
                const auto onScreen = canvas.at(place.centre() / -scale, 1 / scale);
                draw(canvas);
            }};
}

}  // namespace zuve::art
