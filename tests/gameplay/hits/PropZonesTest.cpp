// The zones on props: a barrier that blasts the bodies around it apart, and a hanging target that
// drops when hit.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "gameplay/enemies/BattleFixture.h"
#include "gameplay/hits/Hit_Barrier.h"
#include "gameplay/hits/Hit_Line.h"

namespace {

class PropZonesTest : public hf::test::BattleTest {
protected:
    // The plank starts kinematic with a trigger collider, so it hangs where it is put until
    // something releases it. A test can then read isKinematic and isTrigger to tell whether the
    // blast reached it.
    engine::Rigidbody& Plank(engine::GameObject& parent, const engine::Vector3& local, const std::string& tag = "Untagged") {
        engine::GameObject& plank = tw.Make("Plank", &parent);
        plank.set_tag(tag);
        plank.transform().set_localPosition(local);
        auto& body = plank.AddComponent<engine::Rigidbody>();
        body.set_isKinematic(true);
        plank.AddComponent<engine::BoxCollider>().set_isTrigger(true);
        return body;
    }
};

TEST_F(PropZonesTest, BarrierBlastsTheBodiesWithinItsRadiusApart) {
    engine::GameObject& barrier = tw.Make("Barrier");
    barrier.transform().set_position({0.0f, 1.0f, 10.0f});
    auto& zone = Bone<Hit_Barrier>(barrier, "Board", {0.0f, 0.0f, 0.0f});
    zone.radius = 3.0f;
    zone.radiusexp = 5.0f;
    zone.explosionPower = 400.0f;
    auto& nearPlank = Plank(barrier, {1.0f, 0.0f, 0.0f});
    // The board sits at the barrier's origin, so this plank is 8 m from it, outside both radius
    // (3) and radiusexp (5).
    auto& farPlank = Plank(barrier, {8.0f, 0.0f, 0.0f});
    // At 1 m this body is as close as the near plank. The difference that keeps it kinematic is
    // its "Player" tag.
    auto& player = Plank(barrier, {-1.0f, 0.0f, 0.0f}, "Player");
    tw.Frames(1);
    // A Ref is taken now because the plank is destroyed later in the test; it then reads as false,
    // where the plain reference would dangle.
    engine::Ref<engine::GameObject> nearObject(&nearPlank.gameObject());

    // The hit point is a quarter of a metre in front of the board at z = 10.
    zone.OnHit(HitOn(zone, {0.0f, 1.0f, 9.75f}), StillBullet(10));
    EXPECT_EQ(zone.gameObject().tag(), "Unhittable");
    EXPECT_FALSE(nearPlank.isKinematic());
    EXPECT_EQ(nearPlank.transform().parent(), nullptr);
    EXPECT_FALSE(nearPlank.gameObject().GetComponent<engine::Collider>()->isTrigger());
    EXPECT_TRUE(farPlank.isKinematic());
    EXPECT_TRUE(player.isKinematic());
    tw.Frames(2);
    // Two frames give the physics step time to turn the blast into a velocity.
    EXPECT_GT(nearPlank.velocity().magnitude(), 1.0f);
    // At 60 frames a second this is 305 frames, just past the five seconds the piece is left
    // lying.
    tw.Frames(5 * 60 + 5);
    EXPECT_FALSE(nearObject);  // blasted pieces go after 5 s
}

TEST_F(PropZonesTest, HangingTargetDropsStopsAndHidesItsArrow) {
    engine::GameObject& target = tw.Make("Target");
    target.transform().set_position({0.0f, 3.0f, 10.0f});
    auto& zone = Bone<Hit_Line>(target, "Board", {0.0f, 0.0f, 0.0f});
    auto& animator = zone.gameObject().AddComponent<engine::Animator>();
    engine::GameObject& arrow = tw.Make("Arrow", &target);
    // The zone hides whatever object it is handed here, so the arrow has to be set before the hit.
    zone.arrow = &arrow;
    tw.Frames(1);
    zone.OnHit(HitOn(zone, {0.0f, 3.0f, 9.75f}), StillBullet(10));
    EXPECT_FALSE(zone.gameObject().GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_FALSE(animator.enabled());
    EXPECT_FALSE(arrow.activeSelf());
}

}  // namespace
