#pragma once

#include "art/frame/picture.h"

namespace zuve::art {

Pictures openingZoomPictures();
Pictures lightPictures();
Pictures movingPartPictures();
Pictures photosystemPictures();
Pictures panoramaPictures();

/// The path of a picture in the lesson's folder, which the simulation reads too.
inline std::string lightReactionsFile(std::string_view name) {
    return "lightreactions/learn/" + std::string(name) + ".png";
}

}  // namespace zuve::art
