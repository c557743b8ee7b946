#pragma once

#include <array>

#include "engine/geometry.h"

/// Where the chloroplast's pieces lie when it is complete: offsets from the site on which the simulation builds it.
namespace zuve::chloroplast {

/// The centre of the whole organelle's picture, which the lesson and the test show.
inline constexpr Vector CENTRE{-14, -22};

inline constexpr Vector INTERMEMBRANE_SPACE{-12, -21};
inline constexpr Vector OUTER_MEMBRANE{-10, -22};
inline constexpr Vector INNER_MEMBRANE{-17, -11};
inline constexpr Vector STROMA{5, 0};

inline constexpr Vector LEFT_GRANUM{-70, 5};
inline constexpr Vector MIDDLE_GRANUM{18, 0};
inline constexpr Vector RIGHT_GRANUM{70, -5};
/// The left granum's discs, lowest first.
inline constexpr std::array<Vector, 5> THYLAKOIDS{{{-70, 30}, {-70, 20}, {-70, 10}, {-70, 0}, {-70, -10}}};

inline constexpr Vector SHORT_LAMELLA{-37, -20};
inline constexpr Vector LONG_LAMELLA{-15, 4};

}  // namespace zuve::chloroplast
