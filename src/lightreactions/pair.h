#pragma once

#include "engine/display_object.h"

namespace zuve::lightreactions {

/// Two places: electrons travel in pairs, and protons often do.
struct Pair {
    Vector first;
    Vector second;

    constexpr Pair operator+(Vector offset) const { return {first + offset, second + offset}; }
};

/// An electron is drawn about as wide as a bound quinone, so on one it is drawn a little smaller: the pair then lies
/// side by side across the hexagon, below its name, neither hides the other, and each stays large enough for a finger
/// to take.
inline constexpr double ELECTRON_ON_A_QUINONE = 0.8;

constexpr Pair bothAt(Vector place) {
    return {place, place};
}

/// In front of whatever else their group holds.
inline void showPair(const Objects& pair, Pair where) {
    pair.front().get().at(where.first).show().toFront();
    pair.back().get().at(where.second).show().toFront();
}

}  // namespace zuve::lightreactions
