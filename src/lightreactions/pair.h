#pragma once

#include "engine/display_object.h"

namespace zuve::lightreactions {

/// Two places: electrons travel in pairs, and protons often do.
struct Pair {
    Vector first;
    Vector second;

    constexpr Pair operator+(Vector offset) const { return {first + offset, second + offset}; }
};

constexpr Pair bothAt(Vector place) {
    return {place, place};
}

/// In front of whatever else their group holds.
inline void showPair(const Objects& pair, Pair where) {
    pair.front().get().at(where.first).show().toFront();
    pair.back().get().at(where.second).show().toFront();
}

}  // namespace zuve::lightreactions
