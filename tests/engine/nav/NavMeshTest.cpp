// Navigation meshes built at run time from solids, and agents walking them.

#include <gtest/gtest.h>

#include <cmath>

#include "common/WorldFixture.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavTypes.h"
#include "engine/data/JsonUtility.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider.h"

namespace {

using engine::GameObject;
using engine::NavMeshAgent;
using engine::NavMeshBox;
using engine::NavMeshPath;
using engine::NavMeshSurface;
using engine::NavPathStatus;
using engine::Quaternion;
using engine::Vector3;

// A 20 x 20 m floor whose top is at y = 0, and a wall 1 m thick and 2 m high across the middle
// (x = 0) from z = -7 to z = 7, so that the straight way from x = -5 to x = 5 is blocked.
class NavFixture : public hf::test::WorldTest {
protected:
    NavFixture() {
        Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
        wall = &Box("Wall", {0, 1, 0}, {1, 2, 14});
        surface = &tw.Make("Surface").AddComponent<NavMeshSurface>();
    }

    GameObject& Box(const char* name, Vector3 position, Vector3 size, GameObject* parent = nullptr) {
        GameObject& go = tw.Make(name, parent);
        go.transform().set_position(position);
        go.AddComponent<NavMeshBox>().size = size;
        return go;
    }

    NavMeshAgent& Agent(Vector3 at) {
        GameObject& go = tw.Make("Agent");
        go.transform().set_position(at);
        NavMeshAgent& agent = go.AddComponent<NavMeshAgent>();
        agent.speed = 4.0f;
        agent.acceleration = 20.0f;
        agent.angularSpeed = 720.0f;
        return agent;
    }

    // Horizontal distance from P to the footprint of an unrotated box (0 inside it).
    static float FootprintDistance(const GameObject& box, Vector3 p) {
        const Vector3 c = box.transform().position();
        const Vector3 half = box.GetComponent<NavMeshBox>()->size * 0.5f;
        const float dx = std::max(0.0f, std::fabs(p.x - c.x) - half.x);
        const float dz = std::max(0.0f, std::fabs(p.z - c.z) - half.z);
        return std::sqrt(dx * dx + dz * dz);
    }

    // Runs frames until the agent has no path (or LIMIT frames), checking every position.
    int Walk(NavMeshAgent& agent, int limit = 2000) {
        int frames = 0;
        while (agent.hasPath() && frames < limit) {
            tw.Frames(1);
            ++frames;
            const Vector3 p = agent.transform().position();
            // The mesh keeps the agent's radius (0.5 m) off walls, give or take the outline's
            // simplification (about a quarter of a metre at corners).
            EXPECT_GT(FootprintDistance(*wall, p), 0.25f) << "agent cut too close to the wall at " << p;
        }
        return frames;
    }

    GameObject* wall = nullptr;
    NavMeshSurface* surface = nullptr;
};

TEST_F(NavFixture, AgentWalksAroundTheObstacleToItsDestination) {
    ASSERT_TRUE(surface->BuildNavMesh());
    EXPECT_GT(surface->polygonCount(), 0);
    NavMeshAgent& agent = Agent({-5, 0, 0});
    ASSERT_TRUE(agent.SetDestination({5, 0, 1}));
    EXPECT_EQ(agent.pathStatus(), NavPathStatus::PathComplete);
    EXPECT_FALSE(agent.pathPending());
    // The path leaves the straight line to pass an end of the wall, keeping the agent's radius.
    const auto& corners = agent.path().corners;
    ASSERT_GE(corners.size(), 3u);
    float detour = 0.0f;
    for (const Vector3& c : corners) detour = std::max(detour, std::fabs(c.z));
    EXPECT_GT(detour, 7.3f);
    const float planned = agent.remainingDistance();
    EXPECT_GT(planned, Vector3::Distance({-5, 0, 0}, {5, 0, 1}) + 4.0f);

    const int frames = Walk(agent);
    EXPECT_FALSE(agent.hasPath());
    EXPECT_LT(frames, 2000);
    const Vector3 end = agent.transform().position();
    EXPECT_NEAR(end.x, 5.0f, 0.05f);
    EXPECT_NEAR(end.z, 1.0f, 0.05f);
    EXPECT_NEAR(end.y, 0.0f, 0.25f);
    EXPECT_EQ(agent.velocity(), Vector3::zero);
    EXPECT_EQ(agent.remainingDistance(), 0.0f);
    // Speed is limited: the walk took at least the planned length over the top speed.
    EXPECT_GE(static_cast<float>(frames) / 60.0f, planned / agent.speed - 0.05f);
}

TEST_F(NavFixture, RebuildAfterTheObstacleMovesReplansTheWalkingAgent) {
    ASSERT_TRUE(surface->BuildNavMesh());
    NavMeshAgent& agent = Agent({-5, 0, 0});
    ASSERT_TRUE(agent.SetDestination({5, 0, 3}));
    float maxZ = 0.0f;
    for (const Vector3& c : agent.path().corners) maxZ = std::max(maxZ, c.z);
    ASSERT_GT(maxZ, 7.0f) << "the first path passes the wall's +z end, the shorter way";
    tw.Frames(10);
    // Move the wall so that it closes the +z way entirely (past the floor's edge) and leaves
    // only the -z way open. Until the rebuild the agent keeps its old path.
    wall->transform().set_position({0, 1, 5});
    tw.Frames(1);
    EXPECT_GT(agent.path().corners.back().z, 2.9f);
    ASSERT_TRUE(surface->BuildNavMesh());
    tw.Frames(1);
    ASSERT_TRUE(agent.hasPath());
    float minZ = 0.0f;
    for (const Vector3& c : agent.path().corners) minZ = std::min(minZ, c.z);
    EXPECT_LT(minZ, -2.3f) << "the new path must pass below the moved wall";
    Walk(agent);
    EXPECT_NEAR(agent.transform().position().x, 5.0f, 0.05f);
    EXPECT_NEAR(agent.transform().position().z, 3.0f, 0.05f);
}

TEST_F(NavFixture, StoppingDistanceAndIsStopped) {
    ASSERT_TRUE(surface->BuildNavMesh());
    NavMeshAgent& agent = Agent({-8, 0, -8});
    agent.transform().set_rotation(Quaternion::Euler(0, 180, 0));
    agent.angularSpeed = 360.0f;
    agent.stoppingDistance = 1.5f;
    ASSERT_TRUE(agent.SetDestination({-8, 0, -2}));
    tw.Frames(15);
    // Half a turn at 360 degrees per second takes 0.5 s: a quarter of a second turned it by 90.
    EXPECT_NEAR(Vector3::Angle(agent.transform().forward(), Vector3::forward), 90.0f, 1.0f);
    tw.Frames(5);
    agent.set_isStopped(true);
    const Vector3 held = agent.transform().position();
    tw.Frames(30);
    EXPECT_EQ(agent.transform().position(), held);
    EXPECT_TRUE(agent.hasPath());
    EXPECT_EQ(agent.velocity(), Vector3::zero);
    agent.set_isStopped(false);
    Walk(agent);
    EXPECT_NEAR(Vector3::Distance(agent.transform().position(), {-8, 0, -2}), 1.5f, 0.05f);
}

TEST_F(NavFixture, LostMeshAndUnreachableTargets) {
    // An island on the floor's far side, 3 m up: visible to the mesh, reachable by nothing.
    Box("Island", {30, 2.5f, 0}, {6, 1, 6});
    ASSERT_TRUE(surface->BuildNavMesh());
    NavMeshAgent& agent = Agent({-5, 0, 5});
    ASSERT_TRUE(agent.SetDestination({30, 3, 0}));
    EXPECT_EQ(agent.pathStatus(), NavPathStatus::PathPartial);
    // Far off every mesh: no path, and the old one is dropped.
    EXPECT_FALSE(agent.SetDestination({0, 50, 0}));
    EXPECT_FALSE(agent.hasPath());

    ASSERT_TRUE(agent.SetDestination({5, 0, 8}));
    surface->RemoveData();
    tw.Frames(1);
    EXPECT_FALSE(agent.hasPath());
    engine::log::Capture capture;
    EXPECT_FALSE(agent.SetDestination({5, 0, 8}));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "not on a navigation mesh"));

    ASSERT_TRUE(surface->BuildNavMesh());
    agent.set_enabled(false);
    EXPECT_FALSE(agent.SetDestination({5, 0, 8}));
    EXPECT_FALSE(agent.Warp({5, 0, 8}));
}

TEST_F(NavFixture, WarpSnapsOntoTheMeshAndDropsThePath) {
    ASSERT_TRUE(surface->BuildNavMesh());
    NavMeshAgent& agent = Agent({-5, 0, 0});
    ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
    ASSERT_TRUE(agent.Warp({6, 0.8f, -6}));
    EXPECT_FALSE(agent.hasPath());
    EXPECT_NEAR(agent.transform().position().y, 0.0f, 0.25f);
    EXPECT_NEAR(agent.transform().position().x, 6.0f, 1e-3f);
    EXPECT_FALSE(agent.Warp({6, 40, -6}));
    EXPECT_NEAR(agent.transform().position().x, 6.0f, 1e-3f);
}

// Steps and slopes against the surface's climb and slope limits (0.4 m and 45 degrees).
TEST_F(NavFixture, ClimbAndSlopeLimits) {
    struct Case {
        const char* what;
        float stepHeight;  // a 4 x 4 m block on the floor, or 0 for a ramp
        float rampDegrees;
        bool reachable;
    };
    const Case cases[] = {
        {"low step", 0.3f, 0, true},
        {"high step", 0.6f, 0, false},
        {"gentle ramp", 0, 30, true},
        {"steep ramp", 0, 60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& block = c.stepHeight > 0 ? Box("Block", {6, c.stepHeight * 0.5f, -6}, {4, c.stepHeight, 4})
                                             : Box("Ramp", {6, 0, -6}, {4, 0.2f, 8});
        if (c.rampDegrees > 0) block.transform().set_rotation(Quaternion::Euler(-c.rampDegrees, 0, 0));
        ASSERT_TRUE(surface->BuildNavMesh());
        // A point on the block's top (the ramp's upper half).
        const Vector3 top = c.stepHeight > 0 ? Vector3{6, c.stepHeight, -6}
                                             : block.transform().TransformPoint({0, 0.1f, 2.5f});
        Vector3 onMesh;
        const bool onTop = surface->SamplePosition(top, 0.3f, onMesh);
        NavMeshPath path;
        const bool found = surface->CalculatePath({-6, 0, -6}, top, path);
        const bool reached = found && path.status == NavPathStatus::PathComplete && onTop &&
                             Vector3::Distance(path.corners.back(), onMesh) < 0.3f;
        EXPECT_EQ(reached, c.reachable);
        engine::DestroyImmediate(block);
    }
}

TEST_F(NavFixture, CollectionFollowsChildrenAndLayerMask) {
    GameObject& level = tw.Make("Level");
    NavMeshSurface& own = level.AddComponent<NavMeshSurface>();
    Box("A", {0, 0, 30}, {2, 1, 2}, &level);
    Box("B", {0, 0, 40}, {2, 1, 2}, &level).set_layer(8);
    Box("Hidden", {0, 0, 50}, {2, 1, 2}, &level).SetActive(false);
    Box("Off", {0, 0, 60}, {2, 1, 2}, &level).GetComponent<NavMeshBox>()->set_enabled(false);
    struct Case {
        engine::NavCollectObjects collect;
        int mask;
        int boxes;  // Floor and Wall lie outside Level
    };
    const Case cases[] = {
        {engine::NavCollectObjects::All, ~0, 4},
        {engine::NavCollectObjects::Children, ~0, 2},
        {engine::NavCollectObjects::Children, ~(1 << 8), 1},
        {engine::NavCollectObjects::All, 1 << 8, 1},
    };
    for (const Case& c : cases) {
        own.collectObjects = c.collect;
        own.layerMask = c.mask;
        engine::NavGeometry geometry;
        own.CollectGeometry(geometry);
        EXPECT_EQ(static_cast<int>(geometry.boxes().size()), c.boxes) << "mask " << c.mask;
    }
}

// The level's colliders as the mesh sees them: solids block, triggers and switched-off colliders
// do not.
TEST(NavCollidersTest, SolidCollidersBuildTheMeshTriggersDoNot) {
    hf::test::TestWorld tw;
    GameObject& floor = tw.Make("Ground");
    floor.transform().set_position({0, -1, 0});
    floor.transform().set_localScale({2, 2, 2});
    floor.AddComponent<engine::BoxCollider>().set_size({10, 1, 10});  // 20 x 2 x 20 m, top at y = 0
    GameObject& pillar = tw.Make("Pillar");
    pillar.transform().set_position({0, 1, -4});
    pillar.AddComponent<engine::CapsuleCollider>().set_radius(1.5f);
    GameObject& rock = tw.Make("Rock");
    rock.transform().set_position({0, 0, 4});
    rock.AddComponent<engine::SphereCollider>().set_radius(1.5f);
    GameObject& zone = tw.Make("Zone");
    zone.transform().set_position({0, 1, 0});
    auto& trigger = zone.AddComponent<engine::BoxCollider>();
    trigger.set_size({2, 2, 2});
    trigger.set_isTrigger(true);
    GameObject& crate = tw.Make("Crate");
    crate.transform().set_position({6, 1, 0});
    crate.AddComponent<engine::BoxCollider>().set_size({2, 2, 2});
    crate.GetComponent<engine::BoxCollider>()->set_enabled(false);

    NavMeshSurface& surface = tw.Make("Surface").AddComponent<NavMeshSurface>();
    engine::NavGeometry geometry;
    surface.CollectGeometry(geometry);
    EXPECT_EQ(geometry.boxes().size(), 1u);
    EXPECT_EQ(geometry.spheres().size(), 1u);
    ASSERT_EQ(geometry.capsules().size(), 1u);
    EXPECT_NEAR(geometry.capsules()[0].b.y - geometry.capsules()[0].a.y, 0.0f, 1e-5f) << "height 2 < 2 radii: a ball";
    surface.useColliders = false;
    geometry.Clear();
    surface.CollectGeometry(geometry);
    EXPECT_TRUE(geometry.empty());
    surface.useColliders = true;

    ASSERT_TRUE(surface.BuildNavMesh());
    Vector3 p;
    EXPECT_TRUE(surface.SamplePosition({0, 0, 0}, 0.3f, p)) << "the trigger leaves the floor walkable";
    EXPECT_TRUE(surface.SamplePosition({6, 0, 0}, 0.3f, p)) << "a switched-off collider is not there";
    EXPECT_FALSE(surface.SamplePosition({0, 0, 4}, 0.3f, p)) << "no floor under the rock";
    EXPECT_FALSE(surface.SamplePosition({0, 0, -4}, 0.3f, p)) << "no floor under the pillar";
    NavMeshPath path;
    ASSERT_TRUE(surface.CalculatePath({-6, 0, 0}, {6, 0, 0}, path));
    EXPECT_EQ(path.corners.size(), 2u) << "straight through the trigger";
    EXPECT_NEAR(path.Length(), 12.0f, 0.1f);
}

// Every navigation component goes through JSON and back, fields intact.
TEST(NavTypesTest, ComponentsRoundTripThroughJson) {
    hf::test::TestWorld tw;
    engine::Registry& registry = engine::Registry::Instance();
    engine::RegisterNavTypes(registry);
    EXPECT_TRUE(registry.Validate());
    GameObject& a = tw.Make("A");
    GameObject& b = tw.Make("B");
    auto& surface = a.AddComponent<NavMeshSurface>();
    surface.collectObjects = engine::NavCollectObjects::Children;
    surface.layerMask = 5;
    surface.agentRadius = 0.75f;
    auto& agent = a.AddComponent<NavMeshAgent>();
    agent.stoppingDistance = 2.5f;
    agent.autoBraking = false;
    a.AddComponent<NavMeshBox>().size = {3, 4, 5};
    const engine::Component* originals[] = {&surface, &agent, a.GetComponent<NavMeshBox>()};
    engine::Component* copies[] = {&b.AddComponent<NavMeshSurface>(), &b.AddComponent<NavMeshAgent>(),
                                   &b.AddComponent<NavMeshBox>()};
    for (int i = 0; i < 3; ++i) {
        const std::string text = engine::JsonUtility::ToJson(*originals[i]);
        std::string error;
        ASSERT_TRUE(engine::JsonUtility::FromJsonOverwrite(text, *copies[i], &error)) << error;
        EXPECT_EQ(engine::JsonUtility::ToJson(*copies[i]), text);
    }
    EXPECT_EQ(b.GetComponent<NavMeshSurface>()->collectObjects, engine::NavCollectObjects::Children);
    EXPECT_EQ(b.GetComponent<NavMeshBox>()->size, Vector3(3, 4, 5));
}

}  // namespace
