// The order of one frame, seen by a probe, routines and a system.

#include <gtest/gtest.h>

#include "common/WorldFixture.h"

using namespace engine;
using hf::test::CallLog;
using hf::test::Probe;
using hf::test::WorldTest;
using Entries = std::vector<std::string>;

namespace {

// Logs each phase hook under a "sys." name. The log pointer starts null, so it must be set before
// the world runs a frame.
struct RecordingSystem : WorldSystem {
    CallLog* log = nullptr;
    void OnFrameBegin(World&) override { log->Add("sys.FrameBegin"); }
    void OnFixedStepBegin(World&) override { log->Add("sys.FixedStepBegin"); }
    void OnPhysicsStep(World&, float) override { log->Add("sys.PhysicsStep"); }
    void OnAfterUpdate(World&) override { log->Add("sys.AfterUpdate"); }
    void OnLateUpdate(World&) override { log->Add("sys.LateUpdate"); }
    void OnRender(World&) override { log->Add("sys.Render"); }
    void OnEndOfFrame(World&) override { log->Add("sys.EndOfFrame"); }
    void OnObjectDestroyed(World&, GameObject& go) override { log->Add("sys.Destroyed " + go.name()); }
};

// Endless routine that logs once after each wait. The log is held by reference and must outlive
// the routine; the label is taken by value, since a caller's temporary would be gone by the first
// resume.
template <class Wait>
Routine Loop(CallLog& log, std::string label) {
    for (;;) {
        co_await Wait{};
        log.Add(label);
    }
}

}  // namespace

class FrameOrder : public WorldTest {
protected:
    // Attaches the log before the world learns of the system. Equal frame and step lengths make
    // the expected lists exact, with each fixed phase appearing once.
    void SetUp() override {
        system.log = &calls;
        world.AddSystem(&system);
        // One physics step per frame: frames of 0.02 s, steps of 0.02 s.
        world.SetDriver(std::make_unique<StepDriver>(0.02f));
        world.time().fixedDeltaTime = 0.02f;
    }
    RecordingSystem system;
};

TEST_F(FrameOrder, PhasesRunInTheDocumentedOrder) {
    Probe& a = tw.MakeProbe("A");
    Ref<GameObject> victim(tw.Make("Victim"));
    victim->AddComponent<Probe>();
    // The routines begin in Start, which the first frame runs. That frame is then cleared from the
    // log, leaving an ordinary one to compare.
    a.onStart = [&](Probe& self) {
        self.StartCoroutine(Loop<WaitForFixedUpdate>(calls, "routine.Fixed"));
        self.StartCoroutine(Loop<NextFrame>(calls, "routine.NextFrame"));
        self.StartCoroutine(Loop<WaitForEndOfFrame>(calls, "routine.EndOfFrame"));
    };
    tw.Frames(1);
    calls.Clear();
    // Set only after the first frame, so the victim goes through all phases of the second. Destroy
    // is deferred, which puts its OnDisable and OnDestroy after the end-of-frame entries.
    a.onLateUpdate = [&](Probe&) {
        if (victim) Destroy(*victim);
    };
    tw.Frames(1);
    EXPECT_EQ(calls.entries, (Entries{
                                 "sys.FrameBegin",
                                 "sys.FixedStepBegin",
                                 "A.FixedUpdate",
                                 "Victim.FixedUpdate",
                                 "routine.Fixed",
                                 "sys.PhysicsStep",
                                 "A.Update",
                                 "Victim.Update",
                                 "routine.NextFrame",
                                 "sys.AfterUpdate",
                                 "A.LateUpdate",
                                 "Victim.LateUpdate",
                                 "sys.LateUpdate",
                                 "sys.Render",
                                 "routine.EndOfFrame",
                                 "sys.EndOfFrame",
                                 "Victim.OnDisable",
                                 "Victim.OnDestroy",
                                 "sys.Destroyed Victim",
                             }));
}

TEST_F(FrameOrder, FirstFrameStartsBeforeFixedStepsAndRoutinesStartedInStartWaitProperly) {
    Probe& a = tw.MakeProbe("A");
    a.onStart = [&](Probe& self) {
        self.StartCoroutine(Loop<WaitForFixedUpdate>(calls, "routine.Fixed"));
        self.StartCoroutine(Loop<NextFrame>(calls, "routine.NextFrame"));
        self.StartCoroutine(Loop<WaitForEndOfFrame>(calls, "routine.EndOfFrame"));
    };
    // Drops the Awake and OnEnable logged at creation, so that Start can be the first entry for A.
    calls.Clear();
    tw.Frames(1);
    EXPECT_EQ(calls.Matching("A.").front(), "A.Start");
    EXPECT_LT(calls.IndexOf("A.Start"), calls.IndexOf("A.FixedUpdate"));
    // A wait for the next frame begun in this frame does not end in it; the physics-step and
    // end-of-frame waits end at the first such point after they began.
    EXPECT_EQ(calls.Count("routine.NextFrame"), 0u);
    EXPECT_EQ(calls.Count("routine.Fixed"), 1u);
    EXPECT_EQ(calls.Count("routine.EndOfFrame"), 1u);
}

TEST_F(FrameOrder, MainThreadPostsArriveBeforeStartAndUpdate) {
    tw.MakeProbe("A");
    calls.Clear();
    // Posting only queues the call; the check before the frame shows that it does not run on the
    // spot.
    MainThread::Post([&] { calls.Add("posted"); });
    EXPECT_EQ(calls.Count("posted"), 0u);
    tw.Frames(1);
    // Index 0 puts the post ahead of even the system's FrameBegin entry.
    EXPECT_EQ(calls.IndexOf("posted"), 0) << "first thing after the clocks";
    EXPECT_LT(calls.IndexOf("posted"), calls.IndexOf("A.Start"));
}

TEST_F(FrameOrder, RemovedSystemIsNotCalled) {
    // SetUp added the system, so this takes it out before any frame has run.
    world.RemoveSystem(&system);
    tw.Frames(1);
    EXPECT_TRUE(calls.Matching("sys.").empty());
}
