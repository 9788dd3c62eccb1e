// Generated scenery meshes: the ground's relief is where its height function says (for drawing,
// for collision and for placing things on it), the clearing stays level, and the closed shapes
// are watertight with every face turned outwards.

#include <cmath>
#include <map>
#include <tuple>

#include "RenderTest.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/render/GeneratedMesh.h"
#include "engine/types/EngineTypes.h"

namespace hf::test::render {
namespace {

using engine::GeneratedMeshes;
using engine::GeneratedMeshSpec;
using engine::GeneratedShape;
using engine::Mesh;
using engine::Vector3;

GeneratedMeshSpec Hills() {
    GeneratedMeshSpec s;
    s.shape = GeneratedShape::HeightField;
    s.size = engine::Vector2(120.0f, 80.0f);
    s.cells = 24;
    s.height = 8.0f;
    s.featureSize = 20.0f;
    s.flatRadius = 25.0f;
    s.blend = 10.0f;
    s.seed = 5;
    return s;
}

Vector3 FaceNormal(const Mesh& m, std::size_t t) {
    const auto& v = m.vertices();
    const auto& tri = m.triangles();
    const Vector3 a = v[static_cast<std::size_t>(tri[t])], b = v[static_cast<std::size_t>(tri[t + 1])],
                  c = v[static_cast<std::size_t>(tri[t + 2])];
    return Vector3::Cross(b - a, c - a);
}

// A round clearing, and a corridor: 60 m long along Z with round ends.
TEST(GeneratedHeightField, EveryCornerSitsAtItsHeightTheClearingIsLevelAndTheHillsRise) {
    GeneratedMeshSpec corridor = Hills();
    corridor.flatRadius = 10.0f;
    corridor.flatLength = 60.0f;
    struct Case {
        const char* name;
        GeneratedMeshSpec spec;
        bool (*inside)(const Vector3&);
    };
    const Case cases[] = {
        {"round clearing", Hills(), [](const Vector3& p) { return std::sqrt(p.x * p.x + p.z * p.z) <= 25.0f; }},
        {"corridor", corridor, [](const Vector3& p) {
             const float dz = std::max(std::abs(p.z) - 30.0f, 0.0f);
             return std::sqrt(p.x * p.x + dz * dz) <= 10.0f;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GeneratedMeshSpec& spec = c.spec;
        const auto mesh = GeneratedMeshes::Build(spec);
        ASSERT_EQ(mesh->triangles().size(), static_cast<std::size_t>(24 * 24 * 6));
        ASSERT_EQ(mesh->normals().size(), mesh->vertices().size());

        float highest = 0.0f;
        int level = 0;
        for (const Vector3& p : mesh->vertices()) {
            ASSERT_NEAR(p.y, GeneratedMeshes::HeightAt(spec, p.x, p.z), 1e-4f) << "corner " << p.x << ", " << p.z;
            if (c.inside(p)) {
                EXPECT_EQ(p.y, 0.0f) << "inside the clearing at " << p.x << ", " << p.z;
                ++level;
            }
            EXPECT_GE(p.y, 0.0f);
            EXPECT_LE(p.y, spec.height);
            highest = std::max(highest, p.y);
        }
        EXPECT_GT(level, 0);
        EXPECT_GT(highest, 0.3f * spec.height) << "the ground has relief outside the clearing";
        const engine::Bounds& box = mesh->bounds();
        EXPECT_NEAR(box.min().x, -60.0f, 1e-4f);
        EXPECT_NEAR(box.max().z, 40.0f, 1e-4f);

        // Every facet faces up (the ground is seen from above and collides from above), and each
        // vertex carries its facet's normal.
        for (std::size_t t = 0; t < mesh->triangles().size(); t += 3) {
            const Vector3 n = FaceNormal(*mesh, t).normalized();
            ASSERT_GT(n.y, 0.0f) << "facet " << t / 3;
            const Vector3& vn = mesh->normals()[static_cast<std::size_t>(mesh->triangles()[t])];
            ASSERT_NEAR(Vector3::Dot(n, vn), 1.0f, 1e-4f);
        }
    }
    // The corridor is level far along Z where the round clearing already climbs.
    EXPECT_EQ(GeneratedMeshes::HeightAt(corridor, 0.0f, 38.0f), 0.0f);
}

TEST(GeneratedHeightField, TheSameSpecMakesTheSameGroundAndAnotherSeedAnother) {
    GeneratedMeshSpec spec = Hills();
    const auto a = GeneratedMeshes::Build(spec);
    const auto b = GeneratedMeshes::Build(spec);
    EXPECT_EQ(a->vertices(), b->vertices());
    spec.seed = 6;
    EXPECT_NE(GeneratedMeshes::Build(spec)->vertices(), a->vertices());
}

// Positions rounded to a fine grid, so the duplicated corners of flat-shaded facets compare equal.
using Key = std::tuple<long, long, long>;
Key KeyOf(const Vector3& p) {
    return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

TEST(GeneratedShapes, ClosedShapesAreWatertightFaceOutwardsAndFitTheUnitBox) {
    struct Case {
        const char* name;
        GeneratedShape shape;
        int segments;
        float topRadius;
    };
    const Case cases[] = {
        {"pointed cone", GeneratedShape::Cone, 8, 0.0f},
        {"pyramid roof", GeneratedShape::Cone, 4, 0.0f},
        {"frustum trunk", GeneratedShape::Cone, 6, 0.6f},
        {"gable roof", GeneratedShape::Prism, 0, 0.0f},
        {"boulder", GeneratedShape::Rock, 5, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GeneratedMeshSpec spec;
        spec.shape = c.shape;
        spec.segments = c.segments;
        spec.topRadius = c.topRadius;
        spec.seed = 11;
        const auto mesh = GeneratedMeshes::Build(spec);
        ASSERT_FALSE(mesh->triangles().empty());

        // Watertight: every edge is used once in each direction, by two facets that meet there.
        std::map<std::pair<Key, Key>, int> edges;
        const auto& v = mesh->vertices();
        const auto& tri = mesh->triangles();
        for (std::size_t t = 0; t < tri.size(); t += 3)
            for (int e = 0; e < 3; ++e) {
                const Key from = KeyOf(v[static_cast<std::size_t>(tri[t + static_cast<std::size_t>(e)])]);
                const Key to = KeyOf(v[static_cast<std::size_t>(tri[t + static_cast<std::size_t>((e + 1) % 3)])]);
                ++edges[{from, to}];
            }
        for (const auto& [edge, count] : edges) {
            ASSERT_EQ(count, 1) << "an edge used twice the same way: a facet turned inside out";
            ASSERT_EQ(edges.count({edge.second, edge.first}), 1u) << "an open edge: a facet is missing";
        }

        // Outwards: the facets of a closed shape enclose a positive volume (divergence theorem).
        double volume = 0.0;
        for (std::size_t t = 0; t < tri.size(); t += 3) {
            const Vector3 a = v[static_cast<std::size_t>(tri[t])];
            volume += Vector3::Dot(a, FaceNormal(*mesh, t)) / 6.0;
        }
        EXPECT_GT(volume, 0.05) << "facets wound inwards would give a negative volume";

        const engine::Bounds& box = mesh->bounds();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(box.min()[axis], -0.5f - 1e-5f);
            EXPECT_LE(box.max()[axis], 0.5f + 1e-5f);
        }
    }
}

// The ground authored in a template, its collider listed after it: a ray dropped on a hill hits
// where GroundHeight says, on a ground that is moved, turned and scaled.
TEST_F(RenderTest, AGroundFromATemplateCollidesWhereItsHeightSays) {
    engine::RegisterEngineTypes(engine::Registry::Instance());
    content.Write("GeneratedGround.json", R"({
      "name": "Ground", "position": [10, -2, 5], "rotation": [0, 30, 0], "scale": [1.5, 2, 1.5],
      "components": [
        {"type": "GeneratedMesh", "shape": "HeightField", "size": [120, 80], "cells": 24, "height": 8,
         "featureSize": 20, "flatRadius": 25, "blend": 10, "seed": 5},
        {"type": "MeshRenderer"},
        {"type": "MeshCollider"}]})");
    const engine::Template* t = engine::Resources::LoadTemplate("GeneratedGround");
    ASSERT_NE(t, nullptr);
    engine::GameObject* ground = engine::Instantiate(*t);
    ASSERT_NE(ground, nullptr);
    auto* generated = ground->GetComponent<engine::GeneratedMesh>();
    ASSERT_NE(generated, nullptr);
    ASSERT_NE(ground->GetComponent<engine::MeshFilter>()->sharedMesh(), nullptr);

    int onHills = 0;
    // Points over the whole field, taken in its own axes and dropped on from above in the world.
    for (float lx = -55.0f; lx <= 55.0f; lx += 11.0f)
        for (float lz = -36.0f; lz <= 36.0f; lz += 9.0f) {
            const Vector3 p = ground->transform().TransformPoint(Vector3(lx, 0.0f, lz));
            const float x = p.x, z = p.z;
            const float want = generated->GroundHeight(x, z);
            engine::RaycastHit hit;
            ASSERT_TRUE(engine::Physics::Raycast(Vector3(x, 100.0f, z), Vector3::down, hit, 200.0f)) << x << ", " << z;
            EXPECT_NEAR(hit.point.y, want, 1e-2f) << x << ", " << z;
            if (want > -1.5f) ++onHills;
        }
    EXPECT_GT(onHills, 3) << "some rays land on hills, not only in the level clearing at -2";
    EXPECT_FLOAT_EQ(generated->GroundHeight(10.0f, 5.0f), -2.0f) << "the centre of the clearing";
}


// A forest of one kind of tree builds its mesh once; changing one tree's mesh changes only it.
TEST_F(RenderTest, ObjectsOfTheSameShapeShareOneMeshUntilOneChangesIt) {
    engine::RegisterEngineTypes(engine::Registry::Instance());
    content.Write("GeneratedCone.json", R"({"name": "Cone", "components": [
        {"type": "GeneratedMesh", "shape": "Cone", "segments": 7}, {"type": "MeshRenderer"}]})");
    content.Write("GeneratedCone8.json", R"({"name": "Cone", "components": [
        {"type": "GeneratedMesh", "shape": "Cone", "segments": 8}, {"type": "MeshRenderer"}]})");
    engine::GameObject* a = engine::Instantiate(*engine::Resources::LoadTemplate("GeneratedCone"));
    engine::GameObject* b = engine::Instantiate(*engine::Resources::LoadTemplate("GeneratedCone"));
    engine::GameObject* c = engine::Instantiate(*engine::Resources::LoadTemplate("GeneratedCone8"));
    ASSERT_TRUE(a && b && c);
    auto* fa = a->GetComponent<engine::MeshFilter>();
    auto* fb = b->GetComponent<engine::MeshFilter>();
    EXPECT_EQ(fa->sharedMesh(), fb->sharedMesh());
    EXPECT_NE(fa->sharedMesh(), c->GetComponent<engine::MeshFilter>()->sharedMesh());

    const std::vector<Vector3> before = fb->sharedMesh()->vertices();
    std::vector<Vector3> squashed = fa->mesh()->vertices();
    for (Vector3& v : squashed) v.y = 0.0f;
    fa->mesh()->set_vertices(squashed);
    EXPECT_EQ(fb->sharedMesh()->vertices(), before) << "the other cone keeps its shape";
    EXPECT_NE(fa->sharedMesh(), fb->sharedMesh());
}

}  // namespace
}  // namespace hf::test::render
