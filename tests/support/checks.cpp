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

}  // namespace zuve
