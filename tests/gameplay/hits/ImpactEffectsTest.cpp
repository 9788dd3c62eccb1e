// The effects a hit zone leaves: a decal and sparks, blood once per zone, or the double-hit
// effect alone for a bullet's second double-shot marker.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/startup/GameTypes.h"
#include "engine/data/Content.h"
#include "engine/data/Registry.h"
#include "gameplay/enemies/BattleFixture.h"
#include "gameplay/hits/Hit_DoubleShot.h"

namespace {

class ImpactEffectsTest : public hf::test::BattleTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(UseGameContent());
    }
    void TearDown() override { RestoreContent(); }

    int Count(const std::string& name) {
        int n = 0;
        for (auto* t : world.FindObjectsOfType<engine::Transform>(true)) {
            if (t->gameObject().name().rfind(name, 0) == 0 && t->gameObject().activeInHierarchy()) ++n;
        }
        return n;
    }
    Hit_DoubleShot& Marker() {
        engine::GameObject& post = tw.Make("Post");
        auto& zone = Bone<Hit_DoubleShot>(post, "Marker", {0.0f, 1.0f, 0.0f});
        zone.DoubleHit = engine::TemplateRef("Prefabs/Effects/DoubleHit");
        zone.DecayFX = engine::TemplateRef("Prefabs/Effects/BulletHole");
        zone.ParticleHit = engine::TemplateRef("Prefabs/Effects/HitSparks");
        return zone;
    }
};

TEST_F(ImpactEffectsTest, SecondDoubleShotMarkerShowsOnlyTheDoubleHit) {
    auto& zone = Marker();
    tw.Frames(1);
    AsBullet& bullet = StillBullet(10);
    bullet.hitcount = 1;
    zone.OnHit(HitOn(zone, {0.0f, 1.0f, -0.25f}), bullet);
    EXPECT_EQ(Count("BulletHole"), 1);
    EXPECT_EQ(Count("FX"), 1);  // the sparks, stuck to the zone
    EXPECT_EQ(Count("DoubleHit"), 0);

    bullet.hitcount = 2;
    zone.OnHit(HitOn(zone, {0.0f, 1.0f, -0.25f}), bullet);
    EXPECT_EQ(Count("DoubleHit"), 1);
    EXPECT_EQ(Count("BulletHole"), 1);
    tw.Frames(70);  // the sparks go back to the pool after a second
    EXPECT_EQ(Count("FX"), 0);
}

TEST_F(ImpactEffectsTest, BodyZoneBleedsOnce) {
    auto s = MakeSoldier({0.0f, 0.0f, 0.0f}, 1000);
    s.body->EnemyBlood = engine::TemplateRef("Prefabs/Effects/Blood");
    tw.Frames(1);
    for (int i = 0; i < 3; ++i) s.body->OnHit(HitOn(*s.body, {0.0f, 1.0f, -0.25f}), StillBullet(10));
    EXPECT_EQ(Count(DamageManager::kEffectChild), 1);
}

}  // namespace
