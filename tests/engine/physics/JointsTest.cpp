// Joints: ragdoll chains stay together, fixed joints move as one, hinges keep their axis and
// limits, and weak joints break.

#include <cmath>

#include "engine/physics/PhysicsFixture.h"

namespace hf::test {
namespace {

using namespace engine;

class JointsTest : public PhysicsTest {
protected:
    // How far the two ends of a joint have drifted apart.
    static float Gap(const Joint& j) {
        const Vector3 a = j.transform().TransformPoint(j.anchor());
        const Vector3 b = j.connectedBody() ? j.connectedBody()->transform().TransformPoint(j.connectedAnchor())
                                            : j.connectedAnchor();
        return Vector3::Distance(a, b);
    }

    // A bone: a capsule along Y with a body, nested under PARENT like a character's skeleton.
    Rigidbody& Bone(const std::string& name, const Vector3& at, GameObject* parent) {
        GameObject& go = Make(name, at, parent);
        auto& capsule = go.AddComponent<CapsuleCollider>();
        capsule.set_radius(0.15f);
        capsule.set_height(0.8f);
        Rigidbody& rb = go.AddComponent<Rigidbody>();
        rb.set_mass(5.0f);
        return rb;
    }
    CharacterJoint& Join(Rigidbody& child, Rigidbody& parent, const Vector3& localAnchor) {
        auto& j = child.gameObject().AddComponent<CharacterJoint>();
        j.set_anchor(localAnchor);
        j.set_axis({0, 1, 0});
        j.set_swingAxis({1, 0, 0});
        j.set_connectedBody(&parent);
        return j;
    }
};

TEST_F(JointsTest, RagdollChainFallsAndStaysTogether) {
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    // Hips at 3 m, spine and head above, two legs below, each bone a child of the one it hangs on.
    Rigidbody& hips = Bone("Hips", {0, 3, 0}, nullptr);
    Rigidbody& spine = Bone("Spine", {0, 3.8f, 0}, &hips.gameObject());
    Rigidbody& head = Bone("Head", {0, 4.6f, 0}, &spine.gameObject());
    Rigidbody& left = Bone("LeftLeg", {-0.3f, 2.2f, 0}, &hips.gameObject());
    Rigidbody& right = Bone("RightLeg", {0.3f, 2.2f, 0}, &hips.gameObject());
    std::vector<CharacterJoint*> joints = {
        &Join(spine, hips, {0, -0.4f, 0}), &Join(head, spine, {0, -0.4f, 0}),
        &Join(left, hips, {0, 0.4f, 0}), &Join(right, hips, {0, 0.4f, 0})};
    Steps(1);
    for (CharacterJoint* j : joints) EXPECT_LT(Gap(*j), 1e-3f);
    // Thrown sideways as a hit would throw it, then left to fall and settle.
    head.AddForce({6, 0, 3}, ForceMode::VelocityChange);
    float worst = 0.0f;
    for (int i = 0; i < 200; ++i) {
        Steps(1);
        for (CharacterJoint* j : joints) worst = std::max(worst, Gap(*j));
    }
    EXPECT_LT(worst, 0.05f);
    for (Rigidbody* rb : {&hips, &spine, &head, &left, &right}) {
        EXPECT_GT(rb->transform().position().y, 0.0f) << rb->gameObject().name();
        EXPECT_LT(rb->transform().position().y, 1.0f) << rb->gameObject().name();
    }
    EXPECT_GT(head.transform().position().x, 0.5f);
}

TEST_F(JointsTest, KinematicBonesFollowTheirTransformAndJointsHoldOnRelease) {
    // The animated set-up: kinematic bones under a moving root; released, the chain hangs on.
    Rigidbody& hips = Bone("Hips", {0, 3, 0}, nullptr);
    Rigidbody& spine = Bone("Spine", {0, 3.8f, 0}, &hips.gameObject());
    CharacterJoint& j = Join(spine, hips, {0, -0.4f, 0});
    hips.set_useGravity(false);
    hips.set_isKinematic(true);
    spine.set_isKinematic(true);
    for (int i = 0; i < 10; ++i) {
        hips.transform().set_position(hips.transform().position() + Vector3{0.1f, 0, 0});
        Steps(1);
    }
    EXPECT_EQ(spine.transform().position(), Vector3(1, 3.8f, 0));
    spine.set_isKinematic(false);
    Steps(100);
    EXPECT_LT(Gap(j), 0.05f);
    EXPECT_NEAR(hips.transform().position().x, 1.0f, 1e-4f);
}

TEST_F(JointsTest, FixedJointMovesBothAsOne) {
    BoxCollider& a = Box("A", {0, 0, 0});
    BoxCollider& b = Box("B", {1.5f, 0, 0});
    Rigidbody& ra = Body(a.gameObject());
    Rigidbody& rb = Body(b.gameObject());
    auto& joint = a.gameObject().AddComponent<FixedJoint>();
    joint.set_connectedBody(&rb);
    Steps(1);
    ra.AddForce({0, 0, 4}, ForceMode::Impulse);
    Steps(50);
    EXPECT_NEAR(Vector3::Distance(a.transform().position(), b.transform().position()), 1.5f, 0.02f);
    EXPECT_GT(b.transform().position().z, 1.0f);
    EXPECT_LT(Quaternion::Angle(a.transform().rotation(), b.transform().rotation()), 1.0f);
}

TEST_F(JointsTest, HingeToTheWorldTurnsOnlyAboutItsAxisWithinLimits) {
    // A door 2 wide hinged at its left edge to the world, about Y, opening at most 30 degrees.
    BoxCollider& door = Box("Door", {1, 0, 0}, {2, 2, 0.1f});
    Rigidbody& rb = Body(door.gameObject());
    auto& hinge = door.gameObject().AddComponent<HingeJoint>();
    hinge.set_anchor({-1, 0, 0});
    hinge.set_axis({0, 1, 0});
    hinge.set_useLimits(true);
    hinge.set_limits({-30, 30});
    Steps(1);
    rb.AddForceAtPosition({0, 0, 3}, {2, 0, 0}, ForceMode::Impulse);
    float widest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Steps(1);
        widest = std::max(widest, Quaternion::Angle(Quaternion::identity, door.transform().rotation()));
        EXPECT_LT(Gap(hinge), 0.02f);
    }
    EXPECT_GT(widest, 20.0f);
    EXPECT_LT(widest, 32.0f);
    const Vector3 up = door.transform().up();
    EXPECT_NEAR(up.y, 1.0f, 1e-3f);
}

TEST_F(JointsTest, WeakJointBreaksAndGoesAway) {
    Rigidbody& weight = Body(Sphere("Weight", {0, -1, 0}).gameObject(), 10.0f);
    weight.set_useGravity(true);
    auto& joint = weight.gameObject().AddComponent<FixedJoint>();
    joint.set_anchor({0, 1, 0});  // hung from the world at the origin
    joint.set_breakForce(50.0f);  // less than the weight of 98 N
    Ref<FixedJoint> ref(&joint);
    Steps(5);
    EXPECT_FALSE(ref);
    EXPECT_LT(weight.transform().position().y, -1.01f);

    // A strong one holds.
    Rigidbody& other = Body(Sphere("Other", {5, -1, 0}).gameObject(), 10.0f);
    other.set_useGravity(true);
    auto& strong = other.gameObject().AddComponent<FixedJoint>();
    strong.set_anchor({0, 1, 0});
    strong.set_breakForce(1000.0f);
    Ref<FixedJoint> strongRef(&strong);
    Steps(20);
    EXPECT_TRUE(strongRef);
    EXPECT_NEAR(other.transform().position().y, -1.0f, 0.02f);
}

}  // namespace
}  // namespace hf::test
