/*
 * Compares points within a tolerance, and objects by their place in the drawing order.
 */
#include "support/checks.h"

namespace zuve {
namespace {

MATCHER_P2(IsWithin, tolerance, expected, "") {
    return arg.distance(expected) <= tolerance;
}

}  // namespace

testing::Matcher<Vector> isNear(Vector expected, double tolerance) {
    return IsWithin(tolerance, expected);
}

// Shown objects are listed back to front. An unshown `lower` is found at the end, which gives
// false.
bool isDrawnOver(const Learner& learner, const DisplayObject& upper, const DisplayObject& lower) {
    const auto stack = learner.shown<DisplayObject>();
    return upper.isShown() && std::ranges::find(stack, &upper) > std::ranges::find(stack, &lower);
}

}  // namespace zuve
