/*
 * Feeds a pacer made-up clock times and counts the steps it hands out, with no waiting for real
 * frames.
 */
#include "app/StepPacer.h"

#include <gtest/gtest.h>

namespace Pellmark {
namespace {

using namespace std::chrono_literals;

TEST(StepPacerTest, KeepsSixtyStepsASecondAtAnyPlayableFrameRate)
{
    for (const auto frame : {4ms, 16ms, 40ms, 80ms}) {
        StepPacer pacer({});
        int steps = 0;
        for (auto elapsed = frame; elapsed <= 10s; elapsed += frame)
            steps += pacer.TakeSteps(StepPacer::Time(elapsed));
        EXPECT_NEAR(steps, 600, 1) << frame.count();
    }
}

TEST(StepPacerTest, NeverMakesUpAStallOrAPause)
{
    StepPacer pacer({});
    // Five seconds hold 300 steps at sixty a second; six are given, and the rest are dropped
    // rather than owed.
    EXPECT_EQ(pacer.TakeSteps(StepPacer::Time(5s)), 6);
    EXPECT_EQ(pacer.TakeSteps(StepPacer::Time(5s)), 0);

    pacer.Restart(StepPacer::Time(1h));
    EXPECT_EQ(pacer.TakeSteps(pacer.NextFrame(60)), 1);
}

} // namespace
} // namespace Pellmark
