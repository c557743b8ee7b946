#pragma once

#include "art/kit/photosystems.h"

/// Photosystem II as the lesson draws it: its antenna holds chlorophyll a as well as its accessory pigments.
namespace zuve::art {

/// The chlorophyll a that lies half behind the chlorophyll b of the same index, across the middle of its column from
/// it, so that the two keep within the antenna.
constexpr Vector antennaChlorophyllA(std::size_t index) {
    const auto& chlorophylls = landmarks::PS_TWO.chlorophylls;
    const std::size_t first = index < chlorophylls.size() / 2 ? 0 : chlorophylls.size() / 2;
    double middle = 0;
    for (std::size_t i = first; i < first + chlorophylls.size() / 2; ++i) {
        middle += chlorophylls[i].x / static_cast<double>(chlorophylls.size() / 2);
    }
    return {2 * middle - chlorophylls[index].x, chlorophylls[index].y - 8};
}

Drawing lessonPsTwo(const PhotosystemLook& look);

}  // namespace zuve::art
