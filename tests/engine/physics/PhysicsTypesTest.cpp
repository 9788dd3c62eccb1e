// The physics types in the registry: content and clones can carry them.

#include "engine/data/Instantiate.h"
#include "engine/data/JsonUtility.h"
#include "engine/data/Registry.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/PhysicsTypes.h"

namespace hf::test {
namespace {

using namespace engine;

class PhysicsTypesTest : public PhysicsTest {
protected:
    // Runs once before the first test of the suite. The registry is one shared instance, so the
    // types registered here stay available to every test in it.
    static void SetUpTestSuite() { RegisterPhysicsTypes(Registry::Instance()); }
};

TEST_F(PhysicsTypesTest, RegisteredTypesValidateAndReadTheirFieldsFromJson) {
    EXPECT_TRUE(Registry::Instance().Validate());
    for (const char* name : {"Rigidbody", "BoxCollider", "SphereCollider", "CapsuleCollider", "MeshCollider",
                             "CharacterController", "FixedJoint", "HingeJoint", "CharacterJoint"}) {
        const TypeInfo* info = Registry::Instance().Find(name);
        // Stops the test at an unknown name, since the next line dereferences the result.
        ASSERT_NE(info, nullptr) << name;
        EXPECT_TRUE(info->creatable()) << name;
    }
    GameObject& go = Make("Crate");
    auto& box = go.AddComponent<BoxCollider>();
    auto& rb = go.AddComponent<Rigidbody>();
    std::string error;
    ASSERT_TRUE(JsonUtility::FromJsonOverwrite(R"({"size": [2, 3, 4], "isTrigger": true})", box, &error)) << error;
    // The constraints arrive as an enumerator's name here, and freezeRotation() below must see the
    // flag set from it.
    ASSERT_TRUE(JsonUtility::FromJsonOverwrite(
        R"({"mass": 5, "isKinematic": true, "constraints": "FreezeRotation", "detectCollisions": false})", rb, &error))
        << error;
    EXPECT_EQ(box.size(), Vector3(2, 3, 4));
    EXPECT_TRUE(box.isTrigger());
    EXPECT_EQ(rb.mass(), 5.0f);
    EXPECT_TRUE(rb.isKinematic());
    EXPECT_TRUE(rb.freezeRotation());
    EXPECT_FALSE(rb.detectCollisions());
    // Combined flags are written as their integer and read back.
    rb.set_constraints(RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionY);
    // A second, untouched body receives the JSON, so its constraints can match only if the
    // combined value survived the trip through text.
    auto& copy = Make("Copy").AddComponent<Rigidbody>();
    ASSERT_TRUE(JsonUtility::FromJsonOverwrite(JsonUtility::ToJson(rb), copy, &error)) << error;
    EXPECT_EQ(copy.constraints(), rb.constraints());
    // The trigger box, read in while registered, is a trigger for queries at once.
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, Vector3::forward, 10.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore));
}

TEST_F(PhysicsTypesTest, ClonesJoinTheSimulationWithTheirSettings) {
    GameObject& bone = Make("Bone", {0, 0, 5});
    auto& capsule = bone.AddComponent<CapsuleCollider>();
    // Height 3 along direction 2, the Z axis, puts each end 1.5 from the centre. The ray along Z
    // therefore meets the original at 5 - 1.5 = 3.5 and the clone at 20 - 1.5 = 18.5; a clone left
    // at height 2 would be hit at 19.
    capsule.set_height(3.0f);
    capsule.set_direction(2);
    Rigidbody& rb = bone.AddComponent<Rigidbody>();
    rb.set_mass(7.0f);
    rb.set_useGravity(false);
    GameObject* clone = Instantiate(bone, Vector3{0, 0, 20}, Quaternion::identity);
    ASSERT_NE(clone, nullptr);
    auto* cloneBody = clone->GetComponent<Rigidbody>();
    ASSERT_NE(cloneBody, nullptr);
    EXPECT_EQ(cloneBody->mass(), 7.0f);
    EXPECT_FALSE(cloneBody->useGravity());
    // No step runs between cloning and this query, so the clone's collider has to be in the scene
    // already.
    const auto hits = Physics::RaycastAllSorted({0, 0, 0}, Vector3::forward);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NEAR(hits[0].distance, 3.5f, 1e-4f);
    EXPECT_NEAR(hits[1].distance, 18.5f, 1e-4f);
    // The farther hit must name the clone's own body, not the one it was copied from.
    EXPECT_EQ(hits[1].rigidbody.get(), cloneBody);
}

}  // namespace
}  // namespace hf::test
