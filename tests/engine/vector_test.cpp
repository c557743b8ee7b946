/*
 * Checks the nearest point on a line segment and the distance to it, including a segment of no
 * length.
 */
#include "engine/vector.h"

#include <gtest/gtest.h>

namespace zuve {
namespace {

TEST(Segment, ItsNearestPointIsTheFootOfThePerpendicularOrTheNearerEnd) {
    const Vector from{10, 0};
    const Vector to{30, 0};
    struct Case {
        Vector point;
        Vector nearest;
    };
    // (15, 5) drops straight down to (15, 0), while x = 0 and x = 40 lie past the ends and are
    // held to 10 and 30.
    for (const auto& [point, nearest] :
         {Case{{15, 5}, {15, 0}}, Case{{0, -5}, from}, Case{{40, 3}, to}, Case{{22, 0}, {22, 0}}}) {
        SCOPED_TRACE(testing::Message() << point);
        EXPECT_EQ(nearestOnSegment(point, from, to), nearest);
        EXPECT_DOUBLE_EQ(distanceToSegment(point, from, to), point.distance(nearest));
    }
}

TEST(Segment, OfNoLengthIsItsOnePoint) {
    EXPECT_EQ(nearestOnSegment({3, 4}, {0, 0}, {0, 0}), Vector{});
    EXPECT_DOUBLE_EQ(distanceToSegment({3, 4}, {0, 0}, {0, 0}), 5);
}

}  // namespace
}  // namespace zuve
