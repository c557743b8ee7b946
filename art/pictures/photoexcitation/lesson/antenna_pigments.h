#pragma once

#include "art/kit/photosystems.h"

/// The photosystems as the lesson draws them: their antennae hold chlorophyll a as well as their accessory pigments.
namespace zuve::art {

/// The chlorophyll a that lies half behind the chlorophyll b of the same index, across the middle of its column from
/// it, so that the two keep within the antenna.
constexpr Vector antennaChlorophyllA(const std::array<Vector, 10>& chlorophylls, std::size_t index) {
    constexpr std::size_t COLUMN = 5;
    const std::size_t first = index < COLUMN ? 0 : COLUMN;
    double middle = 0;
    for (std::size_t i = first; i < first + COLUMN; ++i) middle += chlorophylls[i].x / COLUMN;
    return {2 * middle - chlorophylls[index].x, chlorophylls[index].y - 8};
}

Drawing lessonPsTwo(const PhotosystemLook& look);
Drawing lessonPsOne(const PhotosystemLook& look);

}  // namespace zuve::art
