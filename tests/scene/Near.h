/*
 * Measures the straight distance between two points, so errors on both axes count together, and a
 * failure prints both points.
 */
#pragma once

#include "engine/core/Geometry.h"

#include <gtest/gtest.h>

namespace kivo::test {

inline ::testing::AssertionResult isNear(Point actual, Point expected, float tolerance = 0.01f)
{
    // A distance equal to the tolerance passes.
    if (actual.distanceTo(expected) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", "
                                         << expected.y << ")";
}

} // namespace kivo::test
