/*
 * Checks a countdown measured on the wall clock, including its counted blocks, by moving a manual
 * clock forward in exact steps. The countdown takes its time from whichever clock is active, so
 * the fixture installs its own before a test makes one.
 */
#include "core/util/Countdown.h"

#include <gtest/gtest.h>

#include "engine/core/Clock.h"

namespace {

using Utilities::Countdown;

// The countdown reads the active wall clock; each test drives its own manual one.
class CountdownTest : public ::testing::Test {
protected:
    void SetUp() override { engine::SetActiveWallClock(&clock); }
    // Clears the active clock, which would otherwise still point at a member of a fixture about to
    // be destroyed.
    void TearDown() override { engine::SetActiveWallClock(nullptr); }
    void Wait(double seconds) { clock.AdvanceSeconds(seconds); }

    engine::ManualWallClock clock;
};

TEST_F(CountdownTest, RunsDownOnTheWallClockAndGoesNegativeAfterExpiry) {
    Countdown c(10.0f);
    EXPECT_DOUBLE_EQ(c.RemainingSeconds(), 10.0);
    Wait(4.0);
    EXPECT_DOUBLE_EQ(c.RemainingSeconds(), 6.0);
    Wait(6.0);
    EXPECT_DOUBLE_EQ(c.RemainingSeconds(), 0.0);
    EXPECT_FALSE(c.Finished()) << "exactly zero left is not finished";
    Wait(0.001);
    EXPECT_TRUE(c.Finished());
    EXPECT_LT(c.RemainingSeconds(), 0.0);
}

TEST_F(CountdownTest, BlockFreezesTheTimeLeftUntilUnblocked) {
    Countdown c(10.0f);
    Wait(3.0);
    c.SetBlockState(true);
    Wait(20.0);
    EXPECT_DOUBLE_EQ(c.RemainingSeconds(), 7.0);
    c.SetBlockState(false);
    EXPECT_DOUBLE_EQ(c.RemainingSeconds(), 7.0);
    Wait(2.0);
    EXPECT_DOUBLE_EQ(c.RemainingSeconds(), 5.0);
}

TEST_F(CountdownTest, NestedBlocksFreezeFromFirstBlockToLastUnblock) {
    // The first block freezes 10 - 1 = 9 seconds. Taking the time again at the second block would
    // give 8 instead. Two more seconds after the last unblock leave 7.
    Countdown c(10.0f);
    Wait(1.0);
    c.SetBlockState(true);
    Wait(1.0);
    c.SetBlockState(true);  // second block: does not take the time left again
    Wait(1.0);
    c.SetBlockState(false);
    Wait(5.0);
    EXPECT_DOUBLE_EQ(c.RemainingSeconds(), 9.0) << "one unblock of two keeps it frozen";
    c.SetBlockState(false);
    Wait(2.0);
    EXPECT_DOUBLE_EQ(c.RemainingSeconds(), 7.0);
    EXPECT_EQ(c.blockerCount(), 0);
}

TEST_F(CountdownTest, UnblockWithoutABlockChangesNothing) {
    Countdown c(10.0f);
    Wait(2.0);
    // At this point 8 seconds are left. The stray unblock must neither move that value nor drive
    // the count to -1, where the next block would only bring it back to 0 and freeze nothing.
    c.SetBlockState(false);
    EXPECT_EQ(c.blockerCount(), 0);
    Wait(1.0);
    EXPECT_DOUBLE_EQ(c.RemainingSeconds(), 7.0) << "the clock was not restarted";
    // and the count does not go below zero, so one block still freezes
    c.SetBlockState(true);
    Wait(5.0);
    EXPECT_DOUBLE_EQ(c.RemainingSeconds(), 7.0);
}

}  // namespace
