// The animal behaviour: wandering and grazing, timed flights, the run-after-hit countdown, wounds
// and death, movement through a navigation agent, and extension by a subclass.

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "common/WorldFixture.h"
#include "engine/core/Random.h"
#include "engine/kits/AnimalBehaviour.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"

namespace {

using engine::AnimalBehaviour;
using engine::AnimalState;
using engine::Vector3;

// Records its state changes, and adds an operation the way a game extends the behaviour: a hit
// near the animal makes it run from the hit for its flee time.
class WaryAnimal : public AnimalBehaviour {
public:
    // From and to of each change in the order reported, filled by OnStateChanged.
    std::vector<std::pair<AnimalState, AnimalState>> changes;
    // When set, every wander goes to wanderPoint.
    bool fixedWander = false;
    Vector3 wanderPoint{};

    // The flee target moves for any hit, even one too far away to react to. The comparison is
    // strict, so a hit at exactly the near distance still counts.
    void NoticeHit(const Vector3& point) {
        SetFleeTarget(point);
        if (Vector3::Distance(transform().position(), point) > runAfterHtNearDistance) return;
        SetState(AnimalState::Wandering);
        runAfterHit = true;
        // A wounded animal gets no countdown here, so nothing in this method ends its run.
        if (!isWounded) {
            // Old routines are stopped first. A grazing timer or an earlier countdown left running
            // could end the new run too soon, and stopping after the start would kill the new
            // countdown as well.
            StopRoutines();
            StartCoroutine(RunAfterHitCountdown(fleeTime));
        }
    }

protected:
    void OnStateChanged(AnimalState from, AnimalState to) override { changes.emplace_back(from, to); }
    // Gives tests a known destination; without fixedWander the base class picks as usual.
    Vector3 PickWanderPoint() override { return fixedWander ? wanderPoint : AnimalBehaviour::PickWanderPoint(); }
};

// Frames of 1/8 s.
class AnimalTest : public ::testing::Test {
protected:
    // The seed is fixed so that random wander points and grazing times are the same on each run.
    AnimalTest() : tw(0.125f) { engine::Random::InitState(7); }

    // An animal after its Start; SETUP runs before it.
    WaryAnimal& Animal(Vector3 at = {0, 0, 0}, bool wander = false, std::function<void(WaryAnimal&)> setup = {}) {
        engine::GameObject& go = tw.Make("Deer");
        // Position and settings are in place before the first frame, because Start already acts on
        // them, for example by setting off when wanderOnStart is true.
        go.transform().set_position(at);
        WaryAnimal& a = go.AddComponent<WaryAnimal>();
        a.wanderOnStart = wander;
        a.runSpeed = 4.0f;  // 0.5 m per frame
        a.walkSpeed = 2.0f;
        if (setup) setup(a);
        tw.Frames(1);  // Start
        return a;
    }
    float X(const AnimalBehaviour& a) const { return a.transform().position().x; }

    hf::test::TestWorld tw;
};

// At 1/8 s a frame the 2 s flight takes 16 frames: still fleeing after 15, over with the 16th. At
// 4 m/s that is 8 m, and a wounded animal covers half.
TEST_F(AnimalTest, TimedFlightRunsAwayForItsGameSeconds) {
    struct Case {
        bool wounded;
        float distance;  // covered in the 2 s flight
    };
    for (const Case& c : {Case{false, 8.0f}, Case{true, 4.0f}}) {
        SCOPED_TRACE(c.wounded);
        WaryAnimal& a = Animal();
        a.fleeDistance = 20.0f;
        a.isWounded = c.wounded;
        // The target lies on the -X side, so the flight goes along +X and X must grow with each
        // frame.
        a.SetFleeTarget({-1, 0, 0});
        a.Flee(2.0f);
        float last = X(a);
        for (int frame = 1; frame <= 15; ++frame) {
            tw.Frames(1);
            EXPECT_EQ(a.state(), AnimalState::Fleeing) << "frame " << frame;
            EXPECT_GT(X(a), last);
            last = X(a);
        }
        // Time stands still at time scale 0, and so does the flight.
        tw.world.time().timeScale = 0.0f;
        // These ten frames must not use up any of the flight, or it would be over before the 16th
        // running frame.
        tw.Frames(10);
        EXPECT_EQ(a.state(), AnimalState::Fleeing);
        EXPECT_EQ(X(a), last);
        tw.world.time().timeScale = 1.0f;
        tw.Frames(1);
        EXPECT_EQ(a.state(), AnimalState::Wandering);
        EXPECT_NEAR(X(a), c.distance, 1e-4f);
        tw.Frames(1);
        EXPECT_FLOAT_EQ(a.currentSpeed(), c.wounded ? 1.0f : 2.0f) << "walking again";
        // Removed before the next case, so that only one animal is being moved at a time.
        engine::DestroyImmediate(a.gameObject());
    }
}

TEST_F(AnimalTest, RunAfterHitCountdown) {
    struct Case {
        const char* what;
        // A negative value sets no time limit: the countdown then ends only when the animal dies.
        float seconds;
        bool stopRoutines;
        bool die;
        bool runningAfter40Frames;
    };
    // One second is 8 frames, so the flag is still set after 7 and gone by 40. With the routines
    // stopped, the countdown that would have cleared the flag no longer runs, and the flag stays
    // set.
    const Case cases[] = {
        {"one second", 1.0f, false, false, false},
        {"until dead, alive", -1.0f, false, false, true},
        {"until dead, dies", -1.0f, false, true, false},
        {"routines stopped", 1.0f, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WaryAnimal& a = Animal();
        a.SetState(AnimalState::Wandering);
        a.runAfterHit = true;
        a.StartCoroutine(a.RunAfterHitCountdown(c.seconds));
        if (c.stopRoutines) a.StopRoutines();
        tw.Frames(7);
        EXPECT_TRUE(a.runAfterHit);
        // The state is Wandering here, so fleeing() also answers true for the flag alone, not just
        // for the Fleeing state.
        EXPECT_TRUE(a.fleeing());
        EXPECT_FLOAT_EQ(a.currentSpeed(), 4.0f) << "runs while the flag is set";
        if (c.die) a.Die();
        tw.Frames(33);
        EXPECT_EQ(a.runAfterHit, c.runningAfter40Frames);
        engine::DestroyImmediate(a.gameObject());
    }
}

TEST_F(AnimalTest, WandersAroundHomeAndGrazesOnArrival) {
    WaryAnimal& a = Animal({5, 0, 5}, true, [](WaryAnimal& w) {
        w.wanderRadius = 4.0f;
        w.minGrazeTime = 0.5f;
        w.maxGrazeTime = 1.0f;
    });
    EXPECT_EQ(a.state(), AnimalState::Wandering);
    int grazingFrames = 0;
    // 400 frames are 50 s. The longest trip is the 8 m across the circle, 4 s at 2 m/s, and
    // grazing adds at most 1 s, so there is time for about ten rounds; five are asked for.
    for (int i = 0; i < 400; ++i) {
        tw.Frames(1);
        EXPECT_LE(Vector3::Distance(a.transform().position(), a.home()), 4.0f + 1e-3f);
        EXPECT_EQ(a.isGrazing, a.state() == AnimalState::Grazing);
        if (a.isGrazing) {
            ++grazingFrames;
            EXPECT_EQ(a.currentSpeed(), 0.0f);
        }
    }
    int grazes = 0;
    for (const auto& [from, to] : a.changes) {
        if (to == AnimalState::Grazing) {
            ++grazes;
            EXPECT_EQ(from, AnimalState::Wandering);
        }
    }
    EXPECT_GE(grazes, 5);
    // Half a second is 4 frames, and in whole numbers "more than 4n - 1" means at least 4n grazing
    // frames for n grazes.
    EXPECT_GT(grazingFrames, grazes * 4 - 1) << "each graze lasts at least 0.5 s";
}

TEST_F(AnimalTest, AHitNearbyMakesItRunForItsFleeTime) {
    WaryAnimal& a = Animal();
    // Long enough that the timer could not run out during the test; only the hit can end this
    // grazing.
    a.Graze(30.0f);
    // Too far: only the flee target moves.
    a.NoticeHit({4, 0, 0});
    EXPECT_EQ(a.fleeTarget, Vector3(4, 0, 0));
    EXPECT_FALSE(a.runAfterHit);
    EXPECT_EQ(a.state(), AnimalState::Grazing);
    // Within reach (inclusive): it runs from the hit, and the grazing timer is gone.
    a.NoticeHit({3.5f, 0, 0});
    EXPECT_EQ(a.state(), AnimalState::Wandering);
    EXPECT_FALSE(a.isGrazing);
    // The flee time is left at its default of 5 s, which is 40 frames: one frame short the flag is
    // still set, and the next one clears it.
    tw.Frames(39);
    EXPECT_TRUE(a.runAfterHit);
    EXPECT_LT(X(a), -3.0f) << "ran away from the hit";
    tw.Frames(1);  // 5 s
    EXPECT_FALSE(a.runAfterHit);
    EXPECT_EQ(a.state(), AnimalState::Wandering);
    tw.Frames(1);
    EXPECT_FLOAT_EQ(a.currentSpeed(), 2.0f);
}

TEST_F(AnimalTest, DeadAnimalsStayPut) {
    WaryAnimal& a = Animal({0, 0, 0}, true);
    tw.Frames(3);
    a.Die();
    // A copy taken after death, so later movement would show up against it.
    const Vector3 at = a.transform().position();
    a.Wander();
    a.Flee(3.0f);
    // The flag is set by hand on a dead animal; death outranks it, so fleeing() must still be
    // false.
    a.runAfterHit = true;
    tw.Frames(20);
    EXPECT_EQ(a.state(), AnimalState::Dead);
    EXPECT_EQ(a.transform().position(), at);
    EXPECT_FALSE(a.fleeing());
}

TEST_F(AnimalTest, MovesThroughItsNavigationAgent) {
    engine::GameObject& floor = tw.Make("Floor");
    // The box is 1 m high, so centring it at -0.5 puts its top at y = 0, where the animal walks.
    // The floor has to exist before BuildNavMesh is called.
    floor.transform().set_position({0, -0.5f, 0});
    floor.AddComponent<engine::NavMeshBox>().size = {40, 1, 40};
    engine::NavMeshSurface& surface = tw.Make("Surface").AddComponent<engine::NavMeshSurface>();
    ASSERT_TRUE(surface.BuildNavMesh());

    engine::GameObject& go = tw.Make("Boar");
    engine::NavMeshAgent& agent = go.AddComponent<engine::NavMeshAgent>();
    // High enough to reach 2 m/s in 0.02 s, well within one frame, so the distance below is simply
    // speed times time.
    agent.acceleration = 100.0f;
    WaryAnimal& a = go.AddComponent<WaryAnimal>();
    a.walkSpeed = 2.0f;
    a.runSpeed = 5.0f;
    a.fixedWander = true;
    a.wanderPoint = {6, 0, 0};
    tw.Frames(1);
    ASSERT_TRUE(agent.hasPath());
    EXPECT_EQ(agent.destination(), Vector3(6, 0, 0));
    EXPECT_EQ(a.goal(), Vector3(6, 0, 0));
    // Measured after the frame with Start, so four full frames, 0.5 s, give the 1 m checked below.
    const float x0 = go.transform().position().x;
    tw.Frames(4);
    EXPECT_EQ(agent.speed, 2.0f);
    EXPECT_NEAR(go.transform().position().x - x0, 1.0f, 1e-3f) << "walked 0.5 s at 2 m/s";

    // The target is 1 m away on the -Z side, so fleeing must send the agent towards +Z, off its
    // old line along X.
    a.SetFleeTarget(go.transform().position() + Vector3{0, 0, -1});
    a.Flee(-1.0f);
    tw.Frames(2);
    EXPECT_EQ(agent.speed, 5.0f);
    EXPECT_GT(agent.destination().z, go.transform().position().z) << "heading away from the target";
}

}  // namespace
