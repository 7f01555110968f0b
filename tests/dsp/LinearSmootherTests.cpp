/*
 * Tests that LinearSmoother skips a target only one float step away, reaches a real target in
 * exactly the ramp length of steps, and that approximatelyEqual treats equal infinities, and
 * values near zero, as equal while keeping infinity apart from a large finite value.
 */
#include <gtest/gtest.h>

#include <limits>

#include "dsp/LinearSmoother.h"

TEST (LinearSmoother, IgnoresTargetsWithinFloatToleranceAndRampsOtherwise)
{
    LinearSmoother smoother (1.0f);
    smoother.reset (10);

    smoother.setTargetValue (std::nextafter (1.0f, 2.0f)); // one ulp away: ignored
    EXPECT_FALSE (smoother.isSmoothing());

    smoother.setTargetValue (2.0f);
    EXPECT_TRUE (smoother.isSmoothing());
    // reset (10) makes the ramp ten steps long: nine calls, and then the tenth call returns
    // exactly 2.
    for (int i = 0; i < 9; ++i)
        smoother.getNextValue();
    EXPECT_FLOAT_EQ (smoother.getNextValue(), 2.0f); // exactly ramp-length steps
    EXPECT_FALSE (smoother.isSmoothing());

    const auto inf = std::numeric_limits<float>::infinity();
    EXPECT_TRUE (LinearSmoother::approximatelyEqual (inf, inf));
    EXPECT_FALSE (LinearSmoother::approximatelyEqual (inf, 1.0e30f));
    EXPECT_TRUE (LinearSmoother::approximatelyEqual (0.0f, 1.0e-39f));
}
