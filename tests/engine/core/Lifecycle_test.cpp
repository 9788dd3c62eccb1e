// Creation, activation, enabling and destruction of objects and components.

#include <gtest/gtest.h>

#include <stdexcept>

#include "common/WorldFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

using namespace engine;
using hf::test::OtherProbe;
using hf::test::Probe;
using hf::test::WorldTest;
using Entries = std::vector<std::string>;

class Lifecycle : public WorldTest {};

TEST_F(Lifecycle, AwakeAndOnEnableAtCreationStartOnceBeforeFirstUpdate) {
    Probe& p = tw.MakeProbe("A");
    EXPECT_EQ(calls.entries, (Entries{"A.Awake", "A.OnEnable"}));
    calls.Clear();
    tw.Frames(3);
    // The filter matches "A.Start" alone, and one entry over three frames shows that Start is not
    // repeated.
    EXPECT_EQ(calls.Matching("A.S"), Entries{"A.Start"});
    EXPECT_LT(calls.IndexOf("A.Start"), calls.IndexOf("A.Update"));
    EXPECT_EQ(p.updateCount, 3);
}

TEST_F(Lifecycle, InactiveObjectDefersAwakeUntilActivated) {
    GameObject& go = tw.Make("A");
    // Deactivated before the component is added; otherwise Awake would run inside AddComponent.
    go.SetActive(false);
    Probe& p = go.AddComponent<Probe>();
    tw.Frames(2);
    EXPECT_TRUE(calls.entries.empty());
    go.SetActive(true);
    EXPECT_EQ(calls.entries, (Entries{"A.Awake", "A.OnEnable"}));
    tw.Frames(1);
    EXPECT_EQ(p.startCount, 1);
    EXPECT_EQ(p.updateCount, 1);
}

TEST_F(Lifecycle, StartsRunInCreationOrderAndAdditionsDuringStartStartInTheSamePhase) {
    Probe& a = tw.MakeProbe("A");
    // Creates C while the start phase is still going through its list, between A and B.
    a.onStart = [this](Probe&) { tw.MakeProbe("C"); };
    tw.MakeProbe("B");
    calls.Clear();
    tw.Frames(1);
    // C was created by A's Start: its Awake/OnEnable run at once, its Start after B's, and all
    // three start before any Update.
    EXPECT_EQ(calls.Matching("."), (Entries{"A.Start", "C.Awake", "C.OnEnable", "B.Start", "C.Start", "A.Update",
                                            "B.Update", "C.Update", "A.LateUpdate", "B.LateUpdate", "C.LateUpdate"}));
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    Probe& a = tw.MakeProbe("A");
    Probe* added = nullptr;
    a.onUpdate = [&](Probe& self) {
        // The guard adds the component once. Update comes after this frame's start phase, so the
        // new component neither starts nor updates until the next frame.
        if (!added) added = &self.gameObject().AddComponent<OtherProbe>();
    };
    tw.Frames(1);
    EXPECT_EQ(added->startCount, 0);
    EXPECT_EQ(added->updateCount, 0);
    tw.Frames(1);
    EXPECT_EQ(added->startCount, 1);
    EXPECT_EQ(added->updateCount, 1);
}

TEST_F(Lifecycle, DeactivatingAParentDisablesItsActiveSubtreeOnly) {
    GameObject& root = tw.Make("Root");
    root.AddComponent<Probe>();
    GameObject& child = tw.Make("Child", &root);
    child.AddComponent<Probe>();
    GameObject& off = tw.Make("Off", &root);
    // Switched off before its probe exists, so that probe never wakes here. The one called
    // Disabled wakes first and is then disabled by itself.
    off.SetActive(false);
    off.AddComponent<Probe>();
    Probe& disabled = tw.Make("Disabled", &root).AddComponent<Probe>();
    disabled.set_enabled(false);
    tw.Frames(1);
    calls.Clear();

    root.SetActive(false);
    // Only probes that were enabled and active get OnDisable, parent before child.
    EXPECT_EQ(calls.entries, (Entries{"Root.OnDisable", "Child.OnDisable"}));
    EXPECT_FALSE(child.activeInHierarchy());
    // A child keeps its own active flag while a parent is off, which is how reactivating the root
    // knows what to bring back.
    EXPECT_TRUE(child.activeSelf());
    calls.Clear();
    tw.Frames(2);
    EXPECT_TRUE(calls.entries.empty());

    root.SetActive(true);
    EXPECT_EQ(calls.entries, (Entries{"Root.OnEnable", "Child.OnEnable"}));
    EXPECT_FALSE(off.activeInHierarchy());
    tw.Frames(1);
    // Awake and Start belong to the component's first activation; coming back brings OnEnable
    // only.
    EXPECT_EQ(calls.Count("Root.Start"), 0u);
    EXPECT_EQ(calls.Count("Root.Awake"), 0u);
}

TEST_F(Lifecycle, DisablingAComponentStopsFrameCallbacksOnly) {
    Probe& p = tw.MakeProbe("A");
    tw.Frames(1);
    p.set_enabled(false);
    EXPECT_EQ(p.disableCount, 1);
    // Counts taken after the disable, so that the five idle frames can be compared with them.
    const int updates = p.updateCount, fixed = p.fixedCount, late = p.lateCount;
    tw.Frames(5);
    EXPECT_EQ(p.updateCount, updates);
    EXPECT_EQ(p.fixedCount, fixed);
    EXPECT_EQ(p.lateCount, late);
    EXPECT_FALSE(p.isActiveAndEnabled());
    p.set_enabled(true);
    // The first enable came at creation, the second just now; Awake stays at one.
    EXPECT_EQ(p.enableCount, 2);
    EXPECT_EQ(p.awakeCount, 1);
    tw.Frames(1);
    EXPECT_EQ(p.updateCount, updates + 1);
    EXPECT_EQ(p.startCount, 1);
}

TEST_F(Lifecycle, DisabledBeforeFirstFrameStartsWhenEnabled) {
    Probe& p = tw.MakeProbe("A");
    p.set_enabled(false);
    tw.Frames(2);
    // Start waits for the first frame in which the component is enabled, however many frames have
    // passed.
    EXPECT_EQ(p.startCount, 0);
    p.set_enabled(true);
    tw.Frames(1);
    EXPECT_EQ(p.startCount, 1);
    EXPECT_EQ(p.updateCount, 1);
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameChildrenFirst) {
    GameObject& root = tw.Make("Root");
    root.AddComponent<Probe>();
    GameObject& child = tw.Make("Child", &root);
    child.AddComponent<Probe>();
    Probe& killer = tw.MakeProbe("Killer");
    Ref<GameObject> rootRef(root), childRef(child);
    killer.onUpdate = [&](Probe&) {
        // The reference turns empty once the object is destroyed, so the hook does nothing
        // afterwards.
        if (rootRef) {
            Destroy(*rootRef);
            Destroy(*rootRef);  // twice is harmless
            // Still set right after the calls, because Destroy only marks the object for the end
            // of the frame.
            EXPECT_TRUE(rootRef);
        }
    };
    tw.Frames(1);
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(childRef);
    // "OnD" matches both OnDisable and OnDestroy, so the list shows each object finishing both
    // before its parent begins.
    EXPECT_EQ(calls.Matching("OnD"),
              (Entries{"Child.OnDisable", "Child.OnDestroy", "Root.OnDisable", "Root.OnDestroy"}));
    // Destruction comes after the frame's LateUpdate.
    EXPECT_GT(calls.IndexOf("Child.OnDisable"), calls.IndexOf("Killer.LateUpdate"));
    EXPECT_EQ(world.Find("Root"), nullptr);
}

TEST_F(Lifecycle, DelayedDestroyCountsGameTime) {
    GameObject& go = tw.Make("A");
    Ref<GameObject> ref(go);
    Destroy(go, 0.5f);
    // The 0.5 s run out on the 30th frame that counts: 29 here, none of the 100 paused ones, then
    // one more.
    tw.Frames(29);
    EXPECT_TRUE(ref);
    world.time().timeScale = 0.0f;
    tw.Frames(100);
    EXPECT_TRUE(ref) << "a paused game does not count down";
    world.time().timeScale = 1.0f;
    tw.Frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DestroyingDuringIterationIsSafe) {
    // A destroys B (deferred) and DestroyImmediate's C; B still updates this frame, C never again.
    Probe& a = tw.MakeProbe("A");
    Probe& b = tw.MakeProbe("B");
    Probe& c = tw.MakeProbe("C");
    // References turn empty when their target is destroyed, whereas the plain C++ references would
    // be left dangling.
    Ref<Probe> bRef(b), cRef(c);
    tw.Frames(1);
    calls.Clear();
    a.onUpdate = [&](Probe&) {
        // The hook runs in later frames too, so it looks at both references before using them.
        if (bRef) Destroy(bRef->gameObject());
        if (cRef) DestroyImmediate(cRef->gameObject());
    };
    tw.Frames(1);
    EXPECT_EQ(calls.Count("B.Update"), 1u);
    EXPECT_EQ(calls.Count("C.Update"), 0u);
    EXPECT_FALSE(bRef);
    EXPECT_FALSE(cRef);
    tw.Frames(2);
    // One frame before and two after, so removing its neighbours cost A no update.
    EXPECT_EQ(calls.Count("A.Update"), 3u);
}

// A component with no per-frame hooks: the frame loop stops visiting its type.
struct Quiet : Component {};

TEST_F(Lifecycle, HooklessComponentsAndRegistryCompactionKeepEveryHookOnceInCreationOrder) {
    // Hookless components between probes; destroying them compacts the registry, which
    // renumbers every component behind them. Each probe must still get each phase exactly once a
    // frame, in creation order, before and after the renumbering.
    std::vector<Probe*> probes{&tw.MakeProbe("p0")};
    std::vector<GameObject*> quiet;
    for (int k = 0; k < 40; ++k) {
        GameObject& q = tw.Make("q");
        q.AddComponent<Quiet>();
        quiet.push_back(&q);
    }
    // These 50 probes sit behind the 40 quiet components and are the ones renumbered; p0 stands in
    // front and keeps its place.
    for (int k = 1; k <= 50; ++k) probes.push_back(&tw.MakeProbe(engine::text::Concat({"p", std::to_string(k)})));
    tw.Frames(1);
    for (GameObject* q : quiet) DestroyImmediate(*q);
    tw.Frames(2);
    calls.Clear();
    tw.Frames(1);
    Entries order;
    for (const Probe* p : probes) {
        // One frame before the destruction and three after it. A skipped or doubled visit would
        // make the count differ from 4.
        EXPECT_EQ(p->updateCount, 4) << p->gameObject().name();
        order.push_back(p->gameObject().name() + ".LateUpdate");
    }
    EXPECT_EQ(calls.Matching(".LateUpdate"), order);
}

TEST_F(Lifecycle, ObjectDestroyingItselfImmediatelyInsideUpdate) {
    Probe& a = tw.MakeProbe("A");
    // The component is destroyed while its own Update is still on the stack, so the loop must cope
    // with its current entry dying. The second frame shows that it is not visited again.
    a.onUpdate = [](Probe& self) { DestroyImmediate(self.gameObject()); };
    Ref<Probe> ref(a);
    tw.Frames(2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(calls.Count("A.OnDestroy"), 1u);
}

TEST_F(Lifecycle, DestroyingOneComponentLeavesTheObject) {
    GameObject& go = tw.Make("A");
    Probe& p = go.AddComponent<Probe>();
    OtherProbe& o = go.AddComponent<OtherProbe>();
    Ref<Probe> ref(p);
    Destroy(o);
    tw.Frames(1);
    EXPECT_TRUE(ref);
    EXPECT_EQ(go.GetComponent<OtherProbe>(), nullptr);
    // The transform and the first probe remain.
    EXPECT_EQ(go.components().size(), 2u);
    // Both probes log under the object's name, so a single entry means only the destroyed one got
    // OnDestroy.
    EXPECT_EQ(calls.Count("A.OnDestroy"), 1u);
}

TEST_F(Lifecycle, TransformCannotBeDestroyedAlone) {
    log::Capture capture;
    GameObject& go = tw.Make("A");
    // Both ways of destroying are refused, and each logs one error.
    Destroy(go.transform());
    DestroyImmediate(go.transform());
    tw.Frames(1);
    EXPECT_TRUE(go.transform().IsAlive());
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
}

TEST_F(Lifecycle, OnDestroyOnlyAfterAwake) {
    GameObject& go = tw.Make("A");
    go.SetActive(false);
    go.AddComponent<Probe>();
    // The object was inactive when the probe was added, so Awake never ran and there is nothing
    // for OnDestroy to pair with.
    DestroyImmediate(go);
    EXPECT_TRUE(calls.entries.empty());
}

TEST_F(Lifecycle, ExceptionsInCallbacksAreLoggedAndTheFrameGoesOn) {
    log::Capture capture;
    Probe& a = tw.MakeProbe("A");
    Probe& b = tw.MakeProbe("B");
    a.onUpdate = [](Probe&) { throw std::runtime_error("boom"); };
    Ref<Probe> dead(tw.MakeProbe("Dead"));
    DestroyImmediate(dead->gameObject());
    // Using a reference to a destroyed component throws, so Record is not reached. The second log
    // check looks for the text of that exception.
    a.onLateUpdate = [&](Probe&) { dead->Record("never"); };
    tw.Frames(1);
    EXPECT_EQ(b.updateCount, 1);
    // The throw in Update does not cost A its own LateUpdate.
    EXPECT_EQ(a.lateCount, 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "[hf::test::Probe]: boom"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "[hf::test::Probe]: the hf::test::Probe"));
    EXPECT_EQ(calls.Count("Dead.never"), 0u);
}

TEST_F(Lifecycle, ExceptionInAwakeStillAddsTheComponent) {
    log::Capture capture;
    // Awake runs inside MakeProbe, before the test has an instance to set a hook on, so this one
    // is set on the class beforehand.
    Probe::nextAwake = [](Probe&) { throw std::runtime_error("bad awake"); };
    Probe& p = tw.MakeProbe("A");
    EXPECT_EQ(p.enableCount, 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "bad awake"));
}

TEST_F(Lifecycle, DormantTreeRunsNoCallbacksUntilActivated) {
    // A dormant root counts as inactive in the hierarchy although its own flag stays on, so a tree
    // can be built under it without waking anything.
    GameObject& root = world.CreateDormant("Root");
    root.AddComponent<Probe>();
    GameObject& child = tw.Make("Child");
    // Moved under the dormant root before its probe is added; added earlier, the probe would wake
    // at once.
    child.transform().SetParent(&root.transform(), false);
    child.AddComponent<Probe>();
    GameObject& hidden = tw.Make("Hidden", &child);
    hidden.SetActive(false);
    hidden.AddComponent<Probe>();
    tw.Frames(1);
    EXPECT_TRUE(calls.entries.empty());
    EXPECT_FALSE(root.activeInHierarchy());
    EXPECT_TRUE(root.activeSelf());
    world.ActivateTree(root);
    // Parents wake before children, and each object gets Awake and OnEnable before the next. The
    // hidden child stays out because its own flag is off.
    EXPECT_EQ(calls.entries, (Entries{"Root.Awake", "Root.OnEnable", "Child.Awake", "Child.OnEnable"}));
}

TEST_F(Lifecycle, ReparentingUnderAnInactiveParentDisables) {
    GameObject& off = tw.Make("Off");
    off.SetActive(false);
    Probe& p = tw.MakeProbe("A");
    // Changing the parent re-evaluates the active state at once, with no frame in between. Going
    // back to no parent enables the probe a second time.
    p.transform().SetParent(&off.transform());
    EXPECT_EQ(p.disableCount, 1);
    p.transform().SetParent(nullptr);
    EXPECT_EQ(p.enableCount, 2);
}

// Adds nothing of its own; it only gives the object a different transform type to take.
struct FancyTransform : Transform {};

TEST_F(Lifecycle, AddingATransformSubtypeReplacesThePlainOne) {
    GameObject& parent = tw.Make("P");
    GameObject& go = tw.Make("A", &parent);
    GameObject& kid = tw.Make("K", &go);
    go.transform().set_localPosition({1, 2, 3});
    Ref<Transform> old(go.transform());
    // The new transform takes over the first component slot, the local position, the parent, the
    // place among the siblings and the children. The old one dies, so references to it turn empty.
    auto& fancy = static_cast<FancyTransform&>(go.AddComponent(std::make_unique<FancyTransform>()));
    EXPECT_FALSE(old);
    EXPECT_EQ(&go.transform(), &fancy);
    EXPECT_EQ(go.components().front().get(), &fancy);
    EXPECT_EQ(fancy.localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(fancy.parent(), &parent.transform());
    EXPECT_EQ(parent.transform().GetChild(0), &fancy);
    EXPECT_EQ(kid.transform().parent(), &fancy);
    EXPECT_EQ(world.FindObjectOfType<FancyTransform>(), &fancy);
}

class Scenes : public WorldTest {};

TEST_F(Scenes, LoadSceneKeepsPersistentObjectsAndCallsTheLoader) {
    GameObject& keep = tw.Make("Keep");
    keep.AddComponent<Probe>();
    GameObject& keptChild = tw.Make("KeptChild", &keep);
    GameObject& drop = tw.Make("Drop");
    drop.AddComponent<Probe>();
    // The mark covers the whole tree, so the child becomes persistent as well. The component
    // overload further down keeps the object that owns the component.
    DontDestroyOnLoad(keep);
    EXPECT_TRUE(keptChild.persistent());
    Probe& keptByComponent = tw.MakeProbe("KeepToo");
    DontDestroyOnLoad(keptByComponent);
    std::vector<std::string> loaded, raised;
    // The loader fills the new scene and returns whether it succeeded. Objects it creates belong
    // to the scene being loaded, as the scene id check below shows.
    world.SetSceneLoader([&](World& w, std::string_view name) {
        loaded.emplace_back(name);
        w.CreateGameObject("Fresh");
        return true;
    });
    world.sceneLoaded += [&](const std::string& n) { raised.push_back(n); };
    Ref<GameObject> dropRef(drop);

    // Only requests the load; the swap happens when the frame ends, so code still running in that
    // frame keeps its objects.
    world.LoadScene("Game");
    EXPECT_TRUE(dropRef) << "the load waits for the end of the frame";
    tw.Frames(1);
    EXPECT_FALSE(dropRef);
    EXPECT_TRUE(keep.IsAlive());
    EXPECT_TRUE(keptChild.IsAlive());
    EXPECT_TRUE(keptByComponent.IsAlive());
    EXPECT_EQ(loaded, Entries{"Game"});
    EXPECT_EQ(raised, Entries{"Game"});
    EXPECT_EQ(world.activeSceneName(), "Game");
    ASSERT_NE(world.Find("Fresh"), nullptr);
    EXPECT_EQ(world.Find("Fresh")->sceneId(), world.activeSceneId());
    EXPECT_EQ(calls.Count("Drop.OnDestroy"), 1u);
    EXPECT_EQ(calls.Count("Keep.OnDestroy"), 0u);
}

TEST_F(Scenes, DontDestroyOnLoadOfAChildIsIgnoredWithAWarning) {
    log::Capture capture;
    GameObject& root = tw.Make("Root");
    GameObject& child = tw.Make("Child", &root);
    DontDestroyOnLoad(child);
    EXPECT_FALSE(child.persistent());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Child"));
    // Loads at once, without a frame. The child goes with its root, since the call to keep it was
    // ignored.
    world.LoadSceneNow("Next");
    EXPECT_FALSE(child.IsAlive());
}

TEST_F(Scenes, FailingLoaderIsAnError) {
    log::Capture capture;
    // A false result is reported as an error that names the scene.
    world.SetSceneLoader([](World&, std::string_view) { return false; });
    world.LoadSceneNow("Missing");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Missing"));
}

TEST_F(Scenes, ReparentingMovesTheChildIntoTheParentsScene) {
    GameObject& keep = tw.Make("Keep");
    DontDestroyOnLoad(keep);
    GameObject& loose = tw.Make("Loose");
    // The child takes on its new parent's scene and becomes persistent without being marked
    // itself.
    loose.transform().SetParent(&keep.transform());
    EXPECT_TRUE(loose.persistent());
    loose.transform().SetParent(nullptr);
    EXPECT_TRUE(loose.persistent()) << "unparenting keeps the scene";
}

// Records each notification as a word, so one list shows both which arrived and in what order.
struct PauseProbe : Component {
    std::vector<std::string> seen;
    void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
    void OnApplicationQuit() override { seen.push_back("quit"); }
};

TEST_F(Lifecycle, ApplicationNotificationsReachActiveEnabledComponents) {
    PauseProbe& on = tw.Make("On").AddComponent<PauseProbe>();
    PauseProbe& disabled = tw.Make("Disabled").AddComponent<PauseProbe>();
    disabled.set_enabled(false);
    GameObject& inactive = tw.Make("Inactive");
    PauseProbe& hidden = inactive.AddComponent<PauseProbe>();
    // Deactivated after the component was added, so the probe had been awake and is left out only
    // because of its present state.
    inactive.SetActive(false);
    int events = 0;
    // The event is static and outlives this test's world, so the handler has to be removed by
    // hand. The address of the counter is its key.
    World::applicationPaused += Delegate<bool>(&events, [&](bool) { ++events; });
    world.NotifyApplicationPause(true);
    world.NotifyApplicationFocus(false);
    world.NotifyApplicationQuit();
    // The empty lambda is enough, as the key alone identifies the handler. Left in place, it would
    // hold a reference to a dead local variable.
    World::applicationPaused -= Delegate<bool>(&events, [](bool) {});
    EXPECT_EQ(on.seen, (Entries{"pause", "blur", "quit"}));
    EXPECT_TRUE(disabled.seen.empty());
    EXPECT_TRUE(hidden.seen.empty());
    // Of the three notifications, only the pause raises this event.
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(World::applicationPaused.empty());
}

TEST_F(Lifecycle, AddingToADestroyedObjectGivesADeadComponent) {
    log::Capture capture;
    GameObject& go = tw.Make("Gone");
    world.DestroyImmediate(go);
    // AddComponent returns a reference and so cannot answer with null. It logs an error and hands
    // back a component that is not alive and was never woken.
    Probe& late = go.AddComponent<Probe>();
    EXPECT_FALSE(late.IsAlive());
    EXPECT_EQ(late.awakeCount, 0);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Gone"));
    // Runs the end-of-frame cleanup with the dead component present. Neither reference is used
    // after it.
    tw.Frames(1);
}
