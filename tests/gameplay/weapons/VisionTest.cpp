// The vision modes: the controller's lists, which effects each level vision shows, and what a
// level of each vision does to the light, the sky and the top bar's vision label in the game
// scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/WorldFixture.h"
#include "engine/core/GameObject.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/ui/Label.h"
#include "gameplay/bullets/AsBullet.h"
#include "gameplay/hud/TopBarView.h"
#include "gameplay/weapons/Gun.h"
#include "gameplay/weapons/ProjectilePredictorLine.h"
#include "gameplay/weapons/VisionController.h"
#include "gameplay/weapons/VisionFixture.h"

namespace {

using Items::Visions;

// The controller is built by hand in a bare world, so its lists hold just the effects a test puts
// in them.
class VisionControllerTest : public hf::test::WorldTest {
protected:
    engine::ImageEffect& Effect(const char* name) {
        auto& effect = tw.Make(name).AddComponent<engine::ImageEffect>();
        // Starts switched off, so an effect found enabled later was turned on by ShowVision and
        // not left on from its creation.
        effect.set_enabled(false);
        return effect;
    }
};

TEST_F(VisionControllerTest, TheListHoldsTheThermalEffectsFirstAndEachVisionShowsItsOwn) {
    engine::ImageEffect& heat = Effect("Heat");
    engine::ImageEffect& heatScope = Effect("HeatScope");
    engine::ImageEffect& night = Effect("Night");
    auto& controller = tw.Make("Vision").AddComponent<Controller::VisionController>();
    // The night list is filled before the thermal one, so the expected order of heat, heatScope,
    // night cannot come from the order of assignment. Both are filled before the first frame, and
    // listVision is read after it.
    controller.VulcanMgNight = {&night};
    controller.TrijiconThermal = {&heat, &heatScope};
    tw.Frames(1);
    const std::vector<engine::Ref<engine::ImageEffect>> expected{&heat, &heatScope, &night};
    EXPECT_EQ(controller.listVision, expected);

    // The rows run on one controller without a reset, so each also checks that the vision before
    // it is cleared: VulcanMGNight after TrijiconThermal needs both heat effects off again as well
    // as night on.
    const struct {
        Visions vision;
        bool thermal;
        bool night;
    } cases[] = {{Visions::Default, false, false},
                 {Visions::NightDefaultMode, false, true},
                 {Visions::TrijiconThermal, true, false},
                 {Visions::VulcanMGNight, false, true},
                 {Visions::HighLightMode, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.vision));
        controller.ShowVision(c.vision);
        EXPECT_EQ(heat.enabled(), c.thermal);
        EXPECT_EQ(heatScope.enabled(), c.thermal);
        EXPECT_EQ(night.enabled(), c.night);
    }
    // Nothing here takes the destroyed effect out of the controller's lists, so ShowVision meets
    // its entry. The HighLightMode row left heat disabled, so finding it enabled shows that this
    // call still did its work.
    engine::DestroyImmediate(heatScope.gameObject());
    controller.ShowVision(Visions::TrijiconThermal);
    EXPECT_TRUE(heat.enabled()) << "an effect that is gone is skipped";
}

class VisionLevelTest : public ::testing::Test {
protected:
    hf::test::vision::VisionWorld scene;
};

// In play order: a high-light level leaves the label as the level before set it.
TEST_F(VisionLevelTest, EachLevelVisionSetsItsEffectsLightSkyAndLabel) {
    // Fatal checks, because the pointers are dereferenced further down and a failed one has to end
    // the test first.
    ASSERT_NE(scene.vision, nullptr) << "the game scene carries the vision effects";
    ASSERT_NE(scene.bar, nullptr);
    engine::ImageEffect* thermal = scene.Thermal();
    engine::ImageEffect* night = scene.Night();
    ASSERT_TRUE(thermal && night);
    EXPECT_EQ(thermal->effect, engine::ImageEffectType::Thermal);
    EXPECT_EQ(night->effect, engine::ImageEffectType::NightVision);
    // The manager, the effects and the label are looked up once and reused for all six loads, so a
    // load has to keep these objects alive.
    auto manager = Managers::LevelManager::Instance();
    ASSERT_TRUE(manager->environmentLight && manager->skyDome);
    const engine::ui::Label* label = scene.bar->View()->visionButton.get();
    ASSERT_NE(label, nullptr);

    // The rows depend on their order, because hiding the label keeps its text. The last row
    // expects "NIGHT VISION ACTIVE" although Default shows no label: VulcanMGNight set that text
    // two rows earlier, and NightDefaultMode only hid it.
    const struct {
        Visions vision;
        bool thermal;
        bool night;
        float light;
        bool label;
        const char* text;
    } cases[] = {
        {Visions::Default, false, false, 1.2f, false, ""},
        {Visions::TrijiconThermal, true, false, 0.25f, true, "THERMAL VISION ACTIVE"},
        {Visions::HighLightMode, false, false, 1.5f, true, "THERMAL VISION ACTIVE"},
        {Visions::VulcanMGNight, false, true, 0.25f, true, "NIGHT VISION ACTIVE"},
        {Visions::NightDefaultMode, false, true, 0.25f, false, "NIGHT VISION ACTIVE"},
        {Visions::Default, false, false, 1.2f, false, "NIGHT VISION ACTIVE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(hf::test::vision::LevelName(c.vision));
        scene.Load(c.vision);
        scene.tw.Frames(1);
        ASSERT_TRUE(manager->CurrentLevel);
        // Checked before the effects and the light, since a level that came up with another vision
        // would make the rest of the row meaningless.
        EXPECT_EQ(manager->CurrentLevel->levelVision, c.vision) << "an ordered level keeps its vision";
        EXPECT_EQ(thermal->enabled(), c.thermal);
        EXPECT_EQ(night->enabled(), c.night);
        EXPECT_FLOAT_EQ(manager->environmentLight->intensity(), c.light);
        const engine::Vector2 sky = manager->skyDome->GetTextureOffset("_MainTex");
        // Default has one exact offset, while the other visions may land anywhere from 0.3 to
        // 0.51. The value is printed because a failed range check would show only "false".
        if (c.vision == Visions::Default) EXPECT_FLOAT_EQ(sky.x, 0.1f);
        else EXPECT_TRUE(sky.x >= 0.3f && sky.x <= 0.51f) << sky.x;
        EXPECT_FLOAT_EQ(sky.y, 1.0f);
        EXPECT_EQ(label->gameObject().activeSelf(), c.label);
        EXPECT_EQ(label->text(), c.text);
    }
}

TEST_F(VisionLevelTest, TheGrenadeLaunchersPreviewFliesTheGrenadesOwnSpeed) {
    ASSERT_NE(scene.player, nullptr);
    // The enum value doubles as the index into the player's weapons, so that list has to follow
    // the order of WeaponType. The bound is checked before indexing.
    const auto index = static_cast<std::size_t>(Behaviours::WeaponType::GrenadeLauncher);
    ASSERT_LT(index, scene.player->weapons.size());
    engine::GameObject* rig = scene.player->weapons[index].get();
    ASSERT_NE(rig, nullptr);
    auto* preview = rig->GetComponentInChildren<Miscellaneous::Gun::ProjectilePredictorLine>(true);
    ASSERT_NE(preview, nullptr) << "the launcher's rig carries the preview";
    // Searched upwards from the preview, so the speed is compared with the gun the preview sits
    // under and not with another one in the rig.
    Gun* gun = preview->GetComponentInParent<Gun>(true);
    ASSERT_NE(gun, nullptr);
    ASSERT_FALSE(gun->Bullets.empty());
    // The speed is read from a real instance of the gun's bullet template, so changing it on the
    // grenade or on the preview alone fails the test. No frame runs before the grenade is
    // destroyed.
    engine::GameObject* grenade = engine::Instantiate(gun->Bullets, engine::Vector3{}, engine::Quaternion::identity);
    ASSERT_NE(grenade, nullptr);
    const AsBullet* bullet = grenade->GetComponent<AsBullet>();
    ASSERT_NE(bullet, nullptr);
    EXPECT_FLOAT_EQ(preview->muzzleVelocity, bullet->MuzzleVelocity);
    engine::DestroyImmediate(*grenade);
}

}  // namespace
