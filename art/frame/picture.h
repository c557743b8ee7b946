#pragma once

#include <string>
#include <vector>

#include "art/frame/drawing.h"

namespace zuve::art {

/// One row of a picture table.
struct Picture {
    std::string path;  ///< As the scenes ask for it, without a density's suffix.
    Size size;         ///< In content units.
    Drawing draw;
    double fineness = 1;  ///< The largest scale at which a scene shows it.
};

/// The piece of a larger drawing that a scene shows around the centre of `place`, at the given scale. The drawing keeps
/// its own coordinates, which are usually those of the 480 by 320 content area.
inline Picture pictureAt(const std::string& path, const Box& place, const Drawing& draw, double scale = 1) {
    return {path, place.size(), [=](Canvas& canvas) {
                const auto inPlace = canvas.at(place.centre() / -scale, 1 / scale);
                draw(canvas);
            }};
}

using Pictures = std::vector<Picture>;

inline void append(Pictures& table, const Pictures& rows) {
    table.insert(table.end(), rows.begin(), rows.end());
}

inline Pictures joined(std::initializer_list<Pictures> tables) {
    Pictures all;
    for (const Pictures& table : tables) append(all, table);
    return all;
}

}  // namespace zuve::art
