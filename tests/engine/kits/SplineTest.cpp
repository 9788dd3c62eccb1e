// Spline sampling, path modes, the spline mover and the vehicle stand-ins that drive on splines.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/WorldFixture.h"
#include "engine/core/Text.h"
#include "engine/kits/CarAIDriver.h"
#include "engine/kits/CarController.h"
#include "engine/kits/SplineFollower.h"
#include "engine/kits/SplinePath.h"
#include "engine/kits/TrafficAIDriver.h"
#include "engine/kits/TrafficWheel.h"

namespace {

using engine::GameObject;
using engine::PathLoopType;
using engine::WaypointPath;
using engine::PathMode;
using engine::Quaternion;
using engine::SplineTrack;
using engine::SplinePath;
using engine::Vector3;

// Compares by straight distance instead of per component, and prints both points on failure. The
// test carries on after a miss.
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance) {
    EXPECT_LT(Vector3::Distance(a, b), tolerance) << a << " vs " << b;
}

TEST(SplinePathTest, PassesThroughItsPointsAndMeasuresByArcLength) {
    const std::vector<Vector3> square{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
    for (bool closed : {false, true}) {
        SCOPED_TRACE(closed);
        const SplinePath path(square, closed);
        // Closing adds a segment from the last point back to the first, so four points give 4
        // segments instead of 3.
        EXPECT_EQ(path.segmentCount(), closed ? 4 : 3);
        for (int i = 0; i < 4; ++i)
            ExpectNear(path.PositionAt(path.DistanceAtPoint(i)), square[static_cast<std::size_t>(i)], 1e-3f);
        // A curve through the corners is longer than the polyline's chords only by its bends.
        const float chords = closed ? 40.0f : 30.0f;
        // The curve is strictly longer than its chords because it bends, yet by less than a
        // quarter: under 37.5 m open and under 50 m closed.
        EXPECT_GT(path.length(), chords);
        EXPECT_LT(path.length(), chords * 1.25f);
        // Equal steps of distance are equal steps along the curve.
        const float step = path.length() / 50.0f;
        // The distance measured is the straight line between two samples, a little shorter than
        // the arc between them, hence the 2% tolerance. Sampling by raw curve parameter instead of
        // arc length would give uneven steps and fail here.
        for (int k = 1; k < 50; ++k) {
            const float d = Vector3::Distance(path.PositionAt(step * static_cast<float>(k - 1)),
                                              path.PositionAt(step * static_cast<float>(k)));
            EXPECT_NEAR(d, step, step * 0.02f);
        }
    }
    // Distances outside the curve are legal. An open path holds at its nearer end; a closed one
    // wraps, so length + 1 is the same place as 1.
    const SplinePath open(square, false), ring(square, true);
    ExpectNear(open.PositionAt(-5.0f), square.front(), 1e-4f);
    ExpectNear(open.PositionAt(open.length() + 5.0f), square.back(), 1e-3f);
    ExpectNear(ring.PositionAt(ring.length() + 1.0f), ring.PositionAt(1.0f), 1e-3f);
    ExpectNear(ring.PositionAt(ring.length()), square.front(), 1e-3f);
}

TEST(SplinePathTest, DegenerateCurves) {
    // After the merge, one straight piece with sides 4 and 3 is left, so its length is 5. Halfway,
    // at 2.5, lies (2, 0, 1.5), and the direction is (4, 0, 3) / 5.
    const SplinePath line({{0, 0, 0}, {0, 0, 0}, {4, 0, 3}}, false);
    EXPECT_EQ(line.points().size(), 2u) << "repeated points merge";
    EXPECT_NEAR(line.length(), 5.0f, 1e-4f);
    ExpectNear(line.PositionAt(2.5f), {2, 0, 1.5f}, 1e-4f);
    ExpectNear(line.TangentAt(1.0f), {0.8f, 0, 0.6f}, 1e-3f);
    EXPECT_FALSE(SplinePath({{0, 0, 0}, {1, 0, 0}}, true).closed()) << "two points cannot close";
    // A single point has no length and no direction: any distance gives the point itself and the
    // tangent is zero. An empty path gives zero as well.
    const SplinePath one({{2, 3, 4}}, true);
    EXPECT_EQ(one.length(), 0.0f);
    ExpectNear(one.PositionAt(7.0f), {2, 3, 4}, 1e-6f);
    EXPECT_EQ(one.TangentAt(0.0f), Vector3::zero);
    EXPECT_EQ(SplinePath().PositionAt(1.0f), Vector3::zero);
}

TEST(SplinePathTest, FollowerLoopRules) {
    struct Case {
        PathLoopType loop;
        // Metres moved in one Advance call, which may go past an end or even turn more than once.
        float travel;
        float distance;
        int direction;
        // What Advance returns. It is still true for the call that arrives at the end, and false
        // only for a later one that cannot move.
        bool goesOn;
    };
    // A 10 m straight line.
    const Case cases[] = {
        {PathLoopType::None, 4, 4, 1, true},
        {PathLoopType::None, 25, 10, 1, true},  // reaches the end with this call
        {PathLoopType::PingPong, 13, 7, -1, true},
        {PathLoopType::PingPong, 23, 3, 1, true},  // back at the start and out again
    };
    // PingPong folds the travel back: 13 m is 10 out and 3 back, so distance 7 and direction -1.
    // 23 m is 10 out, 10 back and 3 out again, so distance 3 and direction 1.
    for (const Case& c : cases) {
        SplineTrack f;
        f.path.Set({{0, 0, 0}, {10, 0, 0}}, false);
        f.loopType = c.loop;
        EXPECT_EQ(f.Advance(c.travel), c.goesOn);
        EXPECT_NEAR(f.distance, c.distance, 1e-3f);
        EXPECT_EQ(f.direction, c.direction);
    }
    SplineTrack f;
    f.path.Set({{0, 0, 0}, {10, 0, 0}}, false);
    f.Advance(10.0f);
    EXPECT_TRUE(f.atEnd());
    // The call before landed exactly on the end, so this one has nowhere to go.
    EXPECT_FALSE(f.Advance(1.0f));
    SplineTrack ring;
    ring.path.Set({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, true);
    ring.loopType = PathLoopType::Loop;
    // Two and a half laps in one call must wrap more than once and leave half a lap.
    EXPECT_TRUE(ring.Advance(ring.path.length() * 2.5f));
    EXPECT_NEAR(ring.distance, ring.path.length() * 0.5f, 1e-2f);
}

TEST(SplinePathTest, PathModesTurnOnlyTheirAxes) {
    // The start is turned about all three axes and the direction has a part on each, so an axis
    // that should be reset or dropped but is not will show.
    const Quaternion start = Quaternion::Euler(10, 20, 30);
    const Vector3 dir = Vector3{3, 4, 5}.normalized();
    // Ignore keeps the rotation.
    EXPECT_EQ(engine::OrientAlong(start, dir, PathMode::Ignore), start);
    // Full3D: forward along the direction, no roll.
    const Quaternion full = engine::OrientAlong(start, dir, PathMode::Full3D);
    ExpectNear(full * Vector3::forward, dir, 1e-4f);
    // With no roll the object's right stays level, which is why only its y is checked.
    EXPECT_NEAR((full * Vector3::right).y, 0.0f, 1e-4f);
    // TopDown2D: level, forward along the horizontal direction.
    const Quaternion top = engine::OrientAlong(start, dir, PathMode::TopDown2D);
    ExpectNear(top * Vector3::up, Vector3::up, 1e-4f);
    ExpectNear(top * Vector3::forward, Vector3{3, 0, 5}.normalized(), 1e-4f);
    // Sidescroller2D: right along the direction in the XY plane, forward stays world forward.
    const Quaternion side = engine::OrientAlong(start, dir, PathMode::Sidescroller2D);
    ExpectNear(side * Vector3::forward, Vector3::forward, 1e-4f);
    ExpectNear(side * Vector3::right, Vector3{3, 4, 0}.normalized(), 1e-4f);
    // Facing -X is reached by turning about Z, not Y: right points left while forward stays on
    // world forward. A turn about Y would show a side-scrolling figure from behind.
    const Quaternion back = engine::OrientAlong(start, {-1, 0, 0}, PathMode::Sidescroller2D);
    ExpectNear(back * Vector3::right, Vector3::left, 1e-4f);
    ExpectNear(back * Vector3::forward, Vector3::forward, 1e-4f);
    // A direction with nothing in the mode's plane keeps the rotation.
    EXPECT_EQ(engine::OrientAlong(start, Vector3::up, PathMode::TopDown2D), start);
    // World forward has no part in the XY plane, just as up has none on the ground. There is
    // nothing to build a rotation from, so the old one is kept.
    EXPECT_EQ(engine::OrientAlong(start, Vector3::forward, PathMode::Sidescroller2D), start);
}

// Frames of 1/8 s; paths are children of a WaypointPath.
class SplineWorld : public ::testing::Test {
protected:
    SplineWorld() : tw(0.125f) {}

    // The waypoints are added in the order of the points, and that order is the route. The world
    // owns the objects, so the returned reference lasts as long as they do.
    WaypointPath& Path(const std::vector<Vector3>& points) {
        GameObject& go = tw.Make("Track");
        WaypointPath& p = go.AddComponent<WaypointPath>();
        for (std::size_t i = 0; i < points.size(); ++i) {
            GameObject& w = tw.Make(engine::text::Concat({"T", std::to_string(i)}), &go);
            w.transform().set_position(points[i]);
            p.waypoints.emplace_back(&w.transform());
        }
        return p;
    }

    hf::test::TestWorld tw;
};

// At 8 m/s and 1/8 s a frame the mover covers 1 m per frame, so frame counts below can be read as
// metres.
TEST_F(SplineWorld, MoverTravelsAtSpeedAndFacesAhead) {
    WaypointPath& path = Path({{0, 0, 0}, {0, 0, 20}, {20, 0, 20}});
    engine::SplineFollower& m = tw.Make("Rig").AddComponent<engine::SplineFollower>();
    m.pathContainer = &path;
    m.speed = 8.0f;
    m.pathMode = PathMode::Full3D;
    int ended = 0;
    m.pathEnded.Add([&] { ++ended; });
    // StartMove comes after the settings and puts the mover on the first point at once, before any
    // frame has run.
    m.StartMove();
    ExpectNear(m.transform().position(), {0, 0, 0}, 1e-4f);
    tw.Frames(5);
    EXPECT_NEAR(m.distance(), 5.0f, 1e-4f);
    ExpectNear(m.transform().position(), m.spline().PositionAt(5.0f), 1e-4f);
    ExpectNear(m.transform().forward(), m.spline().TangentAt(5.0f), 1e-2f);
    // Look-ahead: facing the point 6 m further on, round the bend.
    m.lookAhead = 6.0f;
    // 12 more frames bring it to 17 m. The point 6 m on, at 23 m, is then past the corner, so the
    // facing differs from the tangent.
    tw.Frames(12);
    const Vector3 ahead = (m.spline().PositionAt(m.distance() + 6.0f) - m.transform().position()).normalized();
    ExpectNear(m.transform().forward(), ahead, 1e-3f);
    // Stop and resume.
    m.Stop();
    const float held = m.distance();
    // Stop must freeze the distance itself, or Resume would jump ahead by the frames in between.
    tw.Frames(4);
    EXPECT_EQ(m.distance(), held);
    m.Resume();
    // 200 m is far more than the path has left, so most of these frames come after the end:
    // pathEnded must fire once, not again in each later frame.
    tw.Frames(200);
    EXPECT_FALSE(m.isMoving());
    EXPECT_EQ(ended, 1);
    ExpectNear(m.transform().position(), {20, 0, 20}, 1e-3f);
    m.Resume();
    EXPECT_FALSE(m.isMoving()) << "an ended path does not resume";
}

TEST_F(SplineWorld, MoverLoopsAndHoldsAtSpeedZero) {
    WaypointPath& path = Path({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}});
    engine::SplineFollower& m = tw.Make("Rig").AddComponent<engine::SplineFollower>();
    m.pathContainer = &path;
    // The loop type is what closes the spline when the move starts; the waypoints themselves do
    // not repeat the first point.
    m.loopType = PathLoopType::Loop;
    m.pathMode = PathMode::Ignore;
    m.transform().set_rotation(Quaternion::Euler(0, 90, 0));
    m.speed = 8.0f;
    m.StartMove();
    ASSERT_TRUE(m.spline().closed());
    const float lap = m.spline().length();
    // Two laps and a bit: still going, the rotation untouched.
    const int frames = static_cast<int>(std::ceil(lap * 2.0f)) + 3;
    // At 1 m a frame the distance is the frame count modulo the lap. If a lap were 44 m, 91 frames
    // would leave 3 m.
    tw.Frames(frames);
    EXPECT_TRUE(m.isMoving());
    EXPECT_NEAR(m.distance(), std::fmod(static_cast<float>(frames), lap), 1e-2f);
    EXPECT_EQ(m.transform().rotation(), Quaternion::Euler(0, 90, 0));
    // Speed 0 is not a stop: the mover holds its place but still counts as moving, so a later
    // ChangeSpeed is enough to set it going again.
    m.ChangeSpeed(0.0f);
    const Vector3 at = m.transform().position();
    tw.Frames(5);
    EXPECT_EQ(m.transform().position(), at);
    EXPECT_TRUE(m.isMoving());
}

// A straight 100 m road along +Z, cars placed 10 m along it.
class VehicleTest : public SplineWorld {
protected:
    // The base class and its world are built first, so Path can already be called here.
    VehicleTest() : road(Path({{0, 0, 0}, {0, 0, 100}})) {}
    WaypointPath& road;
};

TEST_F(VehicleTest, CarDrivesItsTrackAndStopsWhenEitherKitIsOff) {
    GameObject& car = tw.Make("Car");
    // Placed 3 m beside the road and 10 m along it, to show that Start moves it sideways onto the
    // track and does not send it back to the beginning.
    car.transform().set_position({3, 0, 10});
    engine::CarController& motor = car.AddComponent<engine::CarController>();
    motor.acceleration = 4.0f;
    engine::CarAIDriver& ai = car.AddComponent<engine::CarAIDriver>();
    ai.path = &road;
    ai.loopType = PathLoopType::None;
    ai.cruiseSpeed = 6.0f;
    tw.Frames(1);  // Start: onto the nearest point of the track
    EXPECT_NEAR(car.transform().position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(ai.track().distance, 10.0f, 1e-3f);
    tw.Frames(24);  // 3 s: the motor has reached cruising speed (1.5 s at 4 m/s^2)
    EXPECT_FLOAT_EQ(motor.currentSpeed(), 6.0f);
    // Speeding up takes 4.5 m and the remaining 1.5 s at 6 m/s another 9 m, so the car is far
    // beyond the 15 m asked for.
    EXPECT_GT(car.transform().position().z, 15.0f);
    ExpectNear(car.transform().forward(), Vector3::forward, 1e-3f);

    struct Switch {
        const char* what;
        engine::Component* kit;
    };
    // Motor and driver are switched off in turn: either one alone must hold the car. The speed
    // drops to 0 as well, so it sets off again from standstill instead of leaping on at its old
    // speed.
    for (const Switch& s : {Switch{"motor", &motor}, Switch{"driver", &ai}}) {
        SCOPED_TRACE(s.what);
        s.kit->set_enabled(false);
        const Vector3 held = car.transform().position();
        tw.Frames(16);
        EXPECT_EQ(car.transform().position(), held);
        EXPECT_EQ(motor.currentSpeed(), 0.0f);
        s.kit->set_enabled(true);
        tw.Frames(8);
        EXPECT_GT(car.transform().position().z, held.z) << "drives on once switched back on";
    }
    // StopDriving brakes to a halt at the motor's braking rate.
    ai.StopDriving();
    tw.Frames(16);
    EXPECT_EQ(motor.currentSpeed(), 0.0f);
    const Vector3 parked = car.transform().position();
    // A second wait after the speed has reached 0, to show that the driver does not start the
    // motor again by itself.
    tw.Frames(8);
    EXPECT_EQ(car.transform().position(), parked);
}

TEST_F(VehicleTest, TrafficNeedsItsWheelsAndTurnsThem) {
    GameObject& van = tw.Make("Van");
    GameObject& wheelModel = tw.Make("WheelFL", &van);
    engine::TrafficWheel& wheels = van.AddComponent<engine::TrafficWheel>();
    wheels.wheels.emplace_back(&wheelModel.transform());
    wheels.radius = 0.5f;
    engine::TrafficAIDriver& ai = van.AddComponent<engine::TrafficAIDriver>();
    ai.path = &road;
    ai.maxSpeed = 4.0f;
    // Reaches 4 m/s in 0.04 s, within a single frame, so the speed can be compared exactly after a
    // few frames.
    ai.acceleration = 100.0f;
    tw.Frames(9);
    EXPECT_FLOAT_EQ(ai.currentSpeed(), 4.0f);
    // The wheels roll by the distance the van really travels along its track, so the two must stay
    // equal.
    EXPECT_NEAR(wheels.distanceRolled(), ai.track().distance, 1e-4f);
    EXPECT_GT(Quaternion::Angle(wheelModel.transform().localRotation(), Quaternion::identity), 1.0f);

    // Switching the wheel component off takes away the traction: the van stops at once, though its
    // driver is still enabled.
    wheels.set_enabled(false);
    const Vector3 held = van.transform().position();
    tw.Frames(8);
    EXPECT_EQ(van.transform().position(), held);
    EXPECT_EQ(ai.currentSpeed(), 0.0f);
    wheels.set_enabled(true);
    tw.Frames(4);
    EXPECT_GT(van.transform().position().z, held.z);

    ai.set_enabled(false);
    // Kept as the reference for the next two checks. No frame runs between switching the driver on
    // again and destroying the wheels, so the van must still be here at the end.
    const Vector3 off = van.transform().position();
    tw.Frames(8);
    EXPECT_EQ(van.transform().position(), off);
    ai.set_enabled(true);
    // A wheel component destroyed for good leaves the van without traction.
    engine::DestroyImmediate(wheels);
    // The driver has to tell wheels it has lost from wheels it never had: the van stands still,
    // while the cart below drives.
    tw.Frames(8);
    EXPECT_EQ(van.transform().position(), off);

    // A traffic vehicle that never had wheels drives on its own.
    GameObject& cart = tw.Make("Cart");
    engine::TrafficAIDriver& solo = cart.AddComponent<engine::TrafficAIDriver>();
    solo.path = &road;
    tw.Frames(8);
    EXPECT_GT(solo.track().distance, 0.0f);
}

}  // namespace
