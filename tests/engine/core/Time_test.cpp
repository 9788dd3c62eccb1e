// Frame time, time scale and fixed steps.

#include <gtest/gtest.h>

#include "common/WorldFixture.h"

using namespace engine;
using hf::test::Probe;
using hf::test::TestWorld;

// Every case builds its own world, so step and frame counts start at zero and the expected totals
// belong to that case alone.
TEST(FrameTime, FixedStepsAndDeltaTimesPerSetting) {
    struct Case {
        const char* what;
        float frame, timeScale, fixedStep, maxDelta;
        int frames;
        int expectedSteps;
        float expectedDelta, expectedUnscaled;
    };
    // The step counts follow from the scaled time. Sixty frames of 1/60 s make 1 s, which holds 50
    // steps of 0.02 s, or 25 at half speed. In the capped case each 1 s frame is cut to 1/3 s, so
    // three frames give 1 s and 10 steps of 0.1 s. In the last case a 0.3 s frame would need 30
    // steps but runs 8, so two frames run 16.
    const std::vector<Case> cases = {
        {"plain 60 fps", 1.0f / 60, 1, 0.02f, 1.0f / 3, 60, 50, 1.0f / 60, 1.0f / 60},
        {"half speed", 1.0f / 60, 0.5f, 0.02f, 1.0f / 3, 60, 25, 1.0f / 120, 1.0f / 60},
        {"paused", 1.0f / 60, 0, 0.02f, 1.0f / 3, 60, 0, 0, 1.0f / 60},
        {"fixed step off", 1.0f / 60, 1, 0, 1.0f / 3, 60, 0, 1.0f / 60, 1.0f / 60},
        {"capped frame", 1.0f, 1, 0.1f, 1.0f / 3, 3, 10, 1.0f / 3, 1.0f / 3},
        {"at most 8 steps a frame", 0.3f, 1, 0.01f, 1.0f / 3, 2, 16, 0.3f, 0.3f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld tw(c.frame);
        TimeState& t = tw.world.time();
        t.timeScale = c.timeScale;
        t.fixedDeltaTime = c.fixedStep;
        t.maximumDeltaTime = c.maxDelta;
        Probe& p = tw.MakeProbe("P");
        tw.Frames(c.frames);
        EXPECT_EQ(p.fixedCount, c.expectedSteps);
        EXPECT_NEAR(t.deltaTime, c.expectedDelta, 1e-6f);
        EXPECT_NEAR(t.unscaledDeltaTime, c.expectedUnscaled, 1e-6f);
        EXPECT_EQ(t.frameCount, c.frames);
        // Holds because every frame of a case has the same scaled delta; the tolerance is wider
        // than above since rounding adds up over the frames.
        EXPECT_NEAR(t.time, c.expectedDelta * c.frames, 1e-4f);
    }
}

TEST(FrameTime, DeltaTimeInsideFixedUpdateIsTheStep) {
    TestWorld tw;
    Time::set_fixedDeltaTime(0.01f);
    Probe& p = tw.MakeProbe("P");
    std::vector<float> inFixed, inUpdate;
    p.onFixedUpdate = [&](Probe&) { inFixed.push_back(Time::deltaTime()); };
    p.onUpdate = [&](Probe&) { inUpdate.push_back(Time::deltaTime()); };
    tw.Frames(3);
    // Without this check the loop over inFixed would pass even if no fixed step had run.
    ASSERT_FALSE(inFixed.empty());
    for (float d : inFixed) EXPECT_FLOAT_EQ(d, 0.01f);
    for (float d : inUpdate) EXPECT_FLOAT_EQ(d, 1.0f / 60);
    EXPECT_FALSE(Time::inFixedTimeStep());
}

TEST(FrameTime, FacadeClampsAndTheStepMayChangeAnyTime) {
    TestWorld tw;
    Time::set_timeScale(-2.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Time::set_fixedDeltaTime(-1.0f);
    EXPECT_EQ(Time::fixedDeltaTime(), 0.0f);
    // Only a positive result is required for a maximum of zero; the exact floor is left open.
    Time::set_maximumDeltaTime(0.0f);
    EXPECT_GT(Time::maximumDeltaTime(), 0.0f);
    Time::set_maximumDeltaTime(1.0f / 3);
    Time::set_timeScale(1.0f);
    Probe& p = tw.MakeProbe("P");
    // The probe's count already includes the running step when this is called, so the second step
    // is the one that switches stepping off.
    p.onFixedUpdate = [](Probe& self) {
        if (self.fixedCount == 2) Time::set_fixedDeltaTime(0.0f);
    };
    Time::set_fixedDeltaTime(0.001f);
    tw.Frames(1);
    EXPECT_EQ(p.fixedCount, 2) << "turning the step off inside a step ends the frame's steps";
    tw.Frames(5);
    EXPECT_EQ(p.fixedCount, 2);
}

TEST(FrameTime, ExplicitFrameTimeAndRunFor) {
    TestWorld tw(0.1f);
    tw.world.Step(0.25f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);
    // Ten frames of the world's own 0.1 s follow the explicit 0.25 s one, which gives 11 frames
    // and 1.25 s in total.
    tw.world.RunFor(1.0f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.25f, 1e-4f);
    EXPECT_EQ(Time::frameCount(), 11);
}
