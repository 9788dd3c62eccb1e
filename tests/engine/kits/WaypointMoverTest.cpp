// The waypoint mover: the index rule around arrival events, pauses, stops, restarts and speed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/WorldFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/data/Binding.h"
#include "engine/data/Instantiate.h"
#include "engine/data/JsonUtility.h"
#include "engine/kits/KitTestTypes.h"

namespace {

using engine::Binding;
using engine::GameObject;
using engine::PathLoopType;
using engine::WaypointPath;
using engine::WaypointMover;
using engine::Vector3;
using hf::test::kits::ArrivalProbe;

// Frames of 1/8 s and a speed of 8 m/s: the mover covers exactly 1 m per frame, so arrival
// frames can be counted. Waypoints W0, W1, ... lie 8 m apart along +X (8 frames per leg).
class WaypointMoverTest : public ::testing::Test {
protected:
    WaypointMoverTest() : tw(0.125f) {
        hf::test::kits::RegisterKitTestTypes();
        GameObject& pathObject = tw.Make("Path");
        path = &pathObject.AddComponent<WaypointPath>();
        GameObject& heli = tw.Make("Heli");
        heli.transform().set_position({-3, 0, 0});
        mover = &heli.AddComponent<WaypointMover>();
        mover->speed = 8.0f;
        mover->pathContainer = path;
        probe = &heli.AddComponent<ArrivalProbe>();
        probe->mover = mover;
    }

    void MakePath(int count) {
        for (int i = 0; i < count; ++i) {
            GameObject& w = tw.Make(engine::text::Concat({"W", std::to_string(i)}), &path->gameObject());
            w.transform().set_position({8.0f * static_cast<float>(i), 0, 0});
            path->waypoints.emplace_back(&w.transform());
        }
        mover->events.assign(static_cast<std::size_t>(count), {});
        for (int i = 0; i < count; ++i)
            mover->events[static_cast<std::size_t>(i)].push_back(Binding::To(*probe, "Reached", i));
    }

    float X() const { return mover->transform().position().x; }
    // The "Reached" calls as (waypoint, currentPoint during the event).
    std::vector<std::pair<int, int>> Arrivals() const {
        std::vector<std::pair<int, int>> out;
        for (const auto& c : probe->calls)
            if (c.what == "Reached") out.emplace_back(c.arg, c.currentPoint);
        return out;
    }

    hf::test::TestWorld tw;
    WaypointPath* path = nullptr;
    WaypointMover* mover = nullptr;
    ArrivalProbe* probe = nullptr;
};

// On arrival at waypoint i the index already names the waypoint the mover heads for next.
TEST_F(WaypointMoverTest, IndexNamesTheNextWaypointDuringEachArrivalEvent) {
    struct Case {
        PathLoopType loop;
        int frames;
        std::vector<std::pair<int, int>> arrivals;
    };
    // Arrivals happen in frame 1 (the jump onto W0), then every 8 frames (16 for the loop's way
    // back from W2 to W0).
    const Case cases[] = {
        {PathLoopType::None, 40, {{0, 1}, {1, 2}, {2, 3}}},
        {PathLoopType::Loop, 41, {{0, 1}, {1, 2}, {2, 0}, {0, 1}, {1, 2}}},
        {PathLoopType::PingPong, 41, {{0, 1}, {1, 2}, {2, 1}, {1, 0}, {0, 1}, {1, 2}}},
    };
    MakePath(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.loop));
        probe->calls.clear();
        mover->loopType = c.loop;
        mover->StartMove();
        EXPECT_TRUE(probe->calls.empty()) << "no arrival inside StartMove";
        tw.Frames(c.frames);
        EXPECT_EQ(Arrivals(), c.arrivals);
    }
    // The end of a path without loop: the index is past the last waypoint.
    mover->loopType = PathLoopType::None;
    probe->calls.clear();
    mover->StartMove();
    tw.Frames(17);
    ASSERT_EQ(probe->calls.size(), 3u);
    EXPECT_EQ(probe->calls[1].next, "W2");
    EXPECT_EQ(probe->calls[1].lastReached, 1);
    EXPECT_EQ(probe->calls[2].currentPoint, mover->waypointCount());
    EXPECT_EQ(probe->calls[2].next, "");
    EXPECT_FALSE(mover->isMoving());
    EXPECT_EQ(mover->nextWaypoint(), nullptr);
    EXPECT_EQ(X(), 16.0f);
    tw.Frames(10);
    EXPECT_EQ(probe->calls.size(), 3u);
}

TEST_F(WaypointMoverTest, ArrivalTimesFollowSpeedAndCarryTheFrameRemainder) {
    MakePath(3);
    mover->moveToPath = true;  // travel from x = -3 to W0 instead of jumping
    mover->StartMove();
    tw.Frames(3);
    EXPECT_EQ(Arrivals().size(), 1u) << "W0 is 3 m away: reached in frame 3";
    EXPECT_EQ(X(), 0.0f);
    tw.Frames(4);
    EXPECT_EQ(X(), 4.0f);
    // Double speed mid-leg: the remaining 4 m take 2 frames.
    mover->ChangeSpeed(16.0f);
    tw.Frames(2);
    EXPECT_EQ(Arrivals().size(), 2u);
    EXPECT_EQ(X(), 8.0f);
    // A frame that passes a waypoint goes on along the next leg with what is left.
    mover->ChangeSpeed(12.0f);  // 1.5 m per frame
    tw.Frames(6);
    EXPECT_EQ(X(), 16.0f);
    EXPECT_EQ(Arrivals().size(), 3u);
    mover->loopType = PathLoopType::Loop;
    mover->StartMove();
    mover->ChangeSpeed(0.0f);
    tw.Frames(5);
    EXPECT_EQ(X(), 16.0f) << "moveToPath: no jump; speed 0 holds the mover";
    EXPECT_EQ(mover->currentPoint(), 0);
    EXPECT_TRUE(mover->isMoving());
}

TEST_F(WaypointMoverTest, BindingsRunInOrderBeforeTheCodeEvent) {
    MakePath(2);
    mover->events[1].push_back(Binding::To(*probe, "Mark", std::string("second")));
    std::vector<int> reached;
    mover->waypointReached.Add([&](int i) {
        reached.push_back(i);
        probe->Mark("event");
    });
    mover->StartMove();
    tw.Frames(9);
    ASSERT_EQ(probe->calls.size(), 5u);
    EXPECT_EQ(probe->calls[2].what, "Reached");
    EXPECT_EQ(probe->calls[3].what, "second");
    EXPECT_EQ(probe->calls[4].what, "event");
    EXPECT_EQ(reached, (std::vector<int>{0, 1}));
}

// An arrival event that pauses the mover, as a stop with a timed departure does.
TEST_F(WaypointMoverTest, PauseFromTheArrivalEventHoldsForGameSeconds) {
    MakePath(3);
    mover->events[1].push_back(Binding::To(*probe, "Hold", 1.0f));
    mover->StartMove();
    tw.Frames(8);  // W1 reached in frame 8
    ASSERT_TRUE(mover->isPaused());
    EXPECT_EQ(mover->currentPoint(), 2);
    EXPECT_EQ(probe->calls.back().currentPoint, 2);
    EXPECT_EQ(X(), 8.0f);
    tw.Frames(4);
    EXPECT_FLOAT_EQ(mover->pauseTimeLeft(), 0.5f);
    // Game time stands still at time scale 0, and so does the pause.
    tw.world.time().timeScale = 0.0f;
    tw.Frames(20);
    EXPECT_FLOAT_EQ(mover->pauseTimeLeft(), 0.5f);
    tw.world.time().timeScale = 1.0f;
    tw.Frames(4);  // the pause ends exactly at the end of these frames
    EXPECT_EQ(X(), 8.0f);
    EXPECT_TRUE(mover->isMoving());
    tw.Frames(1);
    EXPECT_TRUE(mover->isMoving());
    EXPECT_EQ(X(), 9.0f);
    // Pause replaces a stop: the mover moves on by itself.
    mover->Stop();
    mover->Pause(0.25f);
    tw.Frames(3);
    EXPECT_EQ(X(), 10.0f);
}

TEST_F(WaypointMoverTest, StopInTheEventThenResumeFromWhereverTheObjectStands) {
    MakePath(3);
    mover->events[1].push_back(Binding::To(*probe, "Halt"));
    mover->StartMove();
    tw.Frames(30);
    EXPECT_EQ(X(), 8.0f);
    EXPECT_EQ(mover->currentPoint(), 2);
    EXPECT_EQ(mover->nextWaypoint()->gameObject().name(), "W2");
    // Skip most of the leg by moving the object, then go on: the leg starts where it stands.
    mover->transform().set_position({14, 0, 0});
    mover->Resume();
    tw.Frames(2);
    ASSERT_EQ(Arrivals().back(), (std::pair<int, int>{2, 3}));
    EXPECT_EQ(X(), 16.0f);
}

TEST_F(WaypointMoverTest, RestartAndIndexResetAfterTheEnd) {
    MakePath(3);
    mover->StartMove();
    tw.Frames(20);
    ASSERT_EQ(mover->currentPoint(), 3);
    // Stop and index 0: resuming heads back to the first waypoint from where it stands.
    mover->Stop();
    mover->set_currentPoint(0);
    EXPECT_EQ(mover->nextWaypoint()->gameObject().name(), "W0");
    mover->Resume();
    tw.Frames(8);
    EXPECT_EQ(X(), 8.0f);
    EXPECT_EQ(mover->currentPoint(), 0) << "still on the way back to W0";
    // Restart puts the object on the first waypoint at once; its arrival runs in the next frame.
    probe->calls.clear();
    mover->Restart();
    EXPECT_EQ(X(), 0.0f);
    EXPECT_EQ(mover->currentPoint(), 0);
    EXPECT_EQ(mover->lastReachedPoint(), -1);
    EXPECT_TRUE(probe->calls.empty());
    tw.Frames(1);
    EXPECT_EQ(Arrivals(), (std::vector<std::pair<int, int>>{{0, 1}}));
    mover->set_currentPoint(99);
    EXPECT_EQ(mover->currentPoint(), 3);
}

TEST_F(WaypointMoverTest, EventsMayRestartTheMoverWithoutRunningOn) {
    MakePath(3);
    mover->waypointReached.Add([this](int i) {
        if (i == 1) mover->Restart();
    });
    mover->StartMove();
    tw.Frames(8);
    EXPECT_EQ(X(), 0.0f) << "the rest of the frame is dropped after a restart";
    tw.Frames(1);
    EXPECT_EQ(X(), 1.0f);
}

TEST_F(WaypointMoverTest, EasedLegsKeepTheirDuration) {
    MakePath(2);
    mover->easeType = engine::Ease::InOutQuad;
    mover->StartMove();
    tw.Frames(3);  // frame 1 reaches W0 and goes on: 3 of the leg's 8 metres of time
    EXPECT_LT(X(), 3.0f);
    EXPECT_GT(X(), 0.0f);
    tw.Frames(1);
    EXPECT_NEAR(X(), 4.0f, 1e-4f) << "half way in half the time";
    tw.Frames(4);
    EXPECT_EQ(X(), 8.0f);
    EXPECT_EQ(Arrivals().size(), 2u);
}

TEST_F(WaypointMoverTest, OrientsAlongEachLeg) {
    MakePath(3);
    path->waypoints[2]->set_position({8, 0, 8});
    mover->orientToPath = true;
    mover->StartMove();
    tw.Frames(4);
    EXPECT_EQ(mover->transform().forward(), Vector3::right);
    tw.Frames(8);
    EXPECT_EQ(mover->transform().forward(), Vector3::forward);
    EXPECT_EQ(mover->transform().position(), Vector3(8, 0, 4));
}

TEST_F(WaypointMoverTest, MissingPathAndDestroyedWaypoints) {
    engine::log::Capture capture;
    mover->pathContainer = nullptr;
    mover->StartMove();
    tw.Frames(3);
    EXPECT_EQ(X(), -3.0f);
    EXPECT_EQ(mover->waypointCount(), 0);
    EXPECT_EQ(mover->nextWaypoint(), nullptr);
    EXPECT_TRUE(mover->waypoints().empty());

    mover->pathContainer = path;
    MakePath(3);
    engine::DestroyImmediate(path->waypoints[1]->gameObject());
    mover->StartMove();
    tw.Frames(1);
    EXPECT_EQ(Arrivals(), (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}}));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "waypoint 1 is gone"));
    EXPECT_EQ(X(), 1.0f) << "the lost waypoint counted as reached at W0";
}

TEST_F(WaypointMoverTest, ContainerTakesChildrenAndTheMoverClonesWithItsEvents) {
    // Built as a loader builds: a dormant root, woken once the tree is complete.
    GameObject& root = tw.world.CreateDormant("Rig");
    GameObject& route = tw.Make("Route", &root);
    for (int i = 0; i < 2; ++i) {
        GameObject& w = tw.Make(engine::text::Concat({"P", std::to_string(i)}), &route);
        w.transform().set_localPosition({0, 0, 8.0f * static_cast<float>(i)});
    }
    WaypointPath& own = route.AddComponent<WaypointPath>();
    WaypointMover& m = root.AddComponent<WaypointMover>();
    ArrivalProbe& p = root.AddComponent<ArrivalProbe>();
    m.pathContainer = &own;
    m.speed = 8.0f;
    m.events = {{Binding::To(p, "Reached", 0)}, {Binding::To(p, "Reached", 1)}};
    tw.world.ActivateTree(root);
    ASSERT_EQ(own.count(), 2) << "an empty list takes the children when the path wakes";
    EXPECT_EQ(own.GetWaypoint(1)->gameObject().name(), "P1");

    GameObject* copy = engine::Instantiate(root);
    ASSERT_NE(copy, nullptr);
    auto* copyMover = copy->GetComponent<WaypointMover>();
    auto* copyProbe = copy->GetComponent<ArrivalProbe>();
    ASSERT_EQ(copyMover->events.size(), 2u);
    ASSERT_EQ(copyMover->events[1].size(), 1u);
    EXPECT_EQ(copyMover->events[1][0].target(), copyProbe) << "bindings point into the copy";
    EXPECT_EQ(copyMover->pathContainer.get(), copy->GetComponentInChildren<WaypointPath>());
    copyProbe->mover = copyMover;
    copyMover->StartMove();
    tw.Frames(9);
    ASSERT_EQ(copyProbe->calls.size(), 2u);
    EXPECT_EQ(copyProbe->calls[1].arg, 1);
    EXPECT_TRUE(p.calls.empty());
}

TEST_F(WaypointMoverTest, FieldsFromJson) {
    std::string error;
    ASSERT_TRUE(engine::JsonUtility::FromJsonOverwrite(
        R"({"speed": 3.5, "loopType": "PingPong", "easeType": "out-quad", "orientToPath": true})", *mover, &error))
        << error;
    EXPECT_EQ(mover->speed, 3.5f);
    EXPECT_EQ(mover->loopType, PathLoopType::PingPong);
    EXPECT_EQ(mover->easeType, engine::Ease::OutQuad);
    EXPECT_TRUE(mover->orientToPath);
    engine::log::Capture capture;
    mover->set_easeName("wobbly");
    EXPECT_EQ(mover->easeType, engine::Ease::OutQuad);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "wobbly"));
}

}  // namespace
