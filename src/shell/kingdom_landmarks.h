#pragma once

#include "engine/vector.h"

/// The pictures that make up the tree of life, by their offsets from its centre.
namespace zuve::kingdoms {

inline constexpr Vector THREE_GROUPS{-4, -51.5};
inline constexpr Vector PLANTAE_GREEN{-69.9, -34.5};
inline constexpr Vector ARCHAEA{-67, 81.3};
inline constexpr Vector BACTERIA{66.5, 64.5};
inline constexpr Vector BACTERIA_GREEN{66.5, 63.5};
inline constexpr Vector PROTISTA{-4.5, 30.5};

}  // namespace zuve::kingdoms
