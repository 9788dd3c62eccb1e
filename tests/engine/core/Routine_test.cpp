// Routines: waits, nesting, stopping, ownership and errors.

#include <gtest/gtest.h>

#include <stdexcept>

#include "common/WorldFixture.h"
#include "engine/core/Log.h"

using namespace engine;
using hf::test::CallLog;
using hf::test::Probe;
using hf::test::WorldTest;
using Entries = std::vector<std::string>;

namespace {

// Logs one entry per step with a one-frame wait after each, then a closing entry. With "s" and 2
// it logs s0 at the start, s1 in frame 1 and sdone in frame 2. The label is taken by value so that
// the coroutine keeps its own copy across waits; log is a reference and must outlive the routine.
Routine Steps(CallLog& log, std::string label, int count) {
    for (int i = 0; i < count; ++i) {
        log.Add(label + std::to_string(i));
        co_await NextFrame{};
    }
    log.Add(label + "done");
}

// Counts how often the routine has run. The first tick falls inside the start call and one more
// follows per resumed frame, so after n frames a live routine shows n + 1. The tests below read
// their expected counts that way.
Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame{};
    }
}

}  // namespace

class Routines : public WorldTest {
protected:
    Probe& owner = tw.MakeProbe("Owner");
    // What the routines record, apart from the probes' own entries.
    CallLog log;
};

TEST_F(Routines, RunsSynchronouslyToTheFirstWait) {
    RoutineHandle h = owner.StartCoroutine(Steps(log, "s", 2));
    EXPECT_EQ(log.entries, Entries{"s0"});
    EXPECT_TRUE(h.running());
    tw.Frames(1);
    EXPECT_EQ(log.entries, (Entries{"s0", "s1"}));
    tw.Frames(1);
    EXPECT_EQ(log.entries.back(), "sdone");
    EXPECT_FALSE(h.running());
}

TEST_F(Routines, RoutineWithoutWaitsFinishesInsideStart) {
    // The log is a parameter and not a capture: parameters are copied into the coroutine's own
    // storage, while captures stay in the lambda object and are lost with it.
    auto quick = [](CallLog& log) -> Routine {
        log.Add("ran");
        co_return;
    };
    RoutineHandle h = owner.StartCoroutine(quick(log));
    EXPECT_EQ(log.Count("ran"), 1u);
    EXPECT_FALSE(h.running());
    // A routine that ends during the start call must not stay registered with the world.
    EXPECT_EQ(world.routineCount(), 0u);
}

// Frames (at 1/60 s, fixed step 0.02 s) until the wait ends; the routine starts between frames.
struct WaitCase {
    const char* name;
    std::function<Routine(bool&)> make;
    // Zero means that the wait was already satisfied inside StartCoroutine, before any frame ran.
    int framesUntilDone;
};

TEST_F(Routines, EachWaitEndsAtItsFrame) {
    int counter = 0;
    // The timed waits follow from 60 frames a second: 0.5 s is 30 frames and 0.25 s is 15. A wait
    // of zero seconds still costs one frame, whereas a condition that already holds costs none.
    const std::vector<WaitCase> cases = {
        {"NextFrame", [](bool& d) -> Routine { co_await NextFrame{}; d = true; }, 1},
        {"Seconds0", [](bool& d) -> Routine { co_await WaitForSeconds{0}; d = true; }, 1},
        {"Seconds0.5", [](bool& d) -> Routine { co_await WaitForSeconds{0.5f}; d = true; }, 30},
        {"Realtime0.25", [](bool& d) -> Routine { co_await WaitForSecondsRealtime{0.25f}; d = true; }, 15},
        {"EndOfFrame", [](bool& d) -> Routine { co_await WaitForEndOfFrame{}; d = true; }, 1},
        {"UntilTrueAtOnce", [](bool& d) -> Routine { co_await WaitUntil{[] { return true; }}; d = true; }, 0},
        {"UntilCounter3",
         [&counter](bool& d) -> Routine {
             // The predicate is evaluated once at the start and once per frame: 1 at the start, 2
             // in frame 1, 3 in frame 2, hence two frames. The lambda captures counter, which
             // works because the case table keeps the lambda alive while the routine runs.
             co_await WaitUntil{[&counter] { return ++counter >= 3; }};
             d = true;
         },
         2},
        {"WhileFalseAtOnce", [](bool& d) -> Routine { co_await WaitWhile{[] { return false; }}; d = true; }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        counter = 0;
        bool done = false;
        owner.StartCoroutine(c.make(done));
        int frames = 0;
        // The cap turns a wait that fails to end into a failed expectation instead of a hang.
        while (!done && frames < 200) {
            tw.Frames(1);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesUntilDone);
    }
}

TEST_F(Routines, FixedUpdateWaitEndsOncePerPhysicsStep) {
    // 60 frames of 1/60 s hold 50 steps of 0.02 s.
    int steps = 0;
    auto perStep = [](int& n) -> Routine {
        for (;;) {
            co_await WaitForFixedUpdate{};
            ++n;
        }
    };
    owner.StartCoroutine(perStep(steps));
    tw.Frames(60);
    // The probe counts its own fixed updates, so this ties the routine to the real steps as well
    // as to the computed 50.
    EXPECT_EQ(steps, owner.fixedCount);
    EXPECT_EQ(steps, 50);
    // At time scale zero game time stands still, so no physics step comes due and the routine
    // stays suspended.
    world.time().timeScale = 0.0f;
    tw.Frames(10);
    EXPECT_EQ(steps, 50);
}

TEST_F(Routines, TimeScaleZeroFreezesGameTimeWaitsOnly) {
    bool game = false, real = false;
    int frames = 0;
    // The lambda is called on the spot and its temporary is gone after this statement. That is
    // fine because it captures nothing and the flag reference is a parameter.
    owner.StartCoroutine([](bool& d) -> Routine { co_await WaitForSeconds{0.1f}; d = true; }(game));
    owner.StartCoroutine([](bool& d) -> Routine { co_await WaitForSecondsRealtime{0.1f}; d = true; }(real));
    owner.StartCoroutine(Forever(frames));
    world.time().timeScale = 0.0f;
    tw.Frames(30);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
    // One tick at the start plus 30 frames: NextFrame ignores the time scale.
    EXPECT_EQ(frames, 31);
    world.time().timeScale = 1.0f;
    // 0.1 s is six frames at 1/60 s, and the seventh leaves room for rounding. None of the 30
    // frozen frames counted towards the wait.
    tw.Frames(7);
    EXPECT_TRUE(game);
}

TEST_F(Routines, NestedRoutineRunsToTheEndThenTheOuterContinues) {
    auto outer = [](CallLog& log) -> Routine {
        log.Add("outer.before");
        // The inner routine runs at once up to its first wait, so inner0 is logged before the
        // start call returns. When it finishes in frame 2, the outer one continues in that same
        // frame.
        co_await Steps(log, "inner", 2);
        log.Add("outer.after");
    };
    owner.StartCoroutine(outer(log));
    EXPECT_EQ(log.entries, (Entries{"outer.before", "inner0"}));
    tw.Frames(2);
    EXPECT_EQ(log.entries, (Entries{"outer.before", "inner0", "inner1", "innerdone", "outer.after"}));
}

TEST_F(Routines, StoppingTheOuterRoutineStopsTheNestedOne) {
    auto outer = [](CallLog& log) -> Routine {
        co_await Steps(log, "inner", 10);
        log.Add("outer.after");
    };
    RoutineHandle h = owner.StartCoroutine(outer(log));
    tw.Frames(2);
    owner.StopCoroutine(h);
    EXPECT_FALSE(h.running());
    tw.Frames(3);
    // inner0 came at the start, inner1 and inner2 in the two frames before the stop; the three
    // later frames add nothing.
    EXPECT_EQ(log.Matching("inner").size(), 3u);
    EXPECT_EQ(log.Count("outer.after"), 0u);
}

TEST_F(Routines, StopByHandleStopAllAndForeignHandles) {
    int a = 0, b = 0, c = 0;
    RoutineHandle ha = owner.StartCoroutine(Forever(a));
    owner.StartCoroutine(Forever(b));
    Probe& other = tw.MakeProbe("Other");
    RoutineHandle hc = other.StartCoroutine(Forever(c));
    owner.StopCoroutine(hc);  // not the owner's: ignored
    owner.StopCoroutine(ha);
    owner.StopCoroutine(ha);  // twice: harmless
    owner.StopCoroutine(RoutineHandle{});
    tw.Frames(2);
    // Stopped before any frame ran, so only the tick from the start call remains.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(c, 3);
    owner.StopAllCoroutines();
    tw.Frames(2);
    EXPECT_EQ(b, 3);
    // StopAllCoroutines covers the owner's routines only, so the other probe's routine goes on
    // from 3 to 5.
    EXPECT_EQ(c, 5);
}

TEST_F(Routines, OwnerDeactivationAndDestructionStopRoutinesDisablingDoesNot) {
    int onDisabled = 0, onInactive = 0, onDestroyed = 0;
    Probe& disabled = tw.MakeProbe("Disabled");
    GameObject& parent = tw.Make("Parent");
    Probe& child = tw.MakeProbe("Child", &parent);
    Probe& doomed = tw.MakeProbe("Doomed");
    RoutineHandle hd = disabled.StartCoroutine(Forever(onDisabled));
    RoutineHandle hi = child.StartCoroutine(Forever(onInactive));
    RoutineHandle hx = doomed.StartCoroutine(Forever(onDestroyed));
    disabled.set_enabled(false);
    // The child itself is not switched off; it becomes inactive through its parent, and that is
    // enough to end its routine.
    parent.SetActive(false);
    Destroy(doomed.gameObject());
    tw.Frames(3);
    // Disabling the component leaves the routine running: one tick at the start and three from the
    // frames.
    EXPECT_EQ(onDisabled, 4);
    EXPECT_TRUE(hd.running());
    EXPECT_EQ(onInactive, 1);
    EXPECT_FALSE(hi.running());
    EXPECT_EQ(onDestroyed, 2) << "runs until the end of the frame it was destroyed in";
    EXPECT_FALSE(hx.running());
    parent.SetActive(true);
    tw.Frames(1);
    EXPECT_EQ(onInactive, 1) << "reactivation does not bring routines back";
}

TEST_F(Routines, StartingOnAnInactiveObjectIsRefused) {
    log::Capture capture;
    GameObject& go = tw.Make("Off");
    Probe& p = go.AddComponent<Probe>();
    go.SetActive(false);
    int ticks = 0;
    RoutineHandle h = p.StartCoroutine(Forever(ticks));
    EXPECT_FALSE(h.running());
    // Calling Forever only creates the routine and StartCoroutine runs it, so a refused start
    // leaves the body unexecuted.
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Off"));
}

TEST_F(Routines, ExceptionEndsOnlyThatRoutineAndIsLogged) {
    log::Capture capture;
    int ticks = 0;
    auto failing = []() -> Routine {
        // The wait moves the throw out of StartCoroutine and into a frame update.
        co_await NextFrame{};
        throw std::runtime_error("routine broke");
    };
    auto failingNested = []() -> Routine {
        auto inner = []() -> Routine {
            co_await NextFrame{};
            throw std::logic_error("inner broke");
        };
        // The exception from the inner routine resurfaces at this co_await and, being uncaught,
        // ends the outer routine too.
        co_await inner();
        ADD_FAILURE() << "the outer routine must not continue after the inner one threw";
    };
    auto failingCondition = []() -> Routine {
        // WaitUntil tests its predicate immediately, so this one throws during the start call. The
        // error is logged and the caller still gets a handle, one that is not running.
        co_await WaitUntil{[]() -> bool { throw std::runtime_error("predicate broke"); }};
    };
    RoutineHandle h1 = owner.StartCoroutine(failing());
    RoutineHandle h2 = owner.StartCoroutine(failingNested());
    RoutineHandle h3 = owner.StartCoroutine(failingCondition());
    owner.StartCoroutine(Forever(ticks));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "[hf::test::Probe]: predicate broke")) << "thrown at once";
    tw.Frames(2);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "[hf::test::Probe]: routine broke"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "[hf::test::Probe]: inner broke"));
    EXPECT_FALSE(h1.running());
    EXPECT_FALSE(h2.running());
    EXPECT_FALSE(h3.running());
    EXPECT_EQ(ticks, 3);
}

TEST_F(Routines, RoutineStartsAnotherFromInsideItself) {
    auto spawner = [](Probe& self, CallLog& log) -> Routine {
        log.Add("spawner.start");
        co_await NextFrame{};
        // The child runs to its first wait inside this call, so child0 is logged before
        // spawner.after. In the next frame the spawner resumes first, giving spawner.end and then
        // childdone.
        self.StartCoroutine(Steps(log, "child", 1));
        log.Add("spawner.after");
        co_await NextFrame{};
        log.Add("spawner.end");
    };
    owner.StartCoroutine(spawner(owner, log));
    tw.Frames(2);
    // Routines resume in start order: the spawner before the child it started.
    EXPECT_EQ(log.entries,
              (Entries{"spawner.start", "child0", "spawner.after", "spawner.end", "childdone"}));
}

TEST_F(Routines, RoutineStoppingItselfEndsAtItsNextWait) {
    RoutineHandle self;
    // The handle is passed by reference because it is assigned only after StartCoroutine returns.
    // The first wait guarantees that the assignment has happened before the body reads it.
    auto stopper = [](Probe& o, RoutineHandle& me, CallLog& log) -> Routine {
        co_await NextFrame{};
        o.StopCoroutine(me);
        log.Add("after.stop");
        co_await NextFrame{};
        log.Add("never");
    };
    self = owner.StartCoroutine(stopper(owner, self, log));
    tw.Frames(3);
    EXPECT_EQ(log.Count("after.stop"), 1u);
    EXPECT_EQ(log.Count("never"), 0u);
    EXPECT_FALSE(self.running());
}

TEST_F(Routines, RoutineDestroyingItsOwnObjectAtOnce) {
    auto suicide = [](Probe& o, CallLog& log) -> Routine {
        co_await NextFrame{};
        // The routine's owner dies while the routine is executing. The body still runs on to its
        // next wait, but the probe reference is invalid from here on; only the log, which belongs
        // to the fixture, is used afterwards.
        DestroyImmediate(o.gameObject());
        log.Add("after.destroy");
        co_await NextFrame{};
        log.Add("never");
    };
    owner.StartCoroutine(suicide(owner, log));
    tw.Frames(3);
    EXPECT_EQ(log.Count("after.destroy"), 1u);
    EXPECT_EQ(log.Count("never"), 0u);
    EXPECT_EQ(world.routineCount(), 0u);
}

TEST_F(Routines, RoutinesResumeInStartOrder) {
    auto tagged = [](CallLog& log, std::string tag) -> Routine {
        for (;;) {
            co_await NextFrame{};
            log.Add(tag);
        }
    };
    Probe& late = tw.MakeProbe("Late");
    // Two owners are interleaved, and the one created last starts first, so neither grouping by
    // owner nor creation order would give the expected sequence.
    late.StartCoroutine(tagged(log, "r1"));
    owner.StartCoroutine(tagged(log, "r2"));
    late.StartCoroutine(tagged(log, "r3"));
    tw.Frames(2);
    EXPECT_EQ(log.entries, (Entries{"r1", "r2", "r3", "r1", "r2", "r3"}));
}

TEST_F(Routines, WorldRoutinesHaveNoOwner) {
    int ticks = 0;
    RoutineHandle h = world.StartRoutine(Forever(ticks));
    DestroyImmediate(owner.gameObject());
    tw.Frames(2);
    // One tick at the start and two frames: destroying a probe's object does not touch a routine
    // started on the world itself.
    EXPECT_EQ(ticks, 3);
    world.StopRoutine(h);
    tw.Frames(1);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(h.running());
}
