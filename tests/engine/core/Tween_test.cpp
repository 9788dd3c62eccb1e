// Tweens: timing in game and real time, loops, callbacks and their order, kills, targets, errors.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"

namespace engine {
namespace {

class TweenTest : public ::testing::Test {
protected:
    // Tweens are added to the current world, so it has to be this one before a test makes any.
    TweenTest() { world.MakeCurrent(); }

    // A float tween of `value` from its current number to END, linear unless said otherwise.
    TweenHandle Linear(float end, float duration) {
        // Both functions go through `this`, so every tween made here reads and writes the same
        // `value`. Tests that need two independent tweens make the second one with their own
        // variable.
        return tween::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // Records every callback of H into `calls`.
    void Record(const TweenHandle& h) {
        // The handle's setters return the handle, which allows the chain. The update entry
        // contains `value`, so the log shows that the value is written before OnUpdate runs.
        h.OnStart([this] { calls.push_back("start"); })
            .OnUpdate([this] { calls.push_back("update:" + Num(value)); })
            .OnStepComplete([this] { calls.push_back("step"); })
            .OnComplete([this] { calls.push_back("complete"); })
            .OnKill([this] { calls.push_back("kill"); })
            .OnPause([this] { calls.push_back("pause"); })
            .OnPlay([this] { calls.push_back("play"); });
    }
    static std::string Num(float v) {
        char buf[32];
        // %g drops trailing zeros, so 10.0f becomes "10" and 0.5f becomes "0.5", which is the form
        // the expected call lists use.
        std::snprintf(buf, sizeof buf, "%g", v);
        return buf;
    }
    // Steps of SECONDS, returning `value` after each.
    std::vector<float> Run(int frames, float seconds) {
        // For a new tween the first step only shows the start, so N frames play N - 1 times
        // SECONDS.
        std::vector<float> out;
        for (int i = 0; i < frames; ++i) {
            world.Step(seconds);
            out.push_back(value);
        }
        return out;
    }

    // Declared first and thus destroyed last, after `value` and `calls`. Tweens still active at
    // the end of a test hold callbacks to those members, so ending a world must not run them.
    World world;
    float value = 0.0f;
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

// Every ease starts at exactly 0 and ends at exactly 1, whatever it does in between, and the
// input is clamped (a broken time gives the start, never garbage).
TEST(TweenEase, EveryEasePinsItsEnds) {
    // The loop covers the whole enum only while InOutBounce stays its last member and the values
    // have no gaps.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const Ease e = static_cast<Ease>(i);
        SCOPED_TRACE(tween::EaseName(e));
        EXPECT_EQ(tween::Evaluate(e, 0.0f), 0.0f);
        EXPECT_EQ(tween::Evaluate(e, 1.0f), 1.0f);
        EXPECT_EQ(tween::Evaluate(e, -0.5f), 0.0f);
        EXPECT_EQ(tween::Evaluate(e, 7.0f), 1.0f);
        // Comparisons with NaN are false, so a clamp built on them can let it through; the result
        // is pinned to the start.
        EXPECT_EQ(tween::Evaluate(e, std::numeric_limits<float>::quiet_NaN()), 0.0f);
        // No jumps: neighbouring samples stay close (the elastic ones swing the most).
        float prev = 0.0f;
        for (int k = 1; k <= 200; ++k) {
            const float v = tween::Evaluate(e, k / 200.0f);
            EXPECT_LT(std::fabs(v - prev), 0.25f) << "at " << k / 200.0f;
            prev = v;
        }
    }
}

TEST(TweenEase, Midpoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The values follow from the formulas. InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and
    // InSine at 0.5 is 1 - cos(45 degrees) = 0.2929. OutBounce first touches 1 at 1/2.75, and
    // InBounce, its mirror image, touches 0 at the mirrored time.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},        {Ease::InSine, 0.5f, 0.29289322f}, {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InOutSine, 0.25f, 0.14644661f}, {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InQuart, 0.5f, 0.0625f},   {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.75f, 0.96875f}, {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
        {Ease::InBounce, 1.0f - 1.0f / 2.75f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(tween::Evaluate(c.ease, c.t), c.expected, 1e-5f) << tween::EaseName(c.ease) << " at " << c.t;
    }
}

// The three forms of a family belong together: Out is In turned upside down and back to front,
// InOut is symmetric about the middle. Catches a wrong sign or constant in any one formula.
TEST(TweenEase, FamiliesAreMirrorImages) {
    // Each row holds In, Out and InOut in this order, which the checks below rely on through f[0],
    // f[1] and f[2].
    const Ease families[][3] = {
        {Ease::InSine, Ease::OutSine, Ease::InOutSine},       {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
        {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
        {Ease::InBack, Ease::OutBack, Ease::InOutBack},       {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
        {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
    };
    for (const auto& f : families) {
        SCOPED_TRACE(tween::EaseName(f[0]));
        for (float t : {0.1f, 0.25f, 0.4f, 0.5f, 0.7f, 0.9f}) {
            // For the quad family at t = 0.25, Out gives 1 - 0.75 * 0.75 = 0.4375 and In at 0.75
            // gives 0.5625, which mirrors to the same 0.4375.
            EXPECT_NEAR(tween::Evaluate(f[1], t), 1.0f - tween::Evaluate(f[0], 1.0f - t), 1e-5f) << t;
            EXPECT_NEAR(tween::Evaluate(f[2], t), 1.0f - tween::Evaluate(f[2], 1.0f - t), 1e-5f) << t;
        }
        EXPECT_NEAR(tween::Evaluate(f[2], 0.5f), 0.5f, 1e-5f);
    }
}

TEST(TweenEase, BackAndElasticOvershoot) {
    float maxOutBack = 0.0f;
    float minInBack = 0.0f;
    for (int k = 0; k <= 100; ++k) {
        maxOutBack = std::max(maxOutBack, tween::Evaluate(Ease::OutBack, k / 100.0f));
        minInBack = std::min(minInBack, tween::Evaluate(Ease::InBack, k / 100.0f));
    }
    // Back overshoots by a tenth of the distance, at the end for Out and before the start for In.
    // The curve is sampled every hundredth, so the true peak may fall between two samples.
    EXPECT_NEAR(maxOutBack, 1.1f, 0.01f);
    EXPECT_NEAR(minInBack, -0.1f, 0.01f);
    EXPECT_GT(tween::Evaluate(Ease::OutElastic, 0.1f), 1.0f);
}

TEST(TweenEase, NamesRoundTripAndParseLoosely) {
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const Ease e = static_cast<Ease>(i);
        EXPECT_EQ(tween::ParseEase(tween::EaseName(e)), e);
    }
    // Case, hyphens, underscores and spaces do not matter, but the whole name has to match:
    // "OutBackwards" is not read as OutBack.
    EXPECT_EQ(tween::ParseEase("out-back"), Ease::OutBack);
    EXPECT_EQ(tween::ParseEase("IN_OUT_SINE"), Ease::InOutSine);
    EXPECT_EQ(tween::ParseEase("in out quad"), Ease::InOutQuad);
    EXPECT_EQ(tween::ParseEase("OutBackwards"), std::nullopt);
    EXPECT_EQ(tween::ParseEase(""), std::nullopt);
}

// The first tween phase that sees a tween shows the start value; every later one advances it
// by the frame's time. The end value is set exactly, and the tween is gone afterwards.
TEST_F(TweenTest, FirstPhaseShowsStartThenAdvancesByFrameTime) {
    value = 2.0f;
    TweenHandle h = Linear(10.0f, 1.0f);
    EXPECT_TRUE(h.IsActive());
    EXPECT_FALSE(h.IsStarted());
    // The tween covers 8 in one second, which is 2 for each quarter second. The first step shows
    // the start value 2, the fifth reaches 10, and the sixth finds no tween and changes nothing.
    EXPECT_EQ(Run(6, 0.25f), (std::vector<float>{2.0f, 4.0f, 6.0f, 8.0f, 10.0f, 10.0f}));
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    tween::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f);
    // Three steps play only half a second, because the first one adds no time.
    Run(3, 0.25f);
    EXPECT_NEAR(value, 0.75f, 1e-6f);  // OutQuad at one half
}

// Sixty frames of 1/60 s are one second even though the float frame times do not add up to
// exactly 1.
TEST_F(TweenTest, SixtyFramesCompleteOneSecond) {
    bool done = false;
    Linear(1.0f, 1.0f).OnComplete([&] { done = true; });
    world.Step(1.0f / 60.0f);  // the zero first step
    for (int i = 0; i < 59; ++i) world.Step(1.0f / 60.0f);
    EXPECT_FALSE(done);
    // The float sum of sixty frames can fall just short of 1, so the tween has to accept a tiny
    // shortfall; a strict comparison could end it one frame late.
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(done);
    EXPECT_EQ(value, 1.0f);
}

// At time scale 0 a game-time tween stands still while a real-time one goes on; at time scale
// 0.5 the game-time one runs at half speed.
TEST_F(TweenTest, GameTimeFollowsTheTimeScaleRealTimeDoesNot) {
    float real = 0.0f;
    Linear(1.0f, 1.0f);
    tween::To([&] { return real; }, [&](float v) { real = v; }, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    // Both tweens take their first phase here at normal speed, so the pause that follows meets
    // tweens that have started but not moved.
    world.Step(0.25f);
    Time::set_timeScale(0.0f);
    Run(2, 0.25f);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(real, 0.5f);
    Time::set_timeScale(0.5f);
    // Two frames of 0.25 s at half speed are 0.25 s of game time. The real-time tween gets the
    // full 0.5 s, which adds to its earlier half and ends it.
    Run(2, 0.25f);
    EXPECT_EQ(value, 0.25f);
    EXPECT_EQ(real, 1.0f);
}

// A tween made at time scale 0 still starts (reads its start value, runs OnStart) but does not
// move until game time runs again.
TEST_F(TweenTest, GameTimeTweenMadeWhilePausedStartsButStandsStill) {
    Time::set_timeScale(0.0f);
    value = 3.0f;
    Record(Linear(5.0f, 1.0f));
    Run(3, 0.25f);
    // OnUpdate runs in every phase even when no time passes, so a callback must not take it as a
    // sign that the value changed.
    EXPECT_EQ(calls, (Calls{"start", "update:3", "update:3", "update:3"}));
}

TEST_F(TweenTest, CallbackOrderOverLoopsAndEnd) {
    Record(Linear(1.0f, 0.5f).SetLoops(2, LoopType::Restart));
    Run(5, 0.25f);
    // Loops last 0.5 s, or two steps. The third step ends the first loop and already shows the
    // start of the second, hence "update:0" before "step". The last loop has no successor, so it
    // shows 1 and then reports step, complete and kill in that order.
    EXPECT_EQ(calls, (Calls{"start", "update:0", "update:0.5", "update:0", "step", "update:0.5", "update:1", "step",
                            "complete", "kill"}));
}

TEST_F(TweenTest, DelayWaitsThenReadsTheStartValue) {
    TweenHandle h = Linear(10.0f, 1.0f).SetDelay(0.5f);
    Record(h);
    world.Step(0.25f);
    world.Step(0.25f);
    // The first phase adds no time to the delay either: after two steps just 0.25 s of the 0.5 s
    // have passed, and the tween starts in the third.
    EXPECT_FALSE(h.IsStarted());
    EXPECT_EQ(h.Elapsed(), 0.0f);
    value = 6.0f;  // changed during the delay: the tween starts from here
    world.Step(0.25f);
    EXPECT_TRUE(h.IsStarted());
    EXPECT_EQ(value, 6.0f);
    world.Step(0.25f);
    // The start was read as 6 when the delay ended, so the remaining 4 are covered in one second,
    // 1 per step.
    EXPECT_EQ(value, 7.0f);
    EXPECT_FLOAT_EQ(h.Elapsed(), 0.25f);
    EXPECT_EQ(calls, (Calls{"start", "update:6", "update:7"}));
}

// A frame longer than what is left of the delay carries the rest into the tween.
TEST_F(TweenTest, DelayOverrunCarriesIntoTheTween) {
    Linear(10.0f, 1.0f).SetDelay(0.1f);
    world.Step(0.3f);
    // Of these 0.3 s the delay takes 0.1 and the tween gets 0.2, a fifth of the way to 10.
    world.Step(0.3f);
    EXPECT_NEAR(value, 2.0f, 1e-5f);
}

TEST_F(TweenTest, LoopTypes) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        std::vector<float> values;  // after each step of 0.25 s, from the zero first step on
        bool activeAfter;
    };
    // At the end of a loop the value already belongs to the next one: Restart shows 0 again, Yoyo
    // turns round, and Incremental continues from 10 to 20 and 30. Only the final loop shows its
    // own end, which for Yoyo is the start value after an even count and the end value after an
    // odd one.
    const Case cases[] = {
        {"restart", 2, LoopType::Restart, {0, 5, 0, 5, 10, 10}, false},
        {"yoyo", 2, LoopType::Yoyo, {0, 5, 10, 5, 0, 0}, false},
        {"yoyo odd count ends at the end", 3, LoopType::Yoyo, {0, 5, 10, 5, 0, 5, 10, 10}, false},
        {"incremental", 3, LoopType::Incremental, {0, 5, 10, 15, 20, 25, 30, 30}, false},
        {"endless yoyo", -1, LoopType::Yoyo, {0, 5, 10, 5, 0, 5, 10, 5, 0}, true},
        {"zero loops count as one", 0, LoopType::Restart, {0, 5, 10, 10}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        value = 0.0f;
        TweenHandle h = Linear(10.0f, 0.5f).SetLoops(c.loops, c.type);
        EXPECT_EQ(Run(static_cast<int>(c.values.size()), 0.25f), c.values);
        EXPECT_EQ(h.IsActive(), c.activeAfter);
        // The endless case would otherwise go on writing `value` while the next case runs.
        h.Kill();
    }
}

// A frame spanning several loops reports each of them.
TEST_F(TweenTest, LongFrameEndsSeveralLoops) {
    int steps = 0;
    TweenHandle h = Linear(1.0f, 0.1f).SetLoops(5).OnStepComplete([&] { ++steps; });
    world.Step(0.3f);
    // 0.32 s holds three loops of 0.1 s with 0.02 s left, a fifth of the fourth loop. The next 0.3
    // s go past the remaining two loops, and the value stops at 1.
    world.Step(0.32f);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(h.CompletedLoops(), 3);
    EXPECT_NEAR(value, 0.2f, 1e-4f);
    world.Step(0.3f);
    EXPECT_EQ(steps, 5);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(value, 1.0f);
}

// A tween of no length ends in its first phase; an endless one plays once instead of spinning.
TEST_F(TweenTest, ZeroDurationEndsAtOnce) {
    Record(Linear(4.0f, 0.0f).SetLoops(-1, LoopType::Yoyo));
    world.Step(0.0f);
    // A loop without length can never use up the frame's time, so an endless count is cut to a
    // single pass with one step report.
    EXPECT_EQ(calls, (Calls{"start", "update:4", "step", "complete", "kill"}));
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
    struct Case {
        const char* name;
        bool complete;
        float delay;
        int loops;
        LoopType type;
        float valueAfter;
        Calls calls;
    };
    // Kill after one quarter second of play (two steps: the zero one and 0.25 s).
    const Case cases[] = {
        {"plain kill keeps the value", false, 0, 1, LoopType::Restart, 2.5f, {"kill"}},
        {"complete jumps to the end", true, 0, 1, LoopType::Restart, 10, {"update:10", "step", "complete", "kill"}},
        // Every loop left counts as ended.
        {"complete of yoyo ends at the start", true, 0, 2, LoopType::Yoyo, 0,
         {"update:0", "step", "step", "complete", "kill"}},
        {"complete of incremental goes all the way", true, 0, 3, LoopType::Incremental, 30,
         {"update:30", "step", "step", "step", "complete", "kill"}},
        {"complete of an endless tween ends its loop", true, 0, -1, LoopType::Restart, 10,
         {"update:10", "step", "complete", "kill"}},
        {"complete during the delay starts it first", true, 5, 1, LoopType::Restart, 10,
         {"start", "update:10", "step", "complete", "kill"}},
        {"kill during the delay", false, 5, 1, LoopType::Restart, 0, {"kill"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        value = 0.0f;
        TweenHandle h = Linear(10.0f, 1.0f).SetDelay(c.delay).SetLoops(c.loops, c.type);
        Run(2, 0.25f);
        // Recording begins after the two steps, so the lists hold only what the kill causes.
        // "start" appears just in the delayed case, where completing has to start the tween first.
        Record(h);
        h.Kill(c.complete);
        EXPECT_EQ(value, c.valueAfter);
        EXPECT_EQ(calls, c.calls);
        EXPECT_FALSE(h.IsActive());
        calls.clear();
        // Two more frames check that nothing is written or called after the kill.
        Run(2, 0.25f);
        EXPECT_EQ(value, c.valueAfter);
        EXPECT_TRUE(calls.empty());
    }
}

TEST_F(TweenTest, HandleOfAnEndedTweenIsHarmless) {
    TweenHandle h = Linear(1.0f, 0.0f);
    world.Step(0.1f);
    ASSERT_FALSE(h.IsActive());
    // Setters on an ended tween do nothing but still return the handle, so chains keep working.
    // The FAIL callback must be dropped; otherwise Kill(true) or Complete below could run it.
    h.SetEase(Ease::InQuad).SetDelay(1).OnComplete([] { FAIL(); });
    h.Pause();
    h.Play();
    h.Restart();
    h.Kill(true);
    h.Complete();
    EXPECT_FALSE(h.IsPlaying());
    EXPECT_EQ(h.Elapsed(), 0.0f);
    EXPECT_FALSE(static_cast<bool>(TweenHandle{}));
    EXPECT_EQ(TweenHandle{}, TweenHandle{});
    TweenHandle a = Linear(1.0f, 1.0f);
    TweenHandle b = Linear(1.0f, 1.0f);
    // Handles compare by the tween they refer to, and a setter hands back a handle to the same
    // one.
    EXPECT_EQ(a, a.SetEase(Ease::Linear));
    EXPECT_NE(a, b);
}

TEST_F(TweenTest, PauseAndPlay) {
    TweenHandle h = Linear(10.0f, 1.0f);
    Record(h);
    Run(2, 0.25f);
    calls.clear();
    h.Pause();
    // Pausing a paused tween changes nothing, so the list below holds a single "pause".
    h.Pause();
    EXPECT_TRUE(h.IsActive());
    EXPECT_FALSE(h.IsPlaying());
    Run(2, 0.25f);
    EXPECT_EQ(value, 2.5f);
    h.Play();
    // The two paused frames are not made up for: the value goes on from 2.5 by the 2.5 of a single
    // frame.
    Run(1, 0.25f);
    EXPECT_EQ(value, 5.0f);
    EXPECT_EQ(calls, (Calls{"pause", "play", "update:5"}));

    // The return value counts the tweens whose state changed, so pausing everything a second time
    // returns 0.
    EXPECT_EQ(tween::PauseAll(), 1);
    EXPECT_EQ(tween::PauseAll(), 0);
    EXPECT_EQ(tween::PlayAll(), 1);
}

TEST_F(TweenTest, RestartGoesBackToTheStartValue) {
    value = 1.0f;
    TweenHandle h = Linear(3.0f, 1.0f).SetLoops(2, LoopType::Incremental);
    // Six steps play 1.25 s. The first loop adds 2 to the start value 1, and a quarter of the
    // second adds 0.5, which makes 3.5.
    Run(6, 0.25f);  // into the second loop
    EXPECT_EQ(value, 3.5f);
    // Restart writes the remembered start value at once and does not read 3.5 as a new start.
    h.Restart();
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(h.CompletedLoops(), 0);
    // A restarted tween has no zero first step: both frames advance it, so half a second brings it
    // from 1 to 2.
    Run(2, 0.25f);
    EXPECT_EQ(value, 2.0f);
}

TEST_F(TweenTest, RestartWithDelayWaitsAgain) {
    value = 0.0f;
    TweenHandle h = Linear(4.0f, 1.0f).SetDelay(0.5f);
    // Five steps play 1 s, of which the delay takes 0.5, so the tween is halfway to 4.
    Run(5, 0.25f);
    EXPECT_EQ(value, 2.0f);
    // With true the delay is waited for again. The start value is written at once, two steps use
    // up the 0.5 s, and the third moves the value by 1.
    h.Restart(true);
    EXPECT_EQ(value, 0.0f);
    Run(2, 0.25f);
    EXPECT_EQ(value, 0.0f);
    Run(1, 0.25f);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, TweenMadeInACallbackStartsInTheSamePhase) {
    float second = 0.0f;
    TweenHandle next;
    Linear(1.0f, 0.5f).OnComplete([&] {
        next = tween::To([&] { return second; }, [&](float v) { second = v; }, 8.0f, 1.0f)
                   .SetEase(Ease::Linear)
                   .OnStart([&] { calls.push_back("second start"); });
    });
    // The first tween ends in the third step and its callback makes the second, which must have
    // its first phase within that same step.
    Run(3, 0.25f);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(calls, (Calls{"second start"}));
    EXPECT_TRUE(next.IsStarted());
    // A full quarter of the way to 8 shows that the second tween had its zero step in the previous
    // frame and lost none.
    Run(1, 0.25f);
    EXPECT_EQ(second, 2.0f);
}

TEST_F(TweenTest, KillFromInsideItsOwnCallbacks) {
    struct Case {
        const char* name;
        // The count starts at 1 on the first update, so 0 never matches in OnUpdate and is free to
        // select OnComplete.
        int killAt;  // update count at which OnUpdate kills, or 0 for "OnComplete kills"
        bool complete;
        Calls calls;
    };
    const Case cases[] = {
        {"kill in OnUpdate stops it there", 2, false, {"update:0", "update:0.5", "kill"}},
        {"complete in OnUpdate", 2, true, {"update:0", "update:0.5", "update:1", "step", "complete", "kill"}},
        {"kill in OnComplete", 0, false, {"update:0", "update:0.5", "update:1", "step", "complete", "kill"}},
        {"complete again in OnComplete", 0, true, {"update:0", "update:0.5", "update:1", "step", "complete", "kill"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        value = 0.0f;
        calls.clear();
        TweenHandle h = Linear(1.0f, 0.5f);
        int updates = 0;
        // The handle is captured by copy, while the test's other variables are captured by
        // reference.
        h.OnUpdate([&, h] {
             calls.push_back("update:" + Num(value));
             // Completing from here runs OnUpdate again for the end value. By then the count is 3,
             // so the kill is not repeated.
             if (++updates == c.killAt) h.Kill(c.complete);
         })
            .OnStepComplete([&] { calls.push_back("step"); })
            .OnComplete([&, h] {
                calls.push_back("complete");
                // The tween is already ending at this point. Neither form of the kill may start a
                // second round of step and complete, or report the kill twice.
                if (c.killAt == 0) h.Kill(c.complete);
            })
            .OnKill([&] { calls.push_back("kill"); });
        Run(4, 0.25f);
        EXPECT_EQ(calls, c.calls);
        EXPECT_FALSE(h.IsActive());
    }
}

TEST_F(TweenTest, KillByTargetIdAndAll) {
    GameObject& a = world.CreateGameObject("a");
    GameObject& b = world.CreateGameObject("b");
    int tag = 0;
    float other = 0.0f;
    TweenHandle onA1 = Linear(1.0f, 1.0f).SetTarget(a);
    TweenHandle onA2 = Linear(1.0f, 1.0f).SetTarget(a);
    TweenHandle onB = Linear(1.0f, 1.0f).SetTarget(b);
    // An id is compared as an address, so any object that outlives its use will do; the number in
    // `tag` plays no part.
    TweenHandle byId = tween::To([&] { return other; }, [&](float v) { other = v; }, 5.0f, 1.0f).SetId(&tag);
    world.Step(0.25f);

    EXPECT_TRUE(tween::IsTweening(a));
    EXPECT_TRUE(tween::IsTweeningId(&tag));
    EXPECT_FALSE(tween::IsTweening(a.transform()));  // the target is the object, not its parts
    onA1.Pause();
    // With true only playing tweens count. One of A's two tweens still plays here, and none does
    // after the second pause.
    EXPECT_TRUE(tween::IsTweening(a, true));
    onA2.Pause();
    EXPECT_FALSE(tween::IsTweening(a, true));

    // Paused tweens are killed and counted too. The second call finds nothing and returns 0.
    EXPECT_EQ(tween::Kill(a), 2);
    EXPECT_EQ(tween::Kill(a), 0);
    EXPECT_FALSE(tween::IsTweening(a));
    EXPECT_TRUE(onB.IsActive());
    // Completing moves `other` to its end value 5 before the tween goes.
    EXPECT_EQ(tween::KillById(&tag, true), 1);
    EXPECT_EQ(other, 5.0f);
    // A null id matches nothing, not even tweens that never got an id, such as the one on B, which
    // is still counted below.
    EXPECT_EQ(tween::KillById(nullptr), 0);

    Linear(1.0f, 1.0f);
    EXPECT_EQ(tween::ActiveCount(), 2);
    EXPECT_EQ(tween::KillAll(), 2);
    EXPECT_EQ(tween::ActiveCount(), 0);
    EXPECT_FALSE(onB.IsActive());
}

// KillAll reaches the tweens that exist when it starts; one made by a kill callback lives on.
TEST_F(TweenTest, KillAllSparesTweensMadeByItsCallbacks) {
    TweenHandle spawned;
    Linear(1.0f, 1.0f).OnKill([&] { spawned = Linear(2.0f, 1.0f); });
    Linear(1.0f, 1.0f);
    // The count is 2 and not 3. If the kill also reached new tweens, a callback that always makes
    // another could keep it from ending.
    EXPECT_EQ(tween::KillAll(true), 2);
    EXPECT_TRUE(spawned.IsActive());
}

// KillAll spares transitions and counters, completing or not; the targeted kills and KillEvery
// reach every kind.
TEST_F(TweenTest, KillAllSparesTransitionsAndCountersWhichOtherKillsStillReach) {
    GameObject& screen = world.CreateGameObject("screen");
    int tag = 0;
    float ordinaryValue = 0.0f;
    TweenHandle ordinary = tween::To([&] { return ordinaryValue; }, [&](float v) { ordinaryValue = v; }, 1.0f, 1.0f);
    TweenHandle transition = Linear(1.0f, 1.0f).SetKind(TweenKind::Transition).SetTarget(screen);
    TweenHandle counter = Linear(1.0f, 1.0f).SetKind(TweenKind::Counter).SetId(&tag);
    EXPECT_EQ(ordinary.Kind(), TweenKind::Ordinary);
    EXPECT_EQ(transition.Kind(), TweenKind::Transition);
    world.Step(0.25f);

    for (bool complete : {false, true}) {
        TweenHandle more = Linear(1.0f, 1.0f);
        // The first round kills `ordinary` and `more`. The second finds just its own new tween,
        // since the transition and the counter are spared whether or not the kill completes.
        EXPECT_EQ(tween::KillAll(complete), complete ? 1 : 2) << "complete " << complete;
        EXPECT_FALSE(ordinary.IsActive());
        EXPECT_FALSE(more.IsActive());
        EXPECT_TRUE(transition.IsActive());
        EXPECT_TRUE(counter.IsActive());
    }
    world.Step(0.25f);
    EXPECT_GT(transition.Elapsed(), 0.2f) << "a spared tween plays on";

    EXPECT_EQ(tween::Kill(screen), 1);
    EXPECT_EQ(tween::KillById(&tag), 1);
    TweenHandle again = Linear(1.0f, 1.0f).SetKind(TweenKind::Counter);
    Linear(1.0f, 1.0f).SetKind(TweenKind::Transition);
    Linear(1.0f, 1.0f);
    // Unlike KillAll it takes every kind, so the counter, the transition and the ordinary tween
    // make 3.
    EXPECT_EQ(tween::KillEvery(), 3);
    EXPECT_EQ(tween::ActiveCount(), 0);
    EXPECT_EQ(again.Kind(), TweenKind::Ordinary) << "an ended handle answers as for a killed tween";
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweensSilently) {
    GameObject& go = world.CreateGameObject("target");
    TweenHandle h = Linear(1.0f, 1.0f).SetTarget(go);
    Record(h);
    world.Step(0.25f);
    calls.clear();
    DestroyImmediate(go);
    world.Step(0.25f);
    EXPECT_FALSE(h.IsActive());
    EXPECT_TRUE(calls.empty());
    // The tween would have moved to 0.25 in that step. The value is still 0, so the target is
    // checked before the setter is called.
    EXPECT_EQ(value, 0.0f);
}

TEST_F(TweenTest, ExceptionInACallbackIsLoggedAndKillsOnlyThatTween) {
    log::Capture capture;
    float other = 0.0f;
    bool killed = false;
    TweenHandle bad = Linear(1.0f, 1.0f)
                          .OnUpdate([this] {
                              // The first update shows 0 and passes; the throw comes in the second
                              // step, when the tween has moved.
                              if (value > 0.0f) throw std::runtime_error("boom");
                          })
                          .OnKill([&] { killed = true; });
    TweenHandle good = tween::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    Run(2, 0.25f);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "[Tween]: boom"));
    EXPECT_FALSE(bad.IsActive());
    // A tween ended by its own exception still reports its kill, so cleanup placed in OnKill runs.
    EXPECT_TRUE(killed);
    EXPECT_TRUE(good.IsActive());
    Run(1, 0.25f);
    EXPECT_GT(other, 0.0f);
}

TEST_F(TweenTest, ExceptionsNeverLeaveTheTweenCalls) {
    struct Case {
        const char* name;
        int where;  // 0 getter, 1 setter, 2 OnComplete through Kill(true), 3 OnKill, 4 OnPause
    };
    const Case cases[] = {{"getter", 0}, {"setter", 1}, {"complete", 2}, {"kill", 3}, {"pause", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log::Capture capture;
        auto thrower = [](bool on) {
            if (on) throw std::runtime_error("bad value");
        };
        // Just one of the five functions throws in each case. The lambdas refer to the loop's
        // locals, so the tween has to be over before the iteration ends.
        TweenHandle h = tween::To([&] { thrower(c.where == 0); return 0.0f; },
                                  [&](float) { thrower(c.where == 1); }, 1.0f, 1.0f)
                            .OnComplete([&] { thrower(c.where == 2); })
                            .OnKill([&] { thrower(c.where == 3); })
                            .OnPause([&] { thrower(c.where == 4); });
        // The getter and the setter are first called here, so those two cases fail inside Step and
        // the calls below meet a tween that has already ended.
        world.Step(0.25f);
        EXPECT_NO_THROW(h.Pause());
        EXPECT_NO_THROW(h.Kill(true));
        // Exactly one error for every case: an exception is logged where it happens, and ending
        // the tween afterwards must not call the failing function again.
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(capture.Contains("[Tween]: bad value"));
        EXPECT_FALSE(h.IsActive());
    }
}

TEST_F(TweenTest, MissingReferenceInACallbackIsCaught) {
    log::Capture capture;
    Ref<GameObject> gone;
    // The reference is empty, so using it throws. The error must be caught like any other
    // exception from a callback, and it ends the tween.
    Linear(1.0f, 1.0f).OnStart([gone] { gone->SetActive(false); });
    EXPECT_NO_THROW(world.Step(0.25f));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "[Tween]: "));
    EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(TweenTest, ValueTypes) {
    Vector2 v2{1, 2};
    Vector3 v3{0, 0, 0};
    Color c = Color::black;
    Quaternion q = Quaternion::identity;
    const Quaternion qEnd = Quaternion::Euler(0, 90, 0);
    tween::To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2{3, 6}, 1.0f).SetEase(Ease::Linear);
    tween::To([&] { return v3; }, [&](const Vector3& v) { v3 = v; }, Vector3{0.1f, 0.2f, 0.3f}, 1.0f);
    tween::To([&] { return c; }, [&](Color v) { c = v; }, Color{1, 0.5f, 0, 0}, 1.0f).SetEase(Ease::Linear);
    tween::To([&] { return q; }, [&](Quaternion v) { q = v; }, qEnd, 1.0f).SetEase(Ease::Linear);
    // Three steps reach the middle of the one-second tweens. The Vector3 tween keeps the default
    // ease, so only its end is checked.
    Run(3, 0.25f);
    EXPECT_EQ(v2, (Vector2{2, 4}));
    EXPECT_NEAR(c.g, 0.25f, 1e-6f);
    EXPECT_NEAR(c.a, 0.5f, 1e-6f);
    EXPECT_NEAR(Quaternion::Angle(q, Quaternion::Euler(0, 45, 0)), 0.0f, 0.05f);
    Run(2, 0.25f);
    // The ends are exact, not merely close.
    EXPECT_EQ(v3.x, 0.1f);
    EXPECT_EQ(v3.y, 0.2f);
    EXPECT_EQ(v3.z, 0.3f);
    EXPECT_EQ(c.b, 0.0f);
    EXPECT_EQ(q.y, qEnd.y);
    EXPECT_EQ(q.w, qEnd.w);
}

// Integer tweens interpolate exactly and round half to even; large counters keep every digit.
// (Quarter-second tweens: a frame is capped at a third of a second.)
TEST_F(TweenTest, IntTweenRounding) {
    struct Case {
        int start;
        int end;
        float t;
        int expected;
    };
    // Halves go to the even neighbour: 2.5 gives 2, 1.5 gives 2, -2.5 gives -2 and 7.5 gives 8. A
    // float cannot hold 2000000001 exactly, and the distance from 2000000000 to -2000000000 does
    // not fit in a 32-bit int, so the last two cases need wider arithmetic.
    const Case cases[] = {
        {0, 5, 0.5f, 2},   {0, 3, 0.5f, 2},   {0, 10, 0.25f, 2},  {0, -5, 0.5f, -2},
        {10, 0, 0.25f, 8}, {0, 1, 0.75f, 1},  {0, 2000000001, 1.0f, 2000000001},
        {2000000000, -2000000000, 0.5f, 0},
    };
    for (const Case& c : cases) {
        int n = c.start;
        TweenHandle h = tween::To([&] { return n; }, [&](int v) { n = v; }, c.end, 0.25f).SetEase(Ease::Linear);
        world.Step(0.0f);
        // Plays the fraction T of the quarter-second tween; the zero step before it has taken the
        // first phase.
        world.Step(c.t * 0.25f);
        EXPECT_EQ(n, c.expected) << c.start << " to " << c.end << " at " << c.t;
        h.Kill();
    }
    int n = 0;
    // FromTo gets its start as an argument and needs no getter. With no duration it ends in its
    // first phase, showing 9.
    tween::FromTo([&](int v) { n = v; }, 7, 9, 0.0f);
    world.Step(0.1f);
    EXPECT_EQ(n, 9);
}

// The counter of a label: an int tween in real time, linear, killed without completing when a
// new number arrives, so the next count continues from the number shown.
TEST_F(TweenTest, CounterRestartsFromTheNumberShown) {
    int shown = 0;
    TweenHandle running;
    auto countTo = [&](int target) {
        // On the first call the handle is empty and the kill does nothing.
        running.Kill();
        running = tween::To([&] { return shown; }, [&](int v) { shown = v; }, target, 1.0f)
                      .SetEase(Ease::Linear)
                      .SetUpdate(true);
    };
    Time::set_timeScale(0.0f);  // the game is paused; the counter still counts
    countTo(1000);
    Run(3, 0.25f);
    EXPECT_EQ(shown, 500);
    // The new tween reads 500 as its start. Half a second later it is halfway to 100, at 300, so
    // the label never jumps.
    countTo(100);
    Run(3, 0.25f);
    EXPECT_EQ(shown, 300);
    Run(3, 0.25f);
    EXPECT_EQ(shown, 100);
    EXPECT_FALSE(running.IsActive());
}

TEST_F(TweenTest, EndingTheWorldEndsItsTweensQuietly) {
    TweenHandle h;
    // The tween joins `other`, the current world inside this block, while the handle is declared
    // outside so that it can be asked after that world is gone.
    bool called = false;
    {
        World other;
        other.MakeCurrent();
        h = Linear(1.0f, 1.0f).OnKill([&] { called = true; });
        other.Step(0.25f);
        EXPECT_TRUE(h.IsActive());
    }
    EXPECT_FALSE(h.IsActive());
    // The end of a world does not count as a kill, so OnKill stays silent; by then the things a
    // callback refers to may be gone as well.
    EXPECT_FALSE(called);
}

// Uses plain TEST because the fixture would create a world and make it current.
TEST(TweenNoWorld, MakingATweenWithoutAWorldLogsAndReturnsAnEmptyHandle) {
    // The current world is shared by all tests in the process, so the test is skipped rather than
    // failed when one is still set.
    if (World::CurrentOrNull()) GTEST_SKIP() << "another test left a current world";
    log::Capture capture;
    float v = 0.0f;
    TweenHandle h = tween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
    EXPECT_FALSE(h.IsActive());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "[Tween]: no current world"));
    // The calls that work on all tweens also have to cope without a world, and report zero.
    EXPECT_EQ(tween::KillAll(), 0);
    EXPECT_EQ(tween::ActiveCount(), 0);
}

}  // namespace
}  // namespace engine
