#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "learner/player.h"
#include "shell/chrome.h"

namespace zuve {

using namespace tools;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

inline constexpr std::array EVERY_SCREEN{SCREEN_3_2, SCREEN_16_9, SCREEN_4_3};

testing::Matcher<Vector> isNear(Vector expected, double tolerance = 0.01);

/// Where on screen the middle of an object is drawn.
inline Vector placeOf(const DisplayObject& object) {
    return object.contentBounds().centre();
}

/// Both must be shown.
bool isDrawnOver(const Learner& learner, const DisplayObject& upper, const DisplayObject& lower);

}  // namespace zuve
