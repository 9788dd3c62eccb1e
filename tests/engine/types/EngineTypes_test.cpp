// Registering the engine's types also lets a mesh collider take its object's drawn mesh.

#include <gtest/gtest.h>

#include "common/WorldFixture.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/types/EngineTypes.h"

namespace hf::test {
namespace {

TEST(EngineTypes, AMeshColliderWithoutItsOwnMeshUsesTheMeshFilters) {
    engine::RegisterEngineTypes(engine::Registry::Instance());
    TestWorld tw;
    engine::GameObject& box = tw.world.CreateGameObject("Box");
    box.transform().set_position(engine::Vector3(0, 0, 5));
    box.AddComponent<engine::MeshFilter>().SetPrimitive(engine::PrimitiveType::Cube);
    auto& collider = box.AddComponent<engine::MeshCollider>();
    ASSERT_NE(collider.ResolvedMesh(), nullptr);

    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(engine::Vector3::zero, engine::Vector3::forward, hit, 100.0f));
    EXPECT_EQ(hit.collider, &collider);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f) << "the unit cube's near face";

    // Without a filter there is nothing to take: no shape, no hit.
    engine::GameObject& bare = tw.world.CreateGameObject("Bare");
    EXPECT_EQ(bare.AddComponent<engine::MeshCollider>().ResolvedMesh(), nullptr);
}

}  // namespace
}  // namespace hf::test
