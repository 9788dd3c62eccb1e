// The ready-made tweens: transform moves, scales and turns, fades, punches and shakes.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TweenHelpers.h"
#include "engine/core/World.h"

namespace engine {
namespace {

class TweenHelpersTest : public ::testing::Test {
protected:
    // The tween functions and the Time setters take no world argument and work on the current one,
    // so the fixture's world has to be current before a test body runs.
    TweenHelpersTest() { world.MakeCurrent(); }

    // Steps of 1/60 s until H ends (at most ten seconds), calling SAMPLE after each.
    void RunOut(const TweenHandle& h, const std::function<void()>& sample = {}) {
        // The limit of 600 steps keeps a tween that never ends from hanging the test run. SAMPLE
        // is also called after the step in which the tween ends, so the final value is among the
        // samples.
        for (int i = 0; i < 600 && h.IsActive(); ++i) {
            world.Step(1.0f / 60.0f);
            if (sample) sample();
        }
        // A failing ASSERT returns only from RunOut, not from the test that called it, so the
        // caller's later checks still run.
        ASSERT_FALSE(h.IsActive());
    }

    World world;
};

TEST_F(TweenHelpersTest, TransformTweensReachTheirEndsAndTargetTheTransform) {
    struct Case {
        const char* name;
        std::function<TweenHandle(Transform&)> make;
        std::function<void(Transform&)> check;
    };
    // The parent sits at z = 10, so moving to world (1, 2, 3) must end at local (1, 2, -7).
    // Positions and scales must compare equal to their targets, while rotations are compared by
    // angle because they pass through Euler conversions.
    const Case cases[] = {
        {"move (world)", [](Transform& t) { return tween::Move(t, {1, 2, 3}, 0.5f); },
         [](Transform& t) {
             EXPECT_EQ(t.position(), (Vector3{1, 2, 3}));
             EXPECT_EQ(t.localPosition(), (Vector3{1, 2, -7}));
         }},
        {"local move", [](Transform& t) { return tween::LocalMove(t, {1, 2, 3}, 0.5f); },
         [](Transform& t) { EXPECT_EQ(t.localPosition(), (Vector3{1, 2, 3})); }},
        {"local move x", [](Transform& t) { return tween::LocalMoveX(t, 4, 0.5f); },
         [](Transform& t) { EXPECT_EQ(t.localPosition(), (Vector3{4, 0, 0})); }},
        {"local move z", [](Transform& t) { return tween::LocalMoveZ(t, -2, 0.5f); },
         [](Transform& t) { EXPECT_EQ(t.localPosition(), (Vector3{0, 0, -2})); }},
        {"scale", [](Transform& t) { return tween::Scale(t, Vector3{1, 2, 3}, 0.5f); },
         [](Transform& t) { EXPECT_EQ(t.localScale(), (Vector3{1, 2, 3})); }},
        {"uniform scale", [](Transform& t) { return tween::Scale(t, 0.0f, 0.5f); },
         [](Transform& t) { EXPECT_EQ(t.localScale(), Vector3::zero); }},
        {"local rotate (euler)", [](Transform& t) { return tween::LocalRotate(t, Vector3{0, 90, 0}, 0.5f); },
         [](Transform& t) { EXPECT_LT(Quaternion::Angle(t.localRotation(), Quaternion::Euler(0, 90, 0)), 0.01f); }},
        {"rotate (world)", [](Transform& t) { return tween::Rotate(t, Quaternion::Euler(30, 0, 0), 0.5f); },
         [](Transform& t) { EXPECT_LT(Quaternion::Angle(t.rotation(), Quaternion::Euler(30, 0, 0)), 0.01f); }},
    };
    GameObject& parent = world.CreateGameObject("parent");
    parent.transform().set_position({0, 0, 10});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& go = world.CreateGameObject(c.name);
        // Keeping the local values leaves the new object at local (0, 0, 0), which is why the
        // one-axis cases can expect zero on the other axes.
        go.transform().SetParent(&parent.transform(), false);
        TweenHandle h = c.make(go.transform());
        // The helpers make the transform the tween's target, so it can be found and killed through
        // the transform without keeping the handle.
        EXPECT_TRUE(tween::IsTweening(go.transform()));
        RunOut(h);
        c.check(go.transform());
        EXPECT_FALSE(tween::IsTweening(go.transform()));
    }
}

// A one-axis move leaves the other axes to whoever else moves them.
TEST_F(TweenHelpersTest, OneAxisMoveLeavesTheOtherAxesAlone) {
    Transform& t = world.CreateGameObject().transform();
    TweenHandle h = tween::LocalMoveX(t, -1500, 0.5f);
    world.Step(0.25f);
    // Writes y in the middle of the tween and passes x through unchanged. A tween that wrote the
    // whole vector from its start value would put y back to 0.
    t.set_localPosition({t.localPosition().x, 7, 0});
    RunOut(h);
    EXPECT_EQ(t.localPosition(), (Vector3{-1500, 7, 0}));
}

// Turning from yaw 350 to yaw 10 passes yaw 0, not yaw 180.
TEST_F(TweenHelpersTest, RotationTakesTheShorterWay) {
    Transform& t = world.CreateGameObject().transform();
    t.set_localEulerAngles({0, 350, 0});
    tween::LocalRotate(t, Vector3{0, 10, 0}, 1.0f).SetEase(Ease::Linear);
    // The first step only shows the start and the next two play half of the second. Linear easing
    // then puts the turn 10 of its 20 degrees along, which is yaw 0; the long way round would be
    // at yaw 180.
    world.Step(0.25f);
    world.Step(0.25f);
    world.Step(0.25f);
    EXPECT_LT(Quaternion::Angle(t.localRotation(), Quaternion::identity), 0.01f);
}

// A popup's open transition: scale from 0 to 1 with an overshooting ease. In real time it
// completes while the game is paused; in game time it does not move.
TEST_F(TweenHelpersTest, PopupScaleInRealTimeRunsWhilePaused) {
    Transform& realTime = world.CreateGameObject("real").transform();
    Transform& gameTime = world.CreateGameObject("game").transform();
    for (Transform* t : {&realTime, &gameTime}) t->set_localScale(Vector3::zero);
    int completions = 0;
    TweenHandle r = tween::Scale(realTime, 1.0f, 0.12f).SetEase(Ease::OutBack).SetUpdate(true).OnComplete([&] {
        ++completions;
    });
    // The same tween without SetUpdate(true) runs in game time, which stands still at time scale
    // 0: it stays active at its start value and never reaches its end.
    TweenHandle g = tween::Scale(gameTime, 1.0f, 0.12f).SetEase(Ease::OutBack);
    Time::set_timeScale(0.0f);
    float peak = 0.0f;
    // The peak has to be sampled on the way, since the overshoot is gone by the time the tween
    // ends at exactly 1.
    RunOut(r, [&] { peak = std::max(peak, realTime.localScale().x); });
    EXPECT_GT(peak, 1.0f);
    EXPECT_EQ(realTime.localScale(), Vector3::one);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(gameTime.localScale(), Vector3::zero);
    EXPECT_TRUE(g.IsActive());
}

TEST_F(TweenHelpersTest, FadeChangesOnlyTheAlpha) {
    Color c{1, 0.5f, 0.25f, 1};
    // The colour is read again on every update and only its alpha is replaced. That is what lets
    // the change of red below survive; a colour remembered from the start would bring the old red
    // back.
    TweenHandle h = tween::Fade([&] { return c; }, [&](Color v) { c = v; }, 0.0f, 0.5f).SetEase(Ease::Linear);
    world.Step(0.25f);
    world.Step(0.25f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
    c.r = 0.0f;  // someone else tints it meanwhile
    RunOut(h);
    EXPECT_EQ(c, (Color{0, 0.5f, 0.25f, 0}));
}

// Selects which local value a punch case moves, so that one loop can measure position, scale and
// rotation alike.
enum class Channel { Position, Scale, Rotation };

// The offset of the transform's CHANNEL from its start, as Euler angles for the rotation.
Vector3 OffsetOf(const Transform& t, Channel channel, const Vector3& startPos, const Vector3& startScale,
                 const Quaternion& startRot) {
    switch (channel) {
        case Channel::Position: return t.localPosition() - startPos;
        case Channel::Scale: return t.localScale() - startScale;
        case Channel::Rotation: {
            // Undoing the start rotation first leaves just the turn added by the punch, expressed
            // in the start's own axes.
            Vector3 e = (Quaternion::Inverse(startRot) * t.localRotation()).eulerAngles();
            // Brings each angle into the range around zero, so a small swing back reads as -1 and
            // not as 359, which would look like a huge swing forward.
            for (int i = 0; i < 3; ++i) e[i] = Mathf::NormalizeAngle180(e[i]);
            return e;
        }
    }
    return {};
}

// Punches swing out toward the punch, back past the start as far as their elasticity says, and
// end exactly on the start (bit for bit, so repeated punches never drift).
TEST_F(TweenHelpersTest, PunchesReturnExactlyToTheStart) {
    struct Case {
        const char* name;
        Channel channel;
        Vector3 punch;
        float duration;
        int vibrato;
        float elasticity;
    };
    // The cases vary length, size and swing count. Elasticity 0 must not swing back at all, while
    // a vibrato of 0 with elasticity 1 is still expected to pass the start once.
    const Case cases[] = {
        {"rocket recoil", Channel::Position, {0, 0, 0.25f}, 0.25f, 10, 1.0f},
        {"machine gun recoil", Channel::Position, {0, 0, 0.0025f}, 0.1f, 10, 1.0f},
        {"hit nudge", Channel::Position, {0.5f, 0.5f, 0.5f}, 1.0f, 10, 1.0f},
        {"no swing back", Channel::Position, {0, 2, 0}, 1.0f, 6, 0.0f},
        {"no vibrato at all", Channel::Position, {1, 0, 0}, 0.5f, 0, 1.0f},
        {"scale", Channel::Scale, {0.3f, 0.3f, 0.3f}, 0.5f, 8, 0.5f},
        {"rotation", Channel::Rotation, {1, 1, 1}, 1.0f, 10, 1.0f},
        {"big rotation", Channel::Rotation, {0, 30, 0}, 0.6f, 5, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& t = world.CreateGameObject(c.name).transform();
        const Vector3 startPos{1, 2, 3};
        const Vector3 startScale{2, 2, 2};
        const Quaternion startRot = Quaternion::Euler(10, 20, 30);
        t.set_localPosition(startPos);
        t.set_localScale(startScale);
        t.set_localRotation(startRot);
        // The rotation is read back from the transform, so the exact comparison at the end is
        // against the value it held before the punch.
        const Quaternion storedRot = t.localRotation();
        TweenHandle h;
        switch (c.channel) {
            case Channel::Position: h = tween::PunchPosition(t, c.punch, c.duration, c.vibrato, c.elasticity); break;
            case Channel::Scale: h = tween::PunchScale(t, c.punch, c.duration, c.vibrato, c.elasticity); break;
            case Channel::Rotation: h = tween::PunchRotation(t, c.punch, c.duration, c.vibrato, c.elasticity); break;
        }
        // Linear easing spreads the swings evenly over the duration instead of squeezing some of
        // them between two sampled frames.
        h.SetEase(Ease::Linear).SetUpdate(true);
        const Vector3 dir = c.punch.normalized();
        const float strength = c.punch.magnitude();
        float most = 0.0f;
        float least = 0.0f;
        RunOut(h, [&] {
            // Projecting the offset on the punch direction gives one signed number: positive
            // toward the punch, negative when swinging back past the start.
            const float along = Vector3::Dot(OffsetOf(t, c.channel, startPos, startScale, startRot), dir);
            most = std::max(most, along);
            least = std::min(least, along);
        });
        // Frames sample the swing at fixed moments and can miss its very top, so 80 percent of the
        // strength is enough. The upper limit leaves 0.1 percent for rounding.
        EXPECT_GT(most, 0.8f * strength);
        EXPECT_LE(most, strength * 1.001f);
        if (c.elasticity == 0.0f) {
            EXPECT_GE(least, -1e-6f * strength);
        } else {
            // The required swing back grows with the elasticity. The scale case has a strength of
            // about 0.52 and elasticity 0.5, so it must reach below about -0.026.
            EXPECT_LT(least, -0.1f * c.elasticity * strength);
        }
        // Single floats are compared with plain equality, which leaves no tolerance; even a tiny
        // leftover would add up over repeated shots.
        EXPECT_EQ(t.localPosition().x, startPos.x);
        EXPECT_EQ(t.localPosition().y, startPos.y);
        EXPECT_EQ(t.localPosition().z, startPos.z);
        EXPECT_EQ(t.localScale().x, startScale.x);
        EXPECT_EQ(t.localRotation().x, storedRot.x);
        EXPECT_EQ(t.localRotation().w, storedRot.w);
    }
}

// The start of a punch is read when it starts, and a punch killed without completing leaves the
// value where it was; completing it puts the start back.
TEST_F(TweenHelpersTest, PunchKilledMidwayOrCompleted) {
    Transform& t = world.CreateGameObject().transform();
    t.set_localPosition({5, 0, 0});
    TweenHandle a = tween::PunchPosition(t, {0, 1, 0}, 1.0f).SetEase(Ease::Linear);
    // A step of zero length runs the tween's first phase, in which it reads its start, without
    // using up any of its time.
    world.Step(0.0f);
    world.Step(0.05f);
    const Vector3 displaced = t.localPosition();
    EXPECT_GT(displaced.y, 0.0f);
    a.Kill();
    // One more frame shows that a killed tween no longer writes to the transform.
    world.Step(0.05f);
    EXPECT_EQ(t.localPosition(), displaced);

    t.set_localPosition({5, 0, 0});
    TweenHandle b = tween::PunchPosition(t, {0, 1, 0}, 1.0f);
    world.Step(0.0f);
    world.Step(0.05f);
    b.Complete();
    EXPECT_EQ(t.localPosition().y, 0.0f);
}

// The recoil pattern: when the punch ends it kills every tween of its transform, itself included.
TEST_F(TweenHelpersTest, PunchThatKillsItsTransformsTweensWhenDone) {
    Transform& t = world.CreateGameObject().transform();
    int kills = 0;
    // Lasts 5 s, far longer than the punch, so it can only be over at the end because the punch's
    // callback killed it.
    TweenHandle other = tween::LocalMoveX(t, 3, 5.0f);
    TweenHandle punch = tween::PunchPosition(t, {0, 0, 0.25f}, 0.25f)
                            .SetEase(Ease::Linear)
                            .SetUpdate(true)
                            .OnComplete([&t] { tween::Kill(t); })
                            .OnKill([&] { ++kills; });
    RunOut(punch);
    // Counts the punch's own OnKill. The kill inside OnComplete and the normal end of the tween
    // must together report it once, not twice.
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(other.IsActive());
    EXPECT_FALSE(tween::IsTweening(t));
}

TEST_F(TweenHelpersTest, ShakeStaysWithinItsStrengthAndEndsOnTheStart) {
    struct Case {
        const char* name;
        Vector3 strength;
        // 0 keeps the shake on one line; larger values let its direction vary.
        float randomness;
    };
    const Case cases[] = {
        {"all axes", {1, 2, 0.5f}, 90},
        {"flat", {1, 1, 0}, 180},
        {"along one line", {1, 1, 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& t = world.CreateGameObject(c.name).transform();
        t.set_localPosition({4, 5, 6});
        TweenHandle h = tween::ShakePosition(t, 0.5f, c.strength, 20, c.randomness).SetEase(Ease::Linear);
        std::vector<Vector3> offsets;
        RunOut(h, [&] { offsets.push_back(t.localPosition() - Vector3{4, 5, 6}); });
        // Compares squared lengths, which order the same way as lengths. There is at least one
        // offset, because RunOut samples after each step and a new tween is active.
        const Vector3 widest = *std::max_element(offsets.begin(), offsets.end(), [](const Vector3& a, const Vector3& b) {
            return a.sqrMagnitude() < b.sqrMagnitude();
        });
        // Guards against a shake that never moves, which would meet all the limits below.
        EXPECT_GT(widest.magnitude(), 0.1f);
        for (const Vector3& o : offsets) {
            // The limit holds for each axis separately, so the zero z strength of the flat case
            // also demands that z stays still.
            for (int i = 0; i < 3; ++i) EXPECT_LE(std::fabs(o[i]), c.strength[i] + 1e-5f);
            if (c.randomness == 0.0f) {
                // The cross product with the widest direction measures the distance from that
                // line, so a value near zero means all offsets lie on one line, on either side of
                // the start.
                EXPECT_LT(Vector3::Cross(o, widest.normalized()).magnitude(), 1e-3f);
            }
        }
        EXPECT_EQ(t.localPosition(), (Vector3{4, 5, 6}));
        EXPECT_EQ(t.localPosition().x, 4.0f);
    }
}

TEST_F(TweenHelpersTest, ShakeRepeatsForTheSameSeed) {
    auto path = [&](std::uint32_t seed) {
        // The shake takes its randomness from the shared generator. Seeding right before the tween
        // is made, with nothing else drawing in between, makes the path repeatable.
        Random::InitState(seed);
        Transform& t = world.CreateGameObject().transform();
        TweenHandle h = tween::ShakeRotation(t, 0.3f, {10, 10, 10});
        std::vector<float> ys;
        RunOut(h, [&] { ys.push_back(t.localRotation().y); });
        return ys;
    };
    // Each call uses a new transform and the samples are compared exactly, so the same seed must
    // give the same floats frame by frame.
    EXPECT_EQ(path(42), path(42));
    EXPECT_NE(path(42), path(43));
}

// A transform destroyed while its tweens run: they end at the next update without a callback
// and without touching the object.
TEST_F(TweenHelpersTest, DestroyedTransformEndsItsTweensSilently) {
    struct Case {
        const char* name;
        bool immediate;
    };
    for (const Case& c : {Case{"destroy now", true}, Case{"destroy at the end of the frame", false}}) {
        SCOPED_TRACE(c.name);
        GameObject& go = world.CreateGameObject(c.name);
        int callbacks = 0;
        auto count = [&] { ++callbacks; };
        // The callbacks are spread over the helpers so that a stray kill, update or completion
        // would each raise the same counter.
        std::vector<TweenHandle> hs = {
            tween::PunchPosition(go.transform(), {1, 1, 1}, 1.0f).OnKill(count),
            tween::ShakeRotation(go.transform(), 1.0f, {5, 5, 5}).OnKill(count),
            tween::Scale(go.transform(), 3.0f, 1.0f).OnKill(count).OnUpdate(count),
            tween::Move(go.transform(), {1, 0, 0}, 1.0f).OnComplete(count),
        };
        world.Step(0.1f);
        // The first step has already run OnUpdate once, so the count starts again just before the
        // object is destroyed.
        callbacks = 0;
        // With Destroy the object lives until the end of the next frame, so its scale tween
        // updates once more and counts 1. With DestroyImmediate it is gone before the tweens run,
        // and the count stays 0.
        if (c.immediate) DestroyImmediate(go);
        else Destroy(go);
        world.Step(0.1f);
        world.Step(0.1f);
        for (const TweenHandle& h : hs) EXPECT_FALSE(h.IsActive());
        EXPECT_EQ(callbacks, c.immediate ? 0 : 1);  // the deferred one still updates in its last frame
        // The ended tweens must also have left the world's list, which the next case shares.
        EXPECT_EQ(tween::ActiveCount(), 0);
    }
}

}  // namespace
}  // namespace engine
