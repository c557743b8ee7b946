#pragma once

#include "art/frame/drawing.h"

/// The skeletal formulas of the pigments and of G3P. Landmarks are in bond lengths: multiply them by `bond`.
/// Letters are 0.64 of a bond high, so switch `lettered` off where a bond is shown shorter than 12.5 units.
namespace zuve::art {

enum class Chlorophyll { a, b };

struct ChlorophyllFormula {
    Chlorophyll kind = Chlorophyll::a;
    double bond = 13;
    bool withTail = true;  ///< Without it, a wavy bond marks where the tail is cut off.
    bool lettered = true;
    /// Above 1, the group that tells a from b is lettered that much larger and marked in yellow, for a picture shown
    /// small.
    double sideGroupLettering = 1;
};

inline constexpr Box CHLOROPHYLL_HEAD_BOUNDS{-4.1, -4.1, 4.2, 6.6};
inline constexpr Box CHLOROPHYLL_BOUNDS{-4.1, -4.1, 4.2, 19.8};
/// The middle of the group on carbon 7: CH₃ in chlorophyll a, CHO in b.
inline constexpr Vector CHLOROPHYLL_SIDE_GROUP{2.35, -3.5};
/// The radius of the ring of alternating bonds around which the delocalised electrons move.
inline constexpr double CHLOROPHYLL_RING_RADIUS = 2.45;

/// The magnesium is at the origin and the tail hangs down on the left.
Drawing chlorophyllFormula(const ChlorophyllFormula& options);

/// These three lie along the x axis, centred on the origin.
inline constexpr Size PHYTOL_TAIL_BONDS{16, 2.2};
inline constexpr Size CAROTENE_BONDS{20.6, 5.4};
inline constexpr Size G3P_BONDS{7, 3.6};

/// From the oxygen that joins it to the head, on the left.
Drawing phytolTailFormula(double bond);
Drawing caroteneFormula(double bond);
/// Glyceraldehyde 3-phosphate.
Drawing g3pFormula(double bond);

}  // namespace zuve::art
