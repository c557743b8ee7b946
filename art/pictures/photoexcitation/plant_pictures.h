#pragma once

#include "art/frame/picture.h"

/// The topic's way in: from the kingdoms, through the leaf and the chloroplast, to the thylakoid membrane.
namespace zuve::art {

// The lesson's, which the simulation and the test show too.
Pictures kingdomPictures();
Pictures leafPictures();
Pictures chloroplastPartPictures();
Pictures thylakoidPictures();

// The simulation's own.
Pictures plantChoicePictures();
Pictures chloroplastBuildPictures();

/// The picture of one piece of a larger drawing, to be put at `centre` in that drawing.
inline Picture pieceAt(Vector centre, const std::string& path, Size size, const Drawing& draw) {
    return {path, size, [=](Canvas& canvas) {
                const auto inPlace = canvas.at(-centre);
                draw(canvas);
            }};
}

}  // namespace zuve::art
