#pragma once

#include "shell/constants.h"
#include "shell/landmarks.h"

/// Where the lesson sets the two photosystems side by side to name their special pairs, and where the names stand.
/// Its pictures are drawn to the same places.
namespace zuve::photoexcitation::reaction_centres {

inline constexpr Vector PS_TWO = centre(-110, 0);
inline constexpr Vector PS_ONE = centre(110, 0);
inline constexpr Size PS_TWO_SIZE{134.55, 148.5};
inline constexpr Size PS_ONE_SIZE{144.1, 129.6625};
/// Below each photosystem.
inline constexpr Vector NAME{0, 85};

/// Vitamin K's picture on the close-up of photosystem I, from that photosystem's centre. It reaches down and to the
/// left as far as the acceptor's name, which stays once the electron has left the acceptor.
inline constexpr Box CHAIN_K{-60, -75, 20.5, -4};

inline constexpr Vector PS_TWO_PAIR = PS_TWO + landmarks::PS_TWO.specialPair * (PS_TWO_SIZE.width / 224.25);
inline constexpr Vector PS_ONE_PAIR = PS_ONE + landmarks::PS_ONE.specialPair * (PS_ONE_SIZE.width / 262);

}  // namespace zuve::photoexcitation::reaction_centres
