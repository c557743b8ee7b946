#pragma once

#include "engine/viewport.h"

namespace zuve {

inline constexpr double W = CONTENT_AREA.width;
inline constexpr double H = CONTENT_AREA.height;
inline constexpr double CX = W / 2;
inline constexpr double CY = H / 2;

/// The size of a picture that fills the screen at every shape from 4:3 to 16:9.
inline constexpr Size FULL_SCREEN{570, 360};

/// A place given from the centre of the content area.
constexpr Vector centre(double right = 0, double down = 0) {
    return {CX + right, CY + down};
}

enum Direction { NEXT, PREV };

/// The number of a lesson's first step.
inline constexpr int STEP = 1;

inline constexpr double TIME_MULT = 1.2;

/// Lesson time: the one dial that paces every step of the step machines.
constexpr double t(double milliseconds) {
    return milliseconds * TIME_MULT;
}

inline constexpr const char* PHOTOEXCITATION_TITLE = "Photoexcitation & Pigments";
inline constexpr const char* LIGHT_REACTIONS_TITLE = "Light Reactions";

inline constexpr int MUSIC_CHANNEL = 1;
inline constexpr int SOUND_CHANNEL = 2;
inline constexpr int ALARM_CHANNEL = 10;

}  // namespace zuve
