#pragma once

#include "art/frame/canvas.h"

namespace zuve::art {

enum class EnergyLevel { ground, excited };

struct AtomModel {
    double groundRadius = 70;
    double excitedRadius = 108;
    EnergyLevel occupied = EnergyLevel::ground;  ///< This orbit is solid and the other dashed.
    double lettering = 10.5;
    /// The nucleus and the ground state are named above the nucleus rather than below it, out of the way of light
    /// that crosses the atom from the upper left, and clear of an electron on the ground orbit.
    bool isNamedAbove = false;
    /// "Ground state" is bent round the inside of its orbit's foot, as "Excited state" is round the outside, so that it
    /// names the orbit and not the nucleus.
    bool isGroundNamedAlongOrbit = false;
    /// Where the orbits lie close for the electron drawn on them, the excited state's name is smaller than the others
    /// so as to leave room on both sides of it. Nothing means the same size.
    double excitedNameSize = 0;
    /// How far the excited state's name is moved from midway between the orbits, away from the one the electron is
    /// on (`occupied`), so that the electron passes it with room to spare.
    double excitedNameShift = 0;
};

/// A carbon nucleus at the origin and the two orbits of an outer electron, named. The electron is not drawn.
void drawAtomModel(Canvas& canvas, const AtomModel& options);
/// Its two halves, translucent. The nucleus belongs to the ground level.
void drawGroundLevel(Canvas& canvas, const AtomModel& options);
void drawExcitedLevel(Canvas& canvas, const AtomModel& options);

}  // namespace zuve::art
