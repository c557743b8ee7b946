#pragma once

#include "art/sounds/track.h"

namespace zuve::art {

/// A slow waltz for the menus. It begins and ends at rest, so an MP3's padding is not heard when it loops.
Track composeMusic();

}  // namespace zuve::art
