// The shootable set pieces that levels place, built from their real templates and struck by a
// real ray: the hanging target drops when its board is hit, the barricade throws its planks, the
// double-shot gate lines its two rings up on one line of fire, and the hoist's load drops once a
// blast reaches its dead minder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/startup/GameTypes.h"
#include "engine/core/GameObject.h"
#include "engine/data/Content.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Registry.h"
#include "engine/data/Resources.h"
#include "engine/physics/Physics.h"
#include "gameplay/enemies/BattleFixture.h"
#include "gameplay/hits/AsBulletHiter.h"
#include "gameplay/hits/Hit_DoubleShot.h"
#include "gameplay/props/ExplosionObjects.h"

namespace {

// Sets up one prop per test from its template, about ten metres down the z axis, and runs a frame
// or two so that its parts can start. The test then strikes the prop with a physics ray or blows
// up its neighbour. Place and Shoot do the two halves of that work, and Seconds lets the world
// react before positions are compared with those noted earlier. SetUp switches to the game's
// content and TearDown hands it back, so the two must stay paired.
class LevelContentPropsTest : public hf::test::BattleTest {
protected:
    void SetUp() override {
        // A fatal assertion inside a helper returns from that helper alone; the wrapper makes
        // SetUp stop as well, so no test runs on half-loaded content.
        ASSERT_NO_FATAL_FAILURE(UseGameContent());
    }
    void TearDown() override {
        // This reference is static and would outlive the test's world, so it is emptied before the
        // next test builds its own props.
        Miscellaneous::ExplosionObjects::explosionObjects.reset();
        RestoreContent();
    }

    engine::GameObject& Place(const std::string& path, const engine::Vector3& at) {
        const engine::Template* original = engine::Resources::LoadTemplate(path);
        EXPECT_NE(original, nullptr) << path;
        engine::GameObject* go = engine::Instantiate(*original, at, engine::Quaternion::identity);
        EXPECT_NE(go, nullptr) << path;
        return *go;
    }

    // The first thing a shot from FROM toward TO meets, triggers included (hit zones are
    // trigger bones), and the shot handed to the zone on what it struck.
    engine::RaycastHit Shoot(const engine::Vector3& from, const engine::Vector3& to, int damage = 100) {
        engine::RaycastHit hit;
        // TO gives only the direction: the ray runs on past it, up to 100 units from FROM, so a
        // prop standing a little behind the aimed point is still struck.
        const bool struck = engine::Physics::Raycast(from, (to - from).normalized(), hit, 100.0f,
                                                     engine::LayerMasks::DefaultRaycastLayers,
                                                     engine::QueryTriggerInteraction::Collide);
        EXPECT_TRUE(struck) << "the shot meets the prop";
        if (!struck || !hit.collider) return hit;
        // The zone is looked up on the struck object itself, not on its parents, so a collider on
        // a child without its own zone fails the check below.
        auto* zone = hit.collider->gameObject().GetComponent<AsBulletHiter>();
        EXPECT_NE(zone, nullptr) << "struck '" << hit.collider->gameObject().name() << "', which is no hit zone";
        if (zone) zone->OnHit(hit, StillBullet(damage, from));
        return hit;
    }

    // Adding 0.5 rounds to the nearest frame rather than cutting off: 1.5 s gives 90.5, hence 90
    // frames.
    void Seconds(float s) { tw.Frames(static_cast<int>(s * 60.0f + 0.5f)); }
};

TEST_F(LevelContentPropsTest, AShotAtTheHangingBoardCutsItDownAndPutsItsMarkerAway) {
    engine::GameObject& gallows = Place("Prefabs/Props/HangingTarget", {0.0f, 0.0f, 10.0f});
    tw.Frames(1);
    engine::Transform* board = gallows.transform().Find("Board");
    engine::Transform* arrow = gallows.transform().Find("Arrow");
    ASSERT_NE(board, nullptr);
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->gameObject().activeSelf());
    // Noted before the shot, since the fall is judged against the hanging height.
    const float hung = board->position().y;

    const engine::RaycastHit hit = Shoot({0.0f, 2.05f, 0.0f}, {0.0f, 2.05f, 10.0f});
    ASSERT_NE(hit.collider, nullptr);
    EXPECT_EQ(&hit.collider->gameObject(), &board->gameObject()) << "the board, not the gallows, takes the shot";
    Seconds(1.5f);
    EXPECT_LT(board->position().y, hung - 0.3f) << "the board falls";
    EXPECT_FALSE(arrow->gameObject().activeSelf());
}

TEST_F(LevelContentPropsTest, AShotAtTheBarricadeThrowsItsPlanksAndMarksTheStruckPartUnhittable) {
    engine::GameObject& barrier = Place("Prefabs/Props/Barrier", {0.0f, 0.0f, 10.0f});
    tw.Frames(1);
    // Held as Refs because the planks are destroyed before the test ends; a Ref then tests false,
    // where a raw pointer would dangle.
    std::vector<engine::Ref<engine::Transform>> planks;
    std::vector<engine::Vector3> before;
    for (int i = 0; i < 6; ++i) {
        engine::Transform* plank = barrier.transform().Find("Plank" + std::to_string(i));
        ASSERT_NE(plank, nullptr);
        planks.emplace_back(plank);
        before.push_back(plank->position());
    }
    const engine::RaycastHit hit = Shoot({0.5f, 0.8f, 0.0f}, {0.5f, 0.8f, 10.0f});
    ASSERT_NE(hit.collider, nullptr);
    // No frame has run since the shot, so the tag must change inside the zone's OnHit call.
    EXPECT_EQ(hit.collider->gameObject().tag(), "Unhittable");
    Seconds(0.5f);
    int thrown = 0;
    for (std::size_t i = 0; i < planks.size(); ++i)
        thrown += engine::Vector3::Distance(planks[i]->position(), before[i]) > 0.5f ? 1 : 0;
    EXPECT_EQ(thrown, 6) << "every plank flies";
    // The clearing is checked well after the throw, about 5.5 s from the shot, by which time the
    // Refs must have gone empty.
    Seconds(5.0f);
    for (const auto& plank : planks) EXPECT_FALSE(plank) << "debris is cleared";
}

TEST_F(LevelContentPropsTest, TheDoubleShotGatesTwoRingsLieOnOneLineOfFire) {
    engine::GameObject& gate = Place("Prefabs/Props/DoubleShotMarker", {0.0f, 0.0f, 10.0f});
    tw.Frames(1);
    const std::vector<engine::RaycastHit> hits = engine::Physics::RaycastAll(
        {0.0f, 2.2f, 0.0f}, engine::Vector3::forward, 30.0f, engine::LayerMasks::DefaultRaycastLayers,
        engine::QueryTriggerInteraction::Collide);
    int rings = 0;
    // RaycastAll goes through what it meets, so the near ring does not hide the far one; other
    // colliders on the line are passed over.
    for (const auto& hit : hits)
        if (hit.collider && hit.collider->gameObject().GetComponent<Hit_DoubleShot>()) ++rings;
    EXPECT_EQ(rings, 2) << "one shot can pass both rings of '" << gate.name() << "'";
}

TEST_F(LevelContentPropsTest, ABlastThatReachesTheHoistsDeadMinderDropsTheLoad) {
    engine::GameObject& hoist = Place("Prefabs/Props/FallingLoad", {0.0f, 0.0f, 10.0f});
    // The barrel stands 1.5 to the side and 1 behind the hoist's origin, about 1.8 units away, so
    // the blast has to cover that gap.
    engine::GameObject& barrel = Place("Prefabs/Props/ExplosiveBarrel", {1.5f, 0.0f, 11.0f});
    tw.Frames(2);
    engine::Transform* load = hoist.transform().Find("Load");
    ASSERT_NE(load, nullptr);
    const float held = load->position().y;
    // A quiet second first: without it, a load that falls by itself would pass the final check
    // too.
    Seconds(1.0f);
    EXPECT_NEAR(load->position().y, held, 1e-3f) << "the load hangs while nothing reaches the minder";

    auto* prop = barrel.GetComponent<Miscellaneous::ExplosionObjects>();
    ASSERT_NE(prop, nullptr);
    prop->Explode();
    Seconds(1.0f);
    EXPECT_LT(load->position().y, held - 2.0f) << "the load drops";
}

}  // namespace
