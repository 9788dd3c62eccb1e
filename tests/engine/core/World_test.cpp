// World-level services: current world, wall clock, lookups, main-thread posts, systems and
// service slots.

#include <gtest/gtest.h>

#include <thread>

#include "common/WorldFixture.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

using namespace engine;
using hf::test::OtherProbe;
using hf::test::Probe;
using hf::test::TestWorld;
using hf::test::WorldTest;

// Two worlds are alive at once, so each check can tell the current world from one that merely
// exists. The first is held by pointer so that it can be destroyed midway while the second stays
// alive.
TEST(WorldCurrent, MakeCurrentSwitchesFacadesAndTheActiveWallClock) {
    auto a = std::make_unique<World>();
    World b;
    EXPECT_EQ(World::CurrentOrNull(), nullptr) << "constructing does not make current";
    a->MakeCurrent();
    EXPECT_EQ(&World::Current(), a.get());
    EXPECT_EQ(&ActiveWallClock(), &a->wallClock());
    GameObject& made = GameObject::Create("Made");
    EXPECT_EQ(&made.world(), a.get());
    b.MakeCurrent();
    EXPECT_EQ(&ActiveWallClock(), &b.wallClock());
    a->MakeCurrent();
    a.reset();
    EXPECT_EQ(World::CurrentOrNull(), nullptr) << "a destroyed world is no longer current";
    // Destroying the current world does not hand the role back to the one that was current before
    // it, so the active clock is not b's either.
    EXPECT_NE(&ActiveWallClock(), &b.wallClock());
}

TEST(WorldCurrent, SteppingAWorldMakesItCurrentForTheFrame) {
    World a, b;
    a.MakeCurrent();
    World* seen = nullptr;
    // The lambda captures nothing and takes the pointer as a reference parameter, because the
    // closure is a temporary that is gone when the routine resumes, while parameters live on in
    // the coroutine frame.
    b.StartRoutine([](World*& out) -> Routine {
        // Waiting a frame puts the read inside b.Step() rather than inside StartRoutine.
        co_await NextFrame{};
        out = &World::Current();
    }(seen));
    b.Step();
    EXPECT_EQ(seen, &b);
    // Step puts the previously current world back when it finishes.
    EXPECT_EQ(World::CurrentOrNull(), &a);
}

TEST(WorldClock, StepDriverAdvancesTheManualClockByUncappedFrameTime) {
    TestWorld tw(0.5f);
    const DateTime start = tw.clock().UtcNow();
    tw.Frames(4);
    EXPECT_NEAR((tw.clock().UtcNow() - start).TotalSeconds(), 2.0, 1e-6);
    // Each 0.5 s frame counts for at most 1/3 s of game time, so four frames give 4/3 s here,
    // against 4 * 0.5 = 2 s on the real-time clocks.
    EXPECT_NEAR(tw.world.time().unscaledTime, 4.0f / 3.0f, 1e-5f) << "game-side time is capped";
    EXPECT_NEAR(tw.world.time().realtimeSinceStartup, 2.0f, 1e-6f);
    EXPECT_NEAR((DateTime::UtcNow() - start).TotalSeconds(), 2.0, 1e-6) << "the active clock is the world's";
}

class Lookups : public WorldTest {};

TEST_F(Lookups, FindObjectsOfTypeActiveOnlyOrAll) {
    Probe& a = tw.MakeProbe("A");
    OtherProbe& b = tw.Make("B").AddComponent<OtherProbe>();
    GameObject& off = tw.Make("Off");
    Probe& c = off.AddComponent<Probe>();
    off.SetActive(false);
    Probe& disabled = tw.MakeProbe("Disabled");
    disabled.set_enabled(false);
    EXPECT_EQ(world.FindObjectOfType<Probe>(), &a);
    EXPECT_EQ(world.FindObjectOfType<OtherProbe>(), &b);
    // OtherProbe derives from Probe, so b matches too. "Active" refers to the GameObject: a
    // disabled component on an active object is still returned. Results follow creation order.
    EXPECT_EQ(world.FindObjectsOfType<Probe>(), (std::vector<Probe*>{&a, &b, &disabled}));
    EXPECT_EQ(world.FindObjectsOfType<Probe>(true), (std::vector<Probe*>{&a, &b, &c, &disabled}));
    // Takes effect at once, without a frame, so a must not be used below this line.
    DestroyImmediate(a.gameObject());
    EXPECT_EQ(world.FindObjectOfType<Probe>(), &b);
    EXPECT_EQ(world.FindObjectOfType<Transform>(true)->name(), "B");
}

TEST_F(Lookups, TagsAndNames) {
    GameObject& root = tw.Make("Root");
    GameObject& kid = tw.Make("Kid", &root);
    GameObject& player = tw.Make("Player");
    player.set_tag("Player");
    GameObject& hiddenPlayer = tw.Make("Player2");
    hiddenPlayer.set_tag("Player");
    hiddenPlayer.SetActive(false);
    EXPECT_EQ(kid.tag(), "Untagged");
    EXPECT_EQ(world.FindWithTag("Player"), &player);
    EXPECT_EQ(world.FindGameObjectsWithTag("Player"), std::vector<GameObject*>{&player});
    EXPECT_EQ(world.FindWithTag("Nope"), nullptr);
    // A bare name matches at any depth, a path runs from parent to child, and a leading slash
    // starts at the root.
    EXPECT_EQ(world.Find("Kid"), &kid);
    EXPECT_EQ(world.Find("Root/Kid"), &kid);
    EXPECT_EQ(world.Find("/Root"), &root);
    EXPECT_EQ(world.Find("Kid/Root"), nullptr);
    EXPECT_EQ(world.Find("Player2"), nullptr) << "inactive objects are not found";
    // Unlike Find, this list includes inactive objects; Kid is left out because it has a parent.
    EXPECT_EQ(world.RootObjects(), (std::vector<GameObject*>{&root, &player, &hiddenPlayer}));
}

TEST_F(Lookups, ComponentLookupsThroughTheHierarchy) {
    GameObject& root = tw.Make("Root");
    OtherProbe& top = root.AddComponent<OtherProbe>();
    GameObject& mid = tw.Make("Mid", &root);
    Probe& midProbe = mid.AddComponent<Probe>();
    GameObject& off = tw.Make("Off", &mid);
    Probe& offProbe = off.AddComponent<Probe>();
    off.SetActive(false);
    GameObject& leaf = tw.Make("Leaf", &mid);
    Probe& leafProbe = leaf.AddComponent<Probe>();
    EXPECT_EQ(mid.GetComponentInChildren<Probe>(), &midProbe);
    EXPECT_EQ(root.GetComponentInChildren<OtherProbe>(), &top);
    // The search starts with the object itself and goes depth first, parents before children and
    // siblings in creation order.
    EXPECT_EQ(root.GetComponentsInChildren<Probe>(), (std::vector<Probe*>{&top, &midProbe, &leafProbe}));
    EXPECT_EQ(root.GetComponentsInChildren<Probe>(true),
              (std::vector<Probe*>{&top, &midProbe, &offProbe, &leafProbe}));
    EXPECT_EQ(off.GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(off.GetComponentInChildren<Probe>(true), &offProbe);
    // The plain Probes on Leaf and Mid do not satisfy a lookup for the derived type, so the search
    // climbs to Root.
    EXPECT_EQ(leaf.GetComponentInParent<OtherProbe>(), &top);
    EXPECT_EQ(off.GetComponentInParent<Probe>(), &midProbe) << "the inactive object itself is skipped";
    EXPECT_EQ(leafProbe.GetComponentsInParent<Probe>(), (std::vector<Probe*>{&leafProbe, &midProbe, &top}));
    OtherProbe* out = nullptr;
    EXPECT_FALSE(leaf.TryGetComponent(out));
    EXPECT_TRUE(root.TryGetComponent(out));
    EXPECT_EQ(out, &top);
    EXPECT_EQ(leafProbe.GetComponent<Transform>(), &leaf.transform());
}

TEST(MainThreadPost, FromAnotherThreadArrivesAtTheStartOfTheNextFrame) {
    TestWorld tw;
    Probe& p = tw.MakeProbe("A");
    int seenUpdates = -1;
    std::thread worker([&] { MainThread::Post([&] { seenUpdates = p.updateCount; }); });
    // Joining first guarantees that the callback is queued before the frame runs.
    worker.join();
    EXPECT_EQ(seenUpdates, -1);
    tw.Frames(1);
    // Zero, not one, shows that the callback ran before the probe's first update.
    EXPECT_EQ(seenUpdates, 0);
    tw.Frames(1);
    EXPECT_EQ(MainThread::PendingCount(), 0u);
}

TEST(MainThreadPost, AThrowingCallbackIsLogged) {
    TestWorld tw;
    log::Capture capture;
    bool after = false;
    MainThread::Post([] { throw std::runtime_error("posted failure"); });
    // Queued behind the throwing callback to show that one failure does not stop the rest from
    // running.
    MainThread::Post([&] { after = true; });
    tw.Frames(1);
    EXPECT_TRUE(after);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "[MainThread]: posted failure"));
}

namespace {
struct PhysicsLike {
    int value = 7;
};
struct Counter : WorldSystem {
    int frames = 0;
    // Holds names rather than pointers, since the components are gone by the time the test reads
    // the list.
    std::vector<std::string> destroyed;
    void OnFrameBegin(World&) override { ++frames; }
    void OnComponentDestroyed(World&, Component& c) override { destroyed.push_back(c.TypeName()); }
};
}  // namespace

TEST_F(Lookups, ServiceSlotsAndOwnedServices) {
    EXPECT_EQ(world.GetService<PhysicsLike>(), nullptr);
    PhysicsLike& owned = world.OwnService(std::make_unique<PhysicsLike>());
    EXPECT_EQ(world.GetService<PhysicsLike>(), &owned);
    PhysicsLike other;
    // SetService takes a plain pointer and no ownership, so a stack object can replace the owned
    // service in the slot.
    world.SetService(&other);
    // Both instances hold 7, so only the address check below tells them apart.
    EXPECT_EQ(world.GetService<PhysicsLike>()->value, 7);
    EXPECT_EQ(world.GetService<PhysicsLike>(), &other);
    // The type must be spelled out because nullptr gives nothing to deduce it from. Clearing the
    // slot does not bring the owned service back.
    world.SetService<PhysicsLike>(nullptr);
    EXPECT_EQ(world.GetService<PhysicsLike>(), nullptr);
}

TEST_F(Lookups, SystemsHearFramesAndDestructions) {
    Counter counter;
    world.AddSystem(&counter);
    // The repeated add has no effect: two frames give a count of 2, not 4, and a single
    // RemoveSystem is enough.
    world.AddSystem(&counter);
    GameObject& go = tw.Make("A");
    go.AddComponent<Probe>();
    tw.Frames(2);
    DestroyImmediate(go);
    EXPECT_EQ(counter.frames, 2);
    EXPECT_EQ(counter.destroyed, (std::vector<std::string>{"engine::Transform", "hf::test::Probe"}));
    // The counter is a local that dies before the fixture's world, so it has to be unregistered
    // here.
    world.RemoveSystem(&counter);
    tw.Frames(1);
    EXPECT_EQ(counter.frames, 2);
}

TEST(WorldTeardown, DestroyingTheWorldDestroysEveryObject) {
    // Declared outside the inner scope so that it outlives the world, whose teardown writes to it
    // through the static sink.
    hf::test::CallLog log;
    hf::test::Probe::sink = &log;
    {
        World w;
        w.MakeCurrent();
        GameObject& root = w.CreateGameObject("Root");
        root.AddComponent<Probe>();
        GameObject& kid = w.CreateGameObject("Kid");
        kid.transform().SetParent(&root.transform());
        kid.AddComponent<Probe>();
        int ticks = 0;
        // This routine never finishes, so the world is torn down with it still pending.
        w.StartRoutine([](int& t) -> Routine {
            for (;;) {
                ++t;
                co_await NextFrame{};
            }
        }(ticks));
    }
    // Reset the static pointer before the log goes out of scope, or later probes would write
    // through a dangling pointer.
    hf::test::Probe::sink = nullptr;
    // The child is destroyed before its parent, although Root was created first.
    EXPECT_EQ(log.Matching("OnDestroy"), (std::vector<std::string>{"Kid.OnDestroy", "Root.OnDestroy"}));
    EXPECT_EQ(World::CurrentOrNull(), nullptr);
}
