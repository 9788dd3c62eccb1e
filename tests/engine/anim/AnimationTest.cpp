// Animation, the clip player: play, cross-fade, queue, stop, wrap modes, time.

#include <gtest/gtest.h>

#include <string>

#include "common/WorldFixture.h"
#include "engine/anim/Anim.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/JsonUtility.h"
#include "engine/data/Registry.h"

namespace {

using engine::Animation;
using engine::AnimationClip;
using engine::WrapMode;

// A gun's clips: shots and bolts play once, idle loops.
std::vector<AnimationClip> GunClips() {
    // Fields are name, length in seconds, wrap mode and curves. The curve lists are empty, so
    // these clips move nothing and only their timing can be observed. Tests work out expected
    // times from these lengths, so changing one shifts the numbers in several tests.
    return {{"Idle", 1.0f, WrapMode::Loop, {}},
            {"Shoot", 0.25f, WrapMode::Default, {}},
            {"Reload", 1.0f, WrapMode::Once, {}},
            {"Hold", 0.5f, WrapMode::ClampForever, {}}};
}

class AnimationTest : public hf::test::WorldTest {
protected:
    // Runs once, before the first test of the suite, because the registry is a process-wide
    // singleton and needs the types just once.
    static void SetUpTestSuite() { engine::RegisterAnimTypes(engine::Registry::Instance()); }

    // A player that is not yet playing anything.
    Animation& Make() {
        engine::GameObject& go = world.CreateGameObject("Gun");
        // The object stays inactive until its clips are set, so enabling happens with the full
        // clip list in place. No default clip is named, so activation starts nothing.
        go.SetActive(false);
        Animation& a = go.AddComponent<Animation>();
        a.set_clips(GunClips());
        go.SetActive(true);
        return a;
    }
};

TEST_F(AnimationTest, PlayStopsTheOthersAndOnceClipsEndByThemselves) {
    Animation& a = Make();
    EXPECT_FALSE(a.isPlaying());
    ASSERT_TRUE(a.Play("Idle"));
    // A frame is 1/60 s, so Idle stands at 0.5 s when Shoot takes over. The rewind checked below
    // therefore starts from a time that is not zero.
    tw.Frames(30);
    ASSERT_TRUE(a.Play("Shoot"));
    EXPECT_FALSE(a.IsPlaying("Idle"));
    EXPECT_FLOAT_EQ(a["Idle"]->time(), 0.0f);  // stopped clips rewind
    tw.Frames(14);                              // 0.233 s of a 0.25 s clip
    EXPECT_TRUE(a.IsPlaying("Shoot"));
    // 14 frames are 0.2333 s, and 0.2333 / 0.25 gives 14/15.
    EXPECT_NEAR(a["Shoot"]->normalizedTime(), 14.0f / 15.0f, 1e-3f);
    // 16 frames make 0.267 s, past the 0.25 s length. Shoot is in Default mode and the player's
    // own mode is untouched, so the clip plays once.
    tw.Frames(2);
    EXPECT_FALSE(a.IsPlaying("Shoot"));
    EXPECT_FALSE(a.isPlaying());
    EXPECT_FLOAT_EQ(a["Shoot"]->time(), 0.0f);
}

TEST_F(AnimationTest, WrapModesDecideWhatHappensAtTheEnd) {
    struct Case {
        const char* clip;
        bool playingAfter;
        float normalizedAfter;
    };
    // Two seconds into each clip.
    const Case cases[] = {{"Idle", true, 2.0f}, {"Reload", false, 0.0f}, {"Hold", true, 4.0f}};
    // Normalized time counts whole passes: Idle reaches 2.0 / 1.0 = 2 and Hold 2.0 / 0.5 = 4, both
    // still playing. Reload has ended, and ending rewinds it to 0.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.clip);
        Animation& a = Make();
        a.Play(k.clip);
        // Evaluate advances this one player by hand, without running a world frame.
        a.Evaluate(2.0f);
        EXPECT_EQ(a.IsPlaying(k.clip), k.playingAfter);
        EXPECT_NEAR(a[k.clip]->normalizedTime(), k.normalizedAfter, 1e-4f);
    }
    // A clip in Default mode takes the player's mode.
    Animation& looping = Make();
    looping.wrapMode = WrapMode::Loop;
    looping.Play("Shoot");
    // One second is four lengths of the 0.25 s clip, so without the player's Loop mode it would
    // have ended.
    looping.Evaluate(1.0f);
    EXPECT_TRUE(looping.IsPlaying("Shoot"));
}

TEST_F(AnimationTest, PlayingThePlayingClipDoesNotRewindButStopDoes) {
    Animation& a = Make();
    a.Play("Reload");
    a.Evaluate(0.5f);
    a.Play("Reload");
    EXPECT_NEAR(a["Reload"]->time(), 0.5f, 1e-5f);
    a.Stop();
    EXPECT_FALSE(a.isPlaying());
    a.Play("Reload");
    EXPECT_FLOAT_EQ(a["Reload"]->time(), 0.0f);
}

TEST_F(AnimationTest, CrossFadeBlendsOverItsLengthThenStopsTheOldClip) {
    Animation& a = Make();
    a.Play("Idle");
    a.Evaluate(0.3f);
    a.CrossFade("Reload", 0.5f);
    // Halfway through the 0.5 s fade the weights cross at 0.5 each, and both clips count as
    // playing.
    a.Evaluate(0.25f);
    EXPECT_TRUE(a.IsPlaying("Idle"));
    EXPECT_TRUE(a.IsPlaying("Reload"));
    EXPECT_NEAR(a["Idle"]->weight(), 0.5f, 1e-4f);
    EXPECT_NEAR(a["Reload"]->weight(), 0.5f, 1e-4f);
    // The total is now 0.55 s, past the end of the fade. Reload's clock started with the fade, not
    // after it, so its time reads 0.55.
    a.Evaluate(0.3f);
    EXPECT_FALSE(a.IsPlaying("Idle"));
    EXPECT_FLOAT_EQ(a["Idle"]->time(), 0.0f);
    EXPECT_TRUE(a.IsPlaying("Reload"));
    EXPECT_FLOAT_EQ(a["Reload"]->weight(), 1.0f);
    EXPECT_NEAR(a["Reload"]->time(), 0.55f, 1e-4f);

    // No fade length is a plain Play.
    a.CrossFade("Shoot", 0.0f);
    EXPECT_FALSE(a.IsPlaying("Reload"));
    EXPECT_TRUE(a.IsPlaying("Shoot"));
}

TEST_F(AnimationTest, QueuedClipsWaitForTheOthersToEnd) {
    Animation& a = Make();
    a.Play("Shoot");
    a.PlayQueued("Idle");
    // 0.2 s is still inside Shoot's 0.25 s, so the queued clip has to wait.
    a.Evaluate(0.2f);
    EXPECT_FALSE(a.IsPlaying("Idle"));
    a.Evaluate(0.1f);  // Shoot ends, the queue starts Idle
    EXPECT_TRUE(a.IsPlaying("Idle"));
    // A looping clip holds the queue; PlayNow does not wait.
    a.PlayQueued("Reload");
    a.Evaluate(5.0f);
    EXPECT_FALSE(a.IsPlaying("Reload"));
    a.PlayQueued("Reload", engine::QueueMode::PlayNow);
    EXPECT_TRUE(a.IsPlaying("Reload"));
    EXPECT_FALSE(a.IsPlaying("Idle"));
}

TEST_F(AnimationTest, DefaultClipPlaysWhenEnabledAndTimeScaleZeroStandsStill) {
    engine::GameObject& go = world.CreateGameObject("Patrol");
    // The JSON has to be applied while the object is inactive, because playAutomatically acts at
    // the moment of enabling.
    go.SetActive(false);
    Animation& a = go.AddComponent<Animation>();
    std::string error;
    ASSERT_TRUE(engine::JsonUtility::FromJsonOverwrite(
        R"({"clips": [{"name": "Run", "length": 0.8, "wrapMode": "Loop"}, {"name": "Idle", "length": 2}],
            "clip": "Run", "playAutomatically": true})",
        a, &error))
        << error;
    EXPECT_EQ(a.clip(), a.GetClip("Run"));
    go.SetActive(true);
    EXPECT_TRUE(a.IsPlaying("Run"));
    engine::Time::set_timeScale(0.0f);
    tw.Frames(60);
    EXPECT_FLOAT_EQ(a["Run"]->time(), 0.0f);
    engine::Time::set_timeScale(0.5f);
    // 60 frames at half scale are 0.5 s of game time, short of Run's 0.8 s length, so no wrap
    // enters the result.
    tw.Frames(60);
    EXPECT_NEAR(a["Run"]->time(), 0.5f, 1e-3f);
}

TEST_F(AnimationTest, UnknownClipsWarnOnceAndChangeNothing) {
    Animation& a = Make();
    a.Play("Idle");
    // Capturing starts after the valid Play. Three different calls then name the same missing
    // clip, and they share a single warning.
    engine::log::Capture capture;
    EXPECT_FALSE(a.Play("Bolt"));
    a.CrossFade("Bolt", 0.5f);
    a.PlayQueued("Bolt");
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(capture.Contains("'Bolt'"));
    EXPECT_TRUE(a.IsPlaying("Idle"));
    EXPECT_EQ(a.GetState("Bolt"), nullptr);
    EXPECT_FALSE(a.IsPlaying("Bolt"));
}

TEST_F(AnimationTest, ClipCurvesMoveTheObject) {
    Animation& a = Make();
    // An empty path aims the curve at the player's own object. At 0.05 s, midway between the first
    // two keys, z is half of -0.4; at 0.1 s it is on the key itself.
    a.AddClip({"Recoil", 0.2f, WrapMode::Once, {{"", engine::PoseProperty::Position, {{0.0f, {0, 0, 0}}, {0.1f, {0, 0, -0.4f}}, {0.2f, {0, 0, 0}}}}}});
    a.Play("Recoil");
    a.Evaluate(0.05f);
    EXPECT_NEAR(a.transform().localPosition().z, -0.2f, 1e-4f);
    a.Evaluate(0.05f);
    EXPECT_NEAR(a.transform().localPosition().z, -0.4f, 1e-4f);
}

}  // namespace
