#pragma once

#include <functional>
#include <string>
#include <vector>

#include "art/frame/canvas.h"

namespace zuve::art {

using Drawing = std::function<void(Canvas&)>;

inline Drawing scaled(double scale, const Drawing& drawing) {
    return [=](Canvas& canvas) {
        const auto resized = canvas.at({}, scale);
        drawing(canvas);
    };
}

/// One row of a picture table.
struct Picture {
    std::string path;  ///< As the scenes ask for it, without a density's suffix.
    Size size;         ///< In content units.
    Drawing draw;
    double fineness = 1;  ///< The largest scale at which a scene shows it.
};

using Pictures = std::vector<Picture>;

inline void append(Pictures& table, const Pictures& rows) {
    table.insert(table.end(), rows.begin(), rows.end());
}

}  // namespace zuve::art
