// Animator: state timing at different time scales, events, parameters, transitions, Play.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/WorldFixture.h"
#include "engine/anim/Anim.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Content.h"
#include "engine/data/JsonUtility.h"
#include "engine/data/Registry.h"
#include "engine/platform/TempDir.h"

namespace {

using engine::Animator;
using engine::AnimatorController;

// Receives animation events by name and records them with the game time they arrived at.
class EventLog : public engine::Component {
public:
    // The time is kept beside the name so that a test can check when an event arrived as well as
    // in which order.
    struct Call {
        std::string what;
        float gameTime;
    };
    // Calls stay in arrival order. Tests clear the list between steps to look at one advance
    // alone.
    std::vector<Call> calls;

    void Hit() { Add("Hit"); }
    void A() { Add("A"); }
    void B() { Add("B"); }
    // The value is scaled by ten and cut to an integer, which keeps the text exact: 0.5 is
    // recorded as "Reload 5".
    void Reload(float v) { Add("Reload " + std::to_string(static_cast<int>(v * 10))); }
    void Count(int n) { Add("Count " + std::to_string(n)); }
    void Say(std::string s) { Add("Say " + s); }
    // Drops the times, so a whole sequence of events can be compared with one list of strings.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const Call& c : calls) out.push_back(c.what);
        return out;
    }

private:
    // The clock is read when the method is called, so the entry holds scaled game time, which
    // stands still at time scale 0.
    void Add(std::string what) { calls.push_back({std::move(what), engine::Time::time()}); }
};

void RegisterOnce() {
    engine::Registry& r = engine::Registry::Instance();
    engine::RegisterAnimTypes(r);
    // These strings are what the "function" field of an event in a controller refers to. A new
    // receiver method needs an entry here before JSON can reach it.
    r.Component<EventLog>("Tests.AnimEventLog")
        .Method("Hit", &EventLog::Hit)
        .Method("A", &EventLog::A)
        .Method("B", &EventLog::B)
        .Method("Reload", &EventLog::Reload)
        .Method("Count", &EventLog::Count)
        .Method("Say", &EventLog::Say);
}

AnimatorController Parse(const std::string& json) {
    AnimatorController c;
    std::string error;
    // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
    // returns a value. After a failure the test goes on with whatever was parsed.
    EXPECT_TRUE(AnimatorController::Parse(json, "test", c, error)) << error;
    return c;
}

// A one-second state with an event halfway, the case the game's timing rules hang on.
const char* kHalfSecondEvent = R"({
  "layers": [{"states": [{"name": "Idle", "length": 1.0, "events": [{"time": 0.5, "function": "Hit"}]}]}]
})";

// The gun's machine: idle, a shot on a trigger, back to idle at the end of the shot; a reload on
// a bool; death from any state.
const char* kGun = R"({
  "parameters": [{"name": "Shoot", "type": "Trigger"}, {"name": "Dead", "type": "Trigger"},
                 {"name": "reload", "type": "Bool"}, {"name": "aim", "type": "Float", "default": 0.5},
                 {"name": "mode", "type": "Int", "default": 2}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle",
    "states": [{"name": "Idle", "length": 1.0, "loop": true},
               {"name": "Shoot", "length": 0.2},
               {"name": "Reload", "length": 1.0},
               {"name": "Dead", "length": 1.0},
               {"name": "Aim", "length": 1.0, "loop": true},
               {"name": "Mode3", "length": 1.0, "loop": true}],
    "transitions": [{"from": "*", "to": "Dead", "conditions": [{"parameter": "Dead"}]},
                    {"from": "Idle", "to": "Shoot", "conditions": [{"parameter": "Shoot"}]},
                    {"from": "Shoot", "to": "Idle", "exitTime": 1.0},
                    {"from": "Idle", "to": "Reload", "conditions": [{"parameter": "reload"}], "exitTime": 0.5},
                    {"from": "Idle", "to": "Aim", "conditions": [{"parameter": "aim", "mode": "Greater", "threshold": 0.8}]},
                    {"from": "Idle", "to": "Mode3", "conditions": [{"parameter": "mode", "mode": "Equals", "threshold": 3}]},
                    {"from": "Aim", "to": "Idle", "conditions": [{"parameter": "aim", "mode": "Less", "threshold": 0.2}],
                     "duration": 0.5}]
  }]
})";

class AnimatorTest : public hf::test::WorldTest {
protected:
    static void SetUpTestSuite() { RegisterOnce(); }

    // The controller is passed by address, so callers keep it in a local for as long as they use
    // the animator. Another call redirects log_ to the new object's log, and the earlier log is no
    // longer reachable through it.
    Animator& Make(const AnimatorController& c, const char* name = "Rig") {
        engine::GameObject& go = world.CreateGameObject(name);
        log_ = &go.AddComponent<EventLog>();
        Animator& a = go.AddComponent<Animator>();
        a.set_runtimeAnimatorController(&c);
        return a;
    }
    // Frames of real time at 1/60 s.
    void RunSeconds(float seconds) { tw.Frames(static_cast<int>(std::lround(seconds * 60.0f))); }
    // During a timed transition this is still the state being left; the target becomes current
    // when the transition ends.
    std::string State(const Animator& a, int layer = 0) const { return a.GetCurrentAnimatorStateInfo(layer).name; }

    EventLog* log_ = nullptr;
};

TEST_F(AnimatorTest, EventTimingFollowsGameTimeOrRealTime) {
    struct Case {
        float timeScale;
        engine::AnimatorUpdateMode mode;
        float quietUntil;  // real seconds with no event yet
        float firedBy;     // real seconds by which it fired once; < 0: never within 10 s
    };
    // The event lies 0.5 s into the state. At scale 0.1 that takes 5 real seconds, hence the
    // window from 4.9 to 5.1. At scale 0 it arrives only in the mode that ignores the scale.
    const Case cases[] = {
        {1.0f, engine::AnimatorUpdateMode::Normal, 0.48f, 0.52f},
        {0.1f, engine::AnimatorUpdateMode::Normal, 4.9f, 5.1f},
        {0.0f, engine::AnimatorUpdateMode::Normal, 10.0f, -1.0f},
        {0.0f, engine::AnimatorUpdateMode::UnscaledTime, 0.48f, 0.52f},
    };
    const AnimatorController c = Parse(kHalfSecondEvent);
    for (const Case& k : cases) {
        SCOPED_TRACE("time scale " + std::to_string(k.timeScale));
        // A world for each case, so that the recorded game time can be compared with 0.5 counted
        // from the start of that case.
        hf::test::TestWorld local;
        engine::GameObject& go = local.world.CreateGameObject("Rig");
        EventLog& log = go.AddComponent<EventLog>();
        Animator& a = go.AddComponent<Animator>();
        a.set_runtimeAnimatorController(&c);
        a.set_updateMode(k.mode);
        engine::Time::set_timeScale(k.timeScale);
        // 0.48 s rounds to 29 frames and the later 0.04 s to 2 more. The event is due at frame 30,
        // between the two checks.
        local.Frames(static_cast<int>(std::lround(k.quietUntil * 60.0f)));
        EXPECT_TRUE(log.calls.empty());
        // With normal updates at scale 0 the state must not have advanced at all, so the checks
        // for a fired event don't apply.
        if (k.firedBy < 0.0f) {
            EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
            continue;
        }
        local.Frames(static_cast<int>(std::lround((k.firedBy - k.quietUntil) * 60.0f)));
        ASSERT_EQ(log.calls.size(), 1u);
        EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 0.03f);
        // In unscaled mode this case runs with game time frozen, so the recorded time says nothing
        // about the event.
        if (k.mode == engine::AnimatorUpdateMode::Normal) {
            EXPECT_NEAR(log.calls[0].gameTime, 0.5f, 1.0f / 60.0f + 1e-4f);
        }
        // A state that does not loop passes its events once.
        local.Frames(120);
        // At scale 1 this brings the state to about 2.5 lengths. A loop would have passed the
        // event again at 1.5 and 2.5.
        EXPECT_EQ(log.calls.size(), 1u);
    }
}

TEST_F(AnimatorTest, EventsFireOncePerCrossingInOrderEvenWithinOneAdvance) {
    const AnimatorController c = Parse(R"({"layers": [{"states": [
        {"name": "Spin", "length": 0.125, "loop": true,
         "events": [{"time": 0.0, "function": "A"}, {"time": 0.75, "function": "B"}]},
        {"name": "Once", "length": 1.0,
         "events": [{"time": 0.25, "function": "A"}, {"time": 0.75, "function": "B"}, {"time": 1.0, "function": "Hit"}]}]}]})");
    // No defaultState is given, so the animator begins in the first state, Spin. The lengths and
    // steps are sums of powers of two, so positions such as 3.5 and 4.0 are exact and a crossing
    // at an end point can't be lost to rounding.
    Animator& a = Make(c);
    // 0.4375 s is 3.5 passes: the start point counts, then every crossing of 0 and 0.75 in order.
    a.Evaluate(0.4375f);
    // The crossings are A at 0, B at 0.75, A at 1, B at 1.75, A at 2, B at 2.75 and A at 3.
    EXPECT_EQ(log_->Names(), (std::vector<std::string>{"A", "B", "A", "B", "A", "B", "A"}));
    log_->calls.clear();
    a.Evaluate(0.0625f);  // 3.5 to 4.0: 3.75, and the end point 4.0 itself
    EXPECT_EQ(log_->Names(), (std::vector<std::string>{"B", "A"}));

    log_->calls.clear();
    a.Play("Once");
    // One advance runs far past the end and still passes all three events, including the one
    // exactly at 1.0. The second advance starts beyond the end and adds nothing.
    a.Evaluate(5.0f);
    a.Evaluate(5.0f);
    EXPECT_EQ(log_->Names(), (std::vector<std::string>{"A", "B", "Hit"}));
    // Playing it again passes them again.
    a.Play("Once", -1, 0.5f);
    // Starting at 0.5 skips A at 0.25, so this pass adds B and Hit.
    a.Evaluate(1.0f);
    EXPECT_EQ(log_->Names(), (std::vector<std::string>{"A", "B", "Hit", "B", "Hit"}));
}

TEST_F(AnimatorTest, EventArgumentsReachTheMethodsByName) {
    const AnimatorController c = Parse(R"({"layers": [{"states": [{"name": "S", "length": 1.0, "events": [
        {"time": 0.1, "function": "Reload", "arg": 0.5}, {"time": 0.2, "function": "Count", "arg": 3},
        {"time": 0.3, "function": "Say", "arg": "go"}, {"time": 0.4, "function": "Count", "arg": true},
        {"time": 0.5, "function": "NobodyListens"}]}]}]})");
    Animator& a = Make(c);
    a.Evaluate(1.0f);
    // The argument is converted to the type the method takes: true reaches the int method as 1.
    // The event without a receiver leaves no entry and doesn't disturb the others.
    EXPECT_EQ(log_->Names(), (std::vector<std::string>{"Reload 5", "Count 3", "Say go", "Count 1"}));
}

TEST_F(AnimatorTest, TriggersAreConsumedByTheTransitionTheyStart) {
    const AnimatorController c = Parse(kGun);
    Animator& a = Make(c);
    a.SetTrigger("Shoot");
    a.SetTrigger("Shoot");  // setting twice is still one shot
    // Conditions are looked at during the frame update, so setting a trigger doesn't change the
    // state until a frame runs.
    tw.Frames(1);
    EXPECT_EQ(State(a), "Shoot");
    RunSeconds(0.25f);  // the shot ends by exit time
    EXPECT_EQ(State(a), "Idle");
    // Had the second SetTrigger been counted separately, another shot would have started after the
    // return to Idle.
    RunSeconds(1.0f);
    EXPECT_EQ(State(a), "Idle");

    // A trigger reset before the frame starts nothing; one that no transition can use waits.
    a.SetTrigger("Shoot");
    a.ResetTrigger("Shoot");
    tw.Frames(1);
    EXPECT_EQ(State(a), "Idle");
    a.Play("Reload");
    // The hash and the plain name reach the same parameter; the trigger set here by hash is the
    // one the Idle to Shoot transition reads.
    a.SetTrigger(Animator::StringToHash("Shoot"));
    RunSeconds(1.2f);  // Reload has no way out; the trigger is still set when Idle comes back
    a.Play("Idle");
    tw.Frames(1);
    EXPECT_EQ(State(a), "Shoot");
}

TEST_F(AnimatorTest, AnyStateTransitionsComeFirstAndDoNotRestartTheirOwnState) {
    const AnimatorController c = Parse(kGun);
    Animator& a = Make(c);
    a.SetTrigger("Shoot");
    a.SetTrigger("Dead");
    tw.Frames(1);
    // Both triggers are set in the same frame and Idle could leave by either, but the "*"
    // transition is taken ahead of the state's own.
    EXPECT_EQ(State(a), "Dead");
    RunSeconds(0.5f);
    a.SetTrigger("Dead");
    tw.Frames(1);
    // The 30 frames from before and this one make 31/60. A restart of Dead by its own transition
    // would have put the time back near 0.
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 31.0f / 60.0f, 1e-3f);
}

TEST_F(AnimatorTest, ExitTimeOnALoopingStateWaitsForThatPointOfAPass) {
    const AnimatorController c = Parse(kGun);
    Animator& a = Make(c);
    RunSeconds(0.6f);
    a.SetBool("reload", true);  // past 0.5 of the first pass: wait for 1.5
    // 36 frames and then 48 make 1.4 s, still short of 1.5. The next 9 frames reach 1.55 s and
    // cross the exit point.
    RunSeconds(0.8f);
    EXPECT_EQ(State(a), "Idle");
    RunSeconds(0.15f);
    EXPECT_EQ(State(a), "Reload");
    EXPECT_TRUE(a.GetBool("reload"));  // bools are not consumed
}

TEST_F(AnimatorTest, NumericConditionsAndTimedTransitions) {
    const AnimatorController c = Parse(kGun);
    struct Case {
        const char* param;
        float value;
        const char* expected;
    };
    // Greater is strict: 0.8 against a threshold of 0.8 stays in Idle, while 0.81 leaves. Equals 3
    // is tested with 2, the default, and with 3.
    const Case cases[] = {{"aim", 0.8f, "Idle"}, {"aim", 0.81f, "Aim"}, {"mode", 2.0f, "Idle"}, {"mode", 3.0f, "Mode3"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.param) + " " + std::to_string(k.value));
        Animator& a = Make(c);
        // The setter has to match the declared parameter type, because a mismatch is refused with
        // a warning and sets nothing.
        if (std::string(k.param) == "aim") a.SetFloat(k.param, k.value);
        else a.SetInteger(k.param, static_cast<int>(k.value));
        tw.Frames(1);
        EXPECT_EQ(State(a), k.expected);
    }

    Animator& a = Make(c);
    a.SetFloat("aim", 1.0f);
    // Idle to Aim has no duration, so one frame completes it. The way back has one, which is what
    // the next steps need.
    tw.Frames(1);
    a.SetFloat("aim", 0.0f);
    tw.Frames(1);  // Aim -> Idle starts, lasting 0.5 s
    EXPECT_TRUE(a.IsInTransition(0));
    EXPECT_EQ(State(a), "Aim");
    EXPECT_TRUE(a.GetNextAnimatorStateInfo(0).IsName("Idle"));
    // 0.52 s rounds to 31 frames, or 0.517 s, just past the 0.5 s transition.
    RunSeconds(0.52f);
    EXPECT_FALSE(a.IsInTransition(0));
    EXPECT_EQ(State(a), "Idle");
    // Outside a transition there is no next state, and the info comes back with an empty name.
    EXPECT_EQ(a.GetNextAnimatorStateInfo(0).name, "");
}

TEST_F(AnimatorTest, PlayByNameTakesEffectAtOnce) {
    const AnimatorController c = Parse(kGun);
    Animator& a = Make(c);
    a.Play("Reload");
    // Read with no frame in between, which shows that Play switches the state inside the call
    // instead of waiting for the update.
    engine::AnimatorStateInfo info = a.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Reload"));
    // A state answers to its short name and to the name with the layer in front. The shortNameHash
    // below covers the short form.
    EXPECT_TRUE(info.IsName("Base Layer.Reload"));
    EXPECT_FALSE(info.IsName("Idle"));
    EXPECT_FALSE(info.IsName("Base Layer.Idle"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Reload"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.0f);
    EXPECT_FLOAT_EQ(info.length, 1.0f);
    a.Play("Reload", 0, 0.5f);
    // Play's last argument is a normalized start time, so 0.5 plus 0.25 s of a one-second state
    // gives 0.75.
    RunSeconds(0.25f);
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f, 1e-3f);
    // A state that does not loop keeps counting past 1 while it holds its end.
    RunSeconds(0.5f);
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.25f, 1e-3f);

    a.Play(Animator::StringToHash("Base Layer.Shoot"));
    EXPECT_EQ(State(a), "Shoot");
    a.CrossFade("Idle", 0.1f);
    EXPECT_TRUE(a.IsInTransition(0));
    a.set_speed(2.0f);
    RunSeconds(0.1f);  // animator time runs twice as fast
    EXPECT_EQ(State(a), "Idle");
    // Six frames at double speed are 0.2 s of animator time. Idle's clock runs from the start of
    // the fade, so it reads 0.2 and not the 0.1 left after the fade.
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-3f);
}

TEST_F(AnimatorTest, UnknownNamesAndWrongTypesWarnOncePerAnimator) {
    const AnimatorController c = Parse(kGun);
    Animator& a = Make(c);
    engine::log::Capture capture;
    a.SetTrigger("Jump");
    a.SetTrigger("Jump");
    a.SetBool("Shoot", true);  // a trigger, not a bool
    a.SetBool("Shoot", true);
    a.Play("Fly");
    a.Play("Fly");
    EXPECT_EQ(State(a), "Idle");
    // One warning each for the unknown parameter, the wrong type and the unknown state; the
    // repeats are silent.
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 3u);
    EXPECT_TRUE(capture.Contains("'Jump'"));
    EXPECT_TRUE(capture.Contains("'Fly'"));
    // A frame is needed here: had SetBool set the trigger, Idle would move to Shoot in this
    // update.
    tw.Frames(1);
    EXPECT_EQ(State(a), "Idle");  // the misdirected bool set nothing

    // Without a controller both calls fail for the same reason, so they share one warning,
    // although the names differ.
    Animator& bare = world.CreateGameObject("Bare").AddComponent<Animator>();
    capture.Clear();
    bare.SetTrigger("Shoot");
    bare.Play("Idle");
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u);
    EXPECT_EQ(bare.GetCurrentAnimatorStateInfo(0).name, "");
    // An update without a controller has to be harmless too.
    tw.Frames(1);
}

TEST_F(AnimatorTest, DisabledAnimatorStandsStillAndStartsOverWhenEnabled) {
    const AnimatorController c = Parse(kGun);
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "keeping its state" : "starting over");
        Animator& a = Make(c);
        a.keepAnimatorStateOnDisable = keep;
        a.Play("Reload");
        RunSeconds(0.25f);
        a.set_enabled(false);
        RunSeconds(0.5f);
        // The state can still be read while the animator is disabled, and the half second spent
        // disabled has not moved it.
        EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-3f);
        // Set while disabled, to show what enabling does with parameters: starting over returns
        // aim to its default of 0.5, keeping the state leaves it at 0.9.
        a.SetFloat("aim", 0.9f);
        a.set_enabled(true);
        EXPECT_EQ(State(a), keep ? "Reload" : "Idle");
        EXPECT_FLOAT_EQ(a.GetFloat("aim"), keep ? 0.9f : 0.5f);
    }
}

TEST_F(AnimatorTest, StateCurvesMoveTransforms) {
    const AnimatorController c = Parse(R"({"layers": [{"states": [
        {"name": "Closed", "length": 1.0},
        {"name": "Open", "length": 1.0, "curves": [
            {"path": "Lid", "property": "Rotation", "keys": [[0, 0, 0, 0], [1, -90, 0, 0]]},
            {"property": "Position", "keys": [[0, 0, 0, 0], [1, 0, 2, 0]]}]}]}]})");
    Animator& a = Make(c, "Chest");
    engine::GameObject& lid = world.CreateGameObject("Lid");
    // The curve finds its target by the path "Lid" below the animator's object, so the lid has to
    // be a child of it.
    lid.transform().SetParent(&a.transform(), false);
    a.Play("Open");
    a.Evaluate(0.5f);
    // Half of -90 degrees is -45, which the Euler angles report as 315. The Position curve names
    // no path and moves the animator's own object.
    EXPECT_NEAR(lid.transform().localRotation().eulerAngles().x, 315.0f, 0.1f);
    EXPECT_NEAR(a.transform().localPosition().y, 1.0f, 1e-4f);
    a.Evaluate(3.0f);  // held at the end
    EXPECT_NEAR(a.transform().localPosition().y, 2.0f, 1e-4f);
}

TEST(AnimatorControllerTest, MalformedControllersAreRefusedWithTheirPlace) {
    struct Case {
        const char* json;
        const char* where;
    };
    // The second field is the path of the offending element inside the JSON. The cases cover a
    // misspelled key, a bad length, an unknown target, a transition with neither condition nor
    // exit time, a condition mode that doesn't fit a trigger, an unknown type, an event time
    // beyond 1, no layers, a duplicate name and broken syntax.
    const Case cases[] = {
        {R"({"layers": [{"states": [{"name": "A", "lenght": 1}]}]})", "/layers/0/states/0/lenght"},
        {R"({"layers": [{"states": [{"name": "A", "length": 0}]}]})", "/layers/0/states/0/length"},
        {R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]}]})",
         "/layers/0/transitions/0/to"},
        {R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]}]})",
         "/layers/0/transitions/0"},
        {R"({"parameters": [{"name": "T", "type": "Trigger"}], "layers": [{"states": [{"name": "A"}],
            "transitions": [{"from": "*", "to": "A", "conditions": [{"parameter": "T", "mode": "IfNot"}]}]}]})",
         "/layers/0/transitions/0/conditions/0/mode"},
        {R"({"parameters": [{"name": "x", "type": "Vector"}], "layers": [{"states": [{"name": "A"}]}]})",
         "/parameters/0/type"},
        {R"({"layers": [{"states": [{"name": "A", "events": [{"time": 1.5, "function": "F"}]}]}]})",
         "/layers/0/states/0/events/0"},
        {R"({"layers": []})", "/layers"},
        {R"({"layers": [{"states": [{"name": "A"}, {"name": "A"}]}]})", "/layers/0/states/1/name"},
        {R"({"layers": [ )", "malformed JSON"},
    };
    for (const Case& k : cases) {
        AnimatorController c;
        std::string error;
        EXPECT_FALSE(AnimatorController::Parse(k.json, "Broken.json", c, error)) << k.json;
        // The message has to name the source as well as the place, so that an author can find the
        // error among several files.
        EXPECT_NE(error.find("Broken.json"), std::string::npos) << error;
        EXPECT_NE(error.find(k.where), std::string::npos) << error;
    }
}

// Points content at another folder for one test.
struct ContentRoot {
    // The old root is saved in the initializer, before the body replaces it. The root is shared by
    // the whole process, and the destructor puts it back even when an ASSERT leaves the test
    // early.
    explicit ContentRoot(const std::string& root) : old(engine::Content::Root()) { engine::Content::SetRoot(root); }
    ~ContentRoot() { engine::Content::SetRoot(old); }
    std::string old;
};

TEST_F(AnimatorTest, ControllersLoadFromContentFilesAndTemplateFields) {
    engine::TempDir dir("hf-anim");
    std::filesystem::create_directories(dir.Sub("animators"));
    std::ofstream(dir.Sub("animators/LidTest.animator")) << kGun;
    std::ofstream(dir.Sub("animators/BrokenTest.animator")) << R"({"layers": [{"states": [{"name": "A", "length": -1}]}]})";
    // Declared after dir and so destroyed before it: content points back to the old root before
    // the temporary folder object goes away.
    ContentRoot root(dir.path());

    const AnimatorController* loaded = AnimatorController::Load("LidTest");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->name, "LidTest");
    // A second load returns the same object, so animators that use one file share one controller.
    EXPECT_EQ(AnimatorController::Load("LidTest"), loaded);

    Animator& a = world.CreateGameObject("Chest").AddComponent<Animator>();
    std::string error;
    EXPECT_TRUE(engine::JsonUtility::FromJsonOverwrite(R"({"runtimeAnimatorController": {"asset": "LidTest"}})", a, &error))
        << error;
    EXPECT_EQ(a.runtimeAnimatorController(), loaded);
    EXPECT_EQ(State(a), "Idle");

    {
        engine::log::Capture capture;
        EXPECT_EQ(AnimatorController::Load("BrokenTest"), nullptr);
        // The failure is remembered as well: the second load returns null again without logging
        // another error.
        EXPECT_EQ(AnimatorController::Load("BrokenTest"), nullptr);
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
        EXPECT_TRUE(capture.Contains("/layers/0/states/0/length"));
    }
}

TEST_F(AnimatorTest, TheGameControllersInContentLoad) {
    const std::string root = engine::Content::Root();
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(root + "/animators"))
        if (entry.path().extension() == ".animator") names.push_back(entry.path().stem().string());
    // With an empty list the loop below would pass without having checked anything.
    ASSERT_FALSE(names.empty());
    for (const std::string& n : names) EXPECT_NE(AnimatorController::Load(n), nullptr) << n;
}

}  // namespace
