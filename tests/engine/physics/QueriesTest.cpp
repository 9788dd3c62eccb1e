// Ray casts, sphere overlaps and sweeps: which colliders a query reports and what it says of them.

#include <algorithm>

#include "engine/physics/PhysicsFixture.h"

namespace hf::test {
namespace {

using namespace engine;

class QueriesTest : public PhysicsTest {};

// Three walls across the +Z axis at 5, 10 and 15 (each 1 thick, so their near faces at 4.5, 9.5
// and 14.5).
class WallsTest : public PhysicsTest {
protected:
    void SetUp() override {
        Box("Near", {0, 0, 5}, {4, 4, 1});
        Box("Middle", {0, 0, 10}, {4, 4, 1});
        Box("Far", {0, 0, 15}, {4, 4, 1});
    }
};

TEST_F(WallsTest, FirstHitIsTheNearestWithPointNormalAndDistance) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Near");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_EQ(hit.point, Vector3(0, 0, 4.5f));
    EXPECT_EQ(hit.normal, Vector3(0, 0, -1));
    EXPECT_FALSE(hit.rigidbody);
    EXPECT_EQ(hit.transform.get(), &hit.collider->transform());
}

TEST_F(WallsTest, LengthLimitsWhatIsHit) {
    struct Case {
        float length;
        std::vector<std::string> sorted;
    };
    const Case cases[] = {
        {4.4f, {}},
        {4.6f, {"Near"}},
        {12.0f, {"Near", "Middle"}},
        {Mathf::Infinity, {"Near", "Middle", "Far"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        EXPECT_EQ(Names(Physics::RaycastAllSorted({0, 0, 0}, Vector3::forward, c.length)), c.sorted);
        EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, Vector3::forward, c.length).size(), c.sorted.size());
        EXPECT_EQ(Physics::Raycast({0, 0, 0}, Vector3::forward, c.length), !c.sorted.empty());
    }
}

TEST_F(WallsTest, RayStartingInsideAWallSkipsItAndZeroDirectionHitsNothing) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 10}, Vector3::forward, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Far");
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::zero, hit));
    EXPECT_TRUE(Physics::RaycastAll({0, 0, 0}, Vector3::zero).empty());
}

TEST_F(QueriesTest, LayerMaskSelectsColliders) {
    Box("OnDefault", {0, 0, 5});
    Box("OnEight", {0, 0, 10}).gameObject().set_layer(8);
    Box("IgnoreRaycast", {0, 0, 15}).gameObject().set_layer(2);
    struct Case {
        int mask;
        std::vector<std::string> hits;
    };
    const Case cases[] = {
        {Physics::DefaultRaycastLayers, {"OnDefault", "OnEight"}},
        {Physics::AllLayers, {"OnDefault", "OnEight", "IgnoreRaycast"}},
        {1 << 8, {"OnEight"}},
        {~(1 << 8), {"OnDefault", "IgnoreRaycast"}},
        {0, {}},
        // The game's own bullet mask: every layer but 2, 4, 26, 27 and 29.
        {static_cast<int>(0xd3ffffebu), {"OnDefault", "OnEight"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(Names(Physics::RaycastAllSorted({0, 0, 0}, Vector3::forward, 100.0f, c.mask)), c.hits);
    }
}

TEST_F(QueriesTest, TriggersCountAsQueriesAndTheGlobalSwitchSay) {
    Box("Trigger", {0, 0, 5}).set_isTrigger(true);
    Box("Solid", {0, 0, 10});
    struct Case {
        bool global;
        QueryTriggerInteraction asked;
        const char* first;
    };
    const Case cases[] = {
        {true, QueryTriggerInteraction::UseGlobal, "Trigger"},
        {false, QueryTriggerInteraction::UseGlobal, "Solid"},
        {false, QueryTriggerInteraction::Collide, "Trigger"},
        {true, QueryTriggerInteraction::Ignore, "Solid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + (c.global ? " global on" : " global off"));
        Physics::set_queriesHitTriggers(c.global);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit, 100.0f, Physics::AllLayers, c.asked));
        EXPECT_EQ(hit.collider->gameObject().name(), c.first);
        const auto overlap = Physics::OverlapSphere({0, 0, 5}, 0.1f, Physics::AllLayers, c.asked);
        EXPECT_EQ(overlap.size(), std::string(c.first) == "Trigger" ? 1u : 0u);
    }
}

TEST_F(QueriesTest, OneHitPerColliderForMeshesAndCompoundBodies) {
    // A closed cube mesh is crossed through two faces but reports one hit; from inside, its back
    // faces are not hit at all.
    auto& mesh = Make("Mesh", {0, 0, 5}).AddComponent<MeshCollider>();
    mesh.set_sharedMesh(TriangleMesh::Cube());
    // A body made of two boxes: each is its own collider with its own hit.
    GameObject& body = Make("Body", {0, 0, 10});
    Box("PartA", {0, 0, 10}, {1, 1, 1}, &body);
    Box("PartB", {0, 0, 12}, {1, 1, 1}, &body);
    Rigidbody& rb = Body(body);
    auto hits = Physics::RaycastAllSorted({0, 0, 0}, Vector3::forward);
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"Mesh", "PartA", "PartB"}));
    EXPECT_NEAR(hits[0].distance, 4.5f, 1e-4f);
    EXPECT_GE(hits[0].triangleIndex, 0);
    for (int i : {1, 2}) {
        EXPECT_EQ(hits[i].rigidbody.get(), &rb);
        EXPECT_EQ(hits[i].transform.get(), &body.transform());
    }
    EXPECT_NEAR(hits[2].distance, 11.5f, 1e-4f);

    RaycastHit hit;
    EXPECT_FALSE(mesh.Raycast({0, 0, 5}, Vector3::forward, hit));
    Physics::set_queriesHitBackfaces(true);
    ASSERT_TRUE(mesh.Raycast({0, 0, 5}, Vector3::forward, hit));
    EXPECT_NEAR(hit.distance, 0.5f, 1e-4f);
    EXPECT_EQ(hit.normal, Vector3(0, 0, -1));
}

TEST_F(QueriesTest, MeshCollidersBuiltAgainAnswerForTheirOwnTrianglesAndScale) {
    // One mesh collider after another at the origin, each destroyed before the next, as levels
    // are loaded again: a shape built earlier may be reused, so each must still answer with its
    // own triangles and scale. A ray straight down finds the top face.
    const auto cube = TriangleMesh::Cube();
    auto raised = std::make_shared<TriangleMesh>(*cube);
    for (Vector3& v : raised->vertices)
        if (v.y > 0.0f) v.y = 1.5f;
    struct Case {
        const char* name;
        std::shared_ptr<const TriangleMesh> mesh;
        float scale;
        float top;
    };
    const Case cases[] = {
        {"the cube", cube, 1.0f, 0.5f},
        {"the same cube again", cube, 1.0f, 0.5f},
        {"twice the size", cube, 2.0f, 1.0f},
        {"its top raised", raised, 1.0f, 1.5f},
        {"the cube once more", cube, 1.0f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& go = Make("Mesh");
        go.transform().set_localScale(Vector3(c.scale, c.scale, c.scale));
        go.AddComponent<MeshCollider>().set_sharedMesh(c.mesh);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down, hit));
        EXPECT_NEAR(hit.point.y, c.top, 1e-4f);
        DestroyImmediate(go);
    }
}

TEST_F(QueriesTest, IgnoreLeavesOutTheCastersOwnColliders) {
    // The caster: a body with a collider on itself and one on a child, standing in the ray.
    GameObject& caster = Make("Caster");
    Sphere("Own", {0, 0, 0}).transform().SetParent(&caster.transform());
    Box("Child", {0, 0, 2}, {1, 1, 1}, &caster);
    Rigidbody& rb = Body(caster);
    Box("Target", {0, 0, 6});
    const Collider* own = caster.GetComponentInChildren<SphereCollider>();
    struct Case {
        const Object* ignore;
        std::vector<std::string> hits;
    };
    const Case cases[] = {
        {nullptr, {"Child", "Target"}},  // the ray starts inside "Own": not hit anyway
        {own, {"Child", "Target"}},
        {&rb, {"Target"}},
        {&caster, {"Target"}},
        {caster.GetComponentInChildren<BoxCollider>(), {"Target"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Names(Physics::RaycastAllSorted({0, 0, -0.2f}, Vector3::forward, 100.0f, Physics::AllLayers,
                                                  QueryTriggerInteraction::UseGlobal, c.ignore)),
                  c.hits);
    }
}

TEST_F(QueriesTest, ChangesByCodeAreSeenByTheNextQueryInTheSameFrame) {
    BoxCollider& box = Box("Box", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit));

    box.transform().set_position({0, 3, 5});
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit));

    // Reparenting under a moved parent carries the collider along.
    GameObject& parent = Make("Parent", {0, -3, 0});
    box.transform().SetParent(&parent.transform(), false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit));
    parent.transform().set_localScale({1, 1, 4});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit));
    EXPECT_NEAR(hit.distance, 18.0f, 1e-3f);  // centre at z 20, 4 deep

    box.set_size({1, 1, 2});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit));
    EXPECT_NEAR(hit.distance, 16.0f, 1e-3f);

    box.set_enabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit));
    box.set_enabled(true);
    parent.SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit));
    parent.SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit));
    EXPECT_EQ(box.bounds().center, Vector3(0, 0, 20));
    EXPECT_EQ(box.bounds().size(), Vector3(1, 1, 8));
}

TEST_F(QueriesTest, MovedBodiesAndTriggerSwitchesAreSeenAtOnce) {
    // A compound body whose part turns into a trigger: it leaves the body's solid shape at once,
    // yet still belongs to the body for queries that count triggers.
    GameObject& body = Make("Body", {0, 0, 5});
    BoxCollider& part = Box("Part", {0, 0, 5}, {1, 1, 1}, &body);
    Rigidbody& rb = Body(body);
    Steps(1);
    part.set_isTrigger(true);
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit, 100.0f, Physics::AllLayers,
                                  QueryTriggerInteraction::Ignore));
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit, 100.0f, Physics::AllLayers,
                                 QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.rigidbody.get(), &rb);
    part.set_isTrigger(false);

    // A body teleported by code, then queried before any step.
    body.transform().set_position({0, 0, 20});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit));
    EXPECT_NEAR(hit.distance, 19.5f, 1e-4f);
    EXPECT_EQ(rb.worldCenterOfMass(), Vector3(0, 0, 20));
}

TEST_F(QueriesTest, OverlapSphereFindsTouchingShapes) {
    Sphere("Ball", {3, 0, 0}, 1.0f);
    // A box turned 45 degrees about Y: its corner points at the origin, 5 - sqrt(2) away.
    Box("Diamond", {-5, 0, 0}, {2, 2, 2}).transform().set_eulerAngles({0, 45, 0});
    auto& capsule = Make("Capsule", {0, 0, 6}).AddComponent<CapsuleCollider>();
    capsule.set_direction(0);  // along X, caps at x = +-0.5 (radius 0.5, height 2)
    Box("Trigger", {0, 5, 0}).set_isTrigger(true);
    struct Case {
        float radius;
        std::vector<std::string> found;
    };
    const Case cases[] = {
        {1.9f, {}},
        {2.05f, {"Ball"}},
        {3.6f, {"Ball", "Diamond"}},
        {4.55f, {"Ball", "Diamond", "Trigger"}},
        {5.55f, {"Ball", "Capsule", "Diamond", "Trigger"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        std::vector<std::string> names;
        for (const auto& col : Physics::OverlapSphere({0, 0, 0}, c.radius)) names.push_back(col->gameObject().name());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, c.found);
    }
    EXPECT_TRUE(Physics::CheckSphere({3, 0, 0}, 0.0f));
}

TEST_F(QueriesTest, SphereCastReportsTheFirstObstacleButNotWhatItStartsIn) {
    Box("Start", {0, 0, 0}, {2, 2, 2});
    Box("Wall", {0, 0, 10}, {4, 4, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, Vector3::forward, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Wall");
    EXPECT_NEAR(hit.distance, 9.0f, 0.02f);
    EXPECT_NEAR(hit.point.z, 9.5f, 0.02f);
    EXPECT_EQ(hit.normal, Vector3(0, 0, -1));
    // Passing beside the wall's edge: a ray misses, the sphere does not.
    EXPECT_FALSE(Physics::Raycast({2.3f, 0, 0}, Vector3::forward, 100.0f));
    EXPECT_TRUE(Physics::SphereCast({2.3f, 0, 0}, 0.5f, Vector3::forward, hit));
}

}  // namespace
}  // namespace hf::test
