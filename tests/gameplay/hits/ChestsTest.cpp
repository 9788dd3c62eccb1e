// Chests, the health crate and the bonus target: each chest pays its currency once and lets later
// bullets through, the piggy bank's diamonds stay off the top bar, the crate opens by the equipped
// gun's damage, heals once and falls through the path's surface to the ground below, and the bonus
// target breaks up when shot and crushes the enemies below when it lands on its smash side.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "core/data/PlayerData.h"
#include "core/startup/GameTypes.h"
#include "engine/anim/Animator.h"
#include "engine/data/Content.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Registry.h"
#include "engine/physics/Physics.h"
#include "engine/render/Outline.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "gameplay/enemies/BattleFixture.h"
#include "gameplay/hits/Hit_Bonus.h"
#include "gameplay/hits/Hit_Chest.h"
#include "gameplay/hits/Hit_DiamondChest.h"
#include "gameplay/hits/Hit_MoneyChest.h"
#include "gameplay/hits/Hit_PiggyChest.h"
#include "gameplay/hud/TopBarModel.h"
#include "gameplay/hud/TopBarView.h"
#include "gameplay/hud/TopBarViewModel.h"
#include "gameplay/player/PlayerController.h"

using Datas::PlayerData;

namespace {

// Shoots chests, the health crate and the bonus target, then reads the result from the player's
// saved currency, the top bar's model and the physics world. SetUp builds a top bar by hand, opens
// it and links it to a player, so that payments and healing show up in the model kept in bar.
// Chest makes a bare target, Shoot strikes it with a bullet of one damage, and RayStrikes tells
// whether it still stops a ray. Frames run between a change and its check wherever start-up,
// collisions or destruction need them.
class ChestsTest : public hf::test::BattleTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(UseGameContent());

        engine::GameObject& root = tw.Make("TopBar");
        engine::GameObject& content = tw.Make("Content", &root);
        auto& view = root.AddComponent<Views::TopBarView>();
        // The view's fields are filled before Initialize receives it, and the model is fetched
        // only after Initialize and Open have run.
        view.contentRoot = &content;
        view.bulletIndicator = &tw.Make("Bullets", &content).AddComponent<engine::ui::Label>();
        view.timerText = &tw.Make("Timer", &content).AddComponent<engine::ui::Label>();
        view.settingsButton = &tw.Make("Settings", &content).AddComponent<engine::ui::Button>();
        engine::GameObject& moneyRow = tw.Make("Money", &content);
        view.moneyIndicatorShopButton = &tw.Make("Shop", &moneyRow).AddComponent<engine::ui::Button>();
        auto& vm = root.AddComponent<ViewModels::TopBarViewModel>();
        vm.view = &view;
        vm.Initialize();
        vm.Open();
        bar = vm.Model();
        player = &tw.Make("Helicopter").AddComponent<Controller::PlayerController>();
        player->topbar = &vm;
        tw.Frames(1);
    }
    void TearDown() override {
        // The static player reference is dropped so that the next test does not meet this test's
        // helicopter.
        Controller::PlayerController::player.reset();
        RestoreContent();
    }

    // A chest of kind Z at 10 m ahead with a solid box, an animator and an outline.
    template <class Z>
    Z& Chest() {
        engine::GameObject& go = tw.Make("Chest");
        go.transform().set_position({0.0f, 0.5f, 10.0f});
        go.AddComponent<engine::BoxCollider>();
        go.AddComponent<engine::Animator>();
        go.AddComponent<engine::Outline>();
        // The zone goes on last, when the collider, animator and outline that belong to its
        // opening are already on the object.
        return go.AddComponent<Z>();
    }
    template <class Z>
    void Shoot(Z& zone) {
        // One point of damage is enough for the chests, which open on their first hit whatever its
        // strength; the health crate takes the equipped gun's damage instead.
        zone.OnHit(HitOn(zone, zone.transform().position()), StillBullet(1));
    }
    // Looks along z from the origin at half a metre, the height of the chest's centre. True only
    // if the first thing struck is the target itself, so an object in front of it also gives
    // false.
    static bool RayStrikes(const engine::GameObject& target) {
        engine::RaycastHit hit;
        return engine::Physics::Raycast({0.0f, 0.5f, 0.0f}, engine::Vector3::forward, hit, 50.0f) && hit.collider &&
               &hit.collider->gameObject() == &target;
    }

    Models::TopBarModel* bar = nullptr;
    Controller::PlayerController* player = nullptr;
};

TEST_F(ChestsTest, EachChestPaysItsCurrencyOnceAndLetsLaterBulletsThrough) {
    struct Case {
        const char* kind;
        // A function and not a ready chest: the three chests share one position, so each may exist
        // only during its own turn or it would block the ray meant for another.
        std::function<AsBulletHiter&()> make;
        int coins, diamonds, piggy;
        bool topBarShows;
    };
    const Case cases[] = {
        {"money", [this]() -> AsBulletHiter& { return Chest<Hit_MoneyChest>(); }, 250, 0, 0, true},
        {"diamond", [this]() -> AsBulletHiter& { return Chest<Hit_DiamondChest>(); }, 0, 25, 0, true},
        {"piggy", [this]() -> AsBulletHiter& { return Chest<Hit_PiggyChest>(); }, 0, 0, 25, false},
    };
    for (const Case& c : cases) {
        const int coins = PlayerData::Coin();
        const int diamonds = PlayerData::Diamond();
        const int piggy = PlayerData::MoneyBoxDiamond();
        // The value -1 cannot be a real balance, so it shows whether the chest wrote to the bar.
        // After a money chest, Money must equal the new coin total while Diamond still reads -1.
        bar->Money.set_Value(-1);
        bar->Diamond.set_Value(-1);
        bar->ShowMoney.set_Value(false);
        AsBulletHiter& chest = c.make();
        tw.Frames(1);
        ASSERT_TRUE(RayStrikes(chest.gameObject())) << c.kind;

        Shoot(chest);
        Shoot(chest);  // a second collider struck by the same shot
        // Two hits still pay once: a money chest adds 250 and not 500.
        EXPECT_EQ(PlayerData::Coin(), coins + c.coins) << c.kind;
        EXPECT_EQ(PlayerData::Diamond(), diamonds + c.diamonds) << c.kind;
        EXPECT_EQ(PlayerData::MoneyBoxDiamond(), piggy + c.piggy) << c.kind;
        // The piggy bank's 25 go to the separate money box, so the bar must neither open nor
        // change for it.
        EXPECT_EQ(bar->ShowMoney.Value(), c.topBarShows) << c.kind;
        EXPECT_EQ(bar->Money.Value(), c.coins ? PlayerData::Coin() : -1) << c.kind;
        EXPECT_EQ(bar->Diamond.Value(), c.diamonds ? PlayerData::Diamond() : -1) << c.kind;
        EXPECT_FALSE(chest.GetComponent<engine::Outline>()->enabled()) << c.kind;
        // The ray is tried again only after a frame, once the switched-off collider has had time
        // to reach the physics world.
        tw.Frames(1);
        EXPECT_FALSE(RayStrikes(chest.gameObject())) << c.kind << ": its collider is off";
        engine::Destroy(chest.gameObject());
        // Destruction waits for the frame; without it the old chest would still stand where the
        // next one is made.
        tw.Frames(1);
    }
}

TEST_F(ChestsTest, HealthCrateOpensByTheGunsDamageOnTheSecondHitAndHealsOnce) {
    PlayerData::SetGunDamage(70);
    player->health = 100.0f;
    // Registered beforehand so that the final check means something: the opened crate has to empty
    // this action.
    player->HealthCrateAction.Add(engine::Delegate<>(player, &Controller::PlayerController::SpawnHealthCrate));
    engine::GameObject& ground = tw.Make("Ground");
    ground.AddComponent<engine::BoxCollider>().set_size({20.0f, 1.0f, 20.0f});
    // The box is 1 m high and centred at -0.5, so its top lies at y = 0 and the crate centred at
    // 0.5 rests on it from the start.
    ground.transform().set_position({0.0f, -0.5f, 10.0f});
    engine::GameObject& go = tw.Make("HealthCrate");
    go.transform().set_position({0.0f, 0.5f, 10.0f});
    go.AddComponent<engine::BoxCollider>();
    auto& crate = go.AddComponent<Hit_Chest>();
    crate.health = 100.0f;
    crate.ragdollHealth = engine::TemplateRef("Prefabs/Props/LooseCrate");
    tw.Frames(2);
    EXPECT_TRUE(crate.isonGround);

    engine::Ref<engine::GameObject> alive(&go);
    Shoot(crate);  // 30 left: the bullet's own damage of 1 plays no part
    EXPECT_FLOAT_EQ(crate.health, 30.0f);
    EXPECT_FALSE(crate.opened());
    // 30 - 70 falls below zero, so this hit opens the crate.
    Shoot(crate);
    Shoot(crate);  // the same frame: no second heal
    // One heal adds 25, also above 100; a second heal from the third shot would give 150.
    EXPECT_FLOAT_EQ(player->health, 125.0f);
    EXPECT_FLOAT_EQ(bar->Health.Value(), 125.0f);
    int broken = 0;
    // Matches part of the name, so an instance whose name adds something to the template's still
    // counts. The comparison adds 1 for a match and 0 otherwise.
    for (auto* object : world.AllObjects()) broken += object->name().find("LooseCrate") != std::string::npos;
    EXPECT_EQ(broken, 1) << "one broken crate left behind";
    tw.Frames(1);
    // The crate is gone only after the frame, which is why the hits above could still reach it
    // safely within the same one.
    EXPECT_FALSE(alive);
    EXPECT_TRUE(player->HealthCrateAction.empty()) << "the player may drop a crate again";
}

TEST_F(ChestsTest, HealthCrateFallsThroughThePathsSurfaceAndLandsOnTheGroundBelow) {
    engine::GameObject& ground = tw.Make("Ground");
    ground.AddComponent<engine::BoxCollider>().set_size({20.0f, 1.0f, 20.0f});
    ground.transform().set_position({0.0f, -0.5f, 10.0f});
    engine::GameObject& path = tw.Make("PathSurface");
    // The tag marks this surface as the path, which the crate must pass; the ground below has no
    // such tag.
    path.set_tag("PlayerNavMesh");
    path.AddComponent<engine::BoxCollider>().set_size({20.0f, 0.2f, 20.0f});
    path.transform().set_position({0.0f, 4.0f, 10.0f});
    engine::GameObject& go = tw.Make("HealthCrate");
    go.transform().set_position({0.0f, 8.0f, 10.0f});
    go.AddComponent<engine::Rigidbody>();
    auto& box = go.AddComponent<engine::BoxCollider>();
    auto& crate = go.AddComponent<Hit_Chest>();
    crate.health = 100.0f;
    tw.Frames(1);
    // One frame after the start at 8 m the crate is still in the air, so the flag checked later
    // must come from the landing.
    EXPECT_FALSE(crate.isonGround);
    tw.Frames(240);
    EXPECT_TRUE(crate.isonGround);
    // However the crate got through the path, its box has to be solid at the end, or it could not
    // rest on the ground.
    EXPECT_FALSE(box.isTrigger());
    // Half a metre is the crate's centre when it stands on the ground. Held up by the path, whose
    // top is at 4.1, it would be near 4.6.
    EXPECT_NEAR(go.transform().position().y, 0.5f, 0.15f);
}

TEST_F(ChestsTest, ChestTemplatesOpenOnTheirFirstHitAndTheCrateLandsAndHeals) {
    engine::GameObject& ground = tw.Make("Ground");
    ground.AddComponent<engine::BoxCollider>().set_size({40.0f, 1.0f, 40.0f});
    ground.transform().set_position({0.0f, -0.5f, 10.0f});
    const char* chests[] = {"Prefabs/Chests/MoneyChest", "Prefabs/Chests/DiamondChest", "Prefabs/Chests/PiggyChest"};
    std::vector<AsBulletHiter*> zones;
    // The chests stand at x = -6, -3 and 0 and the crate at 6, which keeps them apart on the 40 m
    // wide ground.
    float x = -6.0f;
    for (const char* path : chests) {
        engine::GameObject* go =
            engine::Instantiate(engine::TemplateRef(path), {x, 0.0f, 10.0f}, engine::Quaternion::identity);
        ASSERT_NE(go, nullptr) << path;
        // Asking for the base type finds the zone whatever kind of chest the template carries.
        auto* zone = go->GetComponent<AsBulletHiter>();
        ASSERT_NE(zone, nullptr) << path;
        zones.push_back(zone);
        x += 3.0f;
    }
    engine::GameObject* crateGo = engine::Instantiate(engine::TemplateRef("Prefabs/Chests/HealthCrate"),
                                                      {6.0f, 3.0f, 10.0f}, engine::Quaternion::identity);
    ASSERT_NE(crateGo, nullptr);
    auto* crate = crateGo->GetComponent<Hit_Chest>();
    ASSERT_NE(crate, nullptr);
    // The crate starts at 3 m and needs time to drop before it can report the ground.
    tw.Frames(180);
    EXPECT_TRUE(crate->isonGround);

    const int coins = PlayerData::Coin();
    const int diamonds = PlayerData::Diamond();
    const int piggy = PlayerData::MoneyBoxDiamond();
    for (AsBulletHiter* zone : zones) Shoot(*zone);
    EXPECT_EQ(PlayerData::Coin(), coins + Hit_MoneyChest::kPayment);
    EXPECT_EQ(PlayerData::Diamond(), diamonds + Hit_DiamondChest::kPayment);
    EXPECT_EQ(PlayerData::MoneyBoxDiamond(), piggy + Hit_PiggyChest::kPayment);
    for (AsBulletHiter* zone : zones) EXPECT_FALSE(zone->GetComponent<engine::BoxCollider>()->enabled());

    PlayerData::SetGunDamage(70);
    // Starting at 50 makes the heal of 25 visible as 75. Two shots at a gun damage of 70 must be
    // enough for the template's crate.
    player->health = 50.0f;
    Shoot(*crate);
    Shoot(*crate);
    EXPECT_FLOAT_EQ(player->health, 75.0f);

    engine::GameObject* stack = engine::Instantiate(engine::TemplateRef("Prefabs/Chests/BonusTarget"),
                                                    {0.0f, 0.0f, 20.0f}, engine::Quaternion::identity);
    ASSERT_NE(stack, nullptr);
    auto* bonus = stack->GetComponent<Hit_Bonus>();
    ASSERT_NE(bonus, nullptr);
    engine::Transform* crateA = stack->transform().Find("CrateA");
    ASSERT_NE(crateA, nullptr);
    // The piece is remembered before the shot, because a target that breaks up lets go of its
    // pieces and a search by path would no longer find them.
    engine::GameObject* piece = &crateA->gameObject();
    tw.Frames(1);
    // A single hit of 60 must break the template's target: its piece is then free to move and the
    // whole is tagged as no longer hittable.
    bonus->OnHit(HitOn(*bonus, stack->transform().position()), StillBullet(60));
    EXPECT_FALSE(piece->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_EQ(stack->tag(), "Unhittable");
}

TEST_F(ChestsTest, BonusTargetColoursItsHealthThenBreaksUpAndShowsTheBonusView) {
    engine::GameObject& go = tw.Make("BonusTarget");
    go.transform().set_position({0.0f, 0.5f, 10.0f});
    go.AddComponent<engine::Rigidbody>().set_isKinematic(true);
    go.AddComponent<engine::BoxCollider>();
    auto* outline = &go.AddComponent<engine::Outline>();
    auto& bonus = go.AddComponent<Hit_Bonus>();
    // With 90 health the colour limits fall on round numbers: two thirds is 60 and one third is
    // 30.
    bonus.health = 90.0f;
    bonus.radius = 2.0f;
    bonus.radiusexp = 4.0f;
    bonus.explosionPower = 30.0f;
    bonus.isBonus = true;
    engine::GameObject& plank = tw.Make("Plank", &go);
    plank.transform().set_localPosition({0.5f, 0.5f, 0.0f});
    auto& plankBody = plank.AddComponent<engine::Rigidbody>();
    // Kinematic and a trigger, the plank is held in place and stops nothing; breaking up has to
    // reverse both.
    plankBody.set_isKinematic(true);
    auto& plankBox = plank.AddComponent<engine::BoxCollider>();
    plankBox.set_isTrigger(true);
    // The guard stands about 1.1 m from the target's centre, inside both radius values, so sparing
    // it cannot be put down to distance.
    hf::test::Soldier guard = MakeSoldier({1.0f, 0.0f, 10.0f});
    // Set by hand so that the bonus view can be seen to take gun control away later.
    player->isGunControl = true;
    tw.Frames(1);
    EXPECT_EQ(outline->color(), Hit_Bonus::kIntactColour);

    // Damage of the shot, then the outline: yellow above two thirds and between a third and two
    // thirds, red at exactly two thirds and from a third down.
    const struct {
        int damage;
        engine::Color colour;
    } shots[] = {{20, Hit_Bonus::kYellow}, {10, Hit_Bonus::kRed}, {15, Hit_Bonus::kYellow},
                 {15, Hit_Bonus::kRed},    {20, Hit_Bonus::kRed}};
    // Health runs from 90 to 70 (yellow), 60 (red, exactly two thirds), 45 (yellow), 30 (red,
    // exactly one third) and 10 (red). The plank must stay fixed all the way.
    for (const auto& shot : shots) {
        bonus.OnHit(HitOn(bonus, go.transform().position()), StillBullet(shot.damage));
        EXPECT_EQ(outline->color(), shot.colour) << "at " << bonus.health;
        EXPECT_TRUE(plankBody.isKinematic());
    }
    // Reaching exactly zero already breaks the target; health need not go below it.
    bonus.OnHit(HitOn(bonus, go.transform().position()), StillBullet(10));  // 0 left
    EXPECT_FALSE(plankBody.isKinematic());
    EXPECT_FALSE(plankBox.isTrigger());
    EXPECT_NE(plank.transform().parent(), &go.transform());
    EXPECT_EQ(go.tag(), "Unhittable");
    EXPECT_FALSE(outline->enabled());
    // The blast is centred on the target's own position.
    EXPECT_EQ(bonus.explosionPos, engine::Vector3(0.0f, 0.5f, 10.0f));
    EXPECT_TRUE(player->isGunControl);
    // Gun control is still on right after the break-up and must be gone by the end of these
    // frames, so the switch is delayed and not immediate.
    tw.Frames(36);
    EXPECT_FALSE(player->isGunControl) << "the bonus view follows half a second later";

    // The plank is expected to be destroyed during the wait, so both objects are watched through
    // references instead of plain pointers.
    engine::Ref<engine::GameObject> plankRef(&plank);
    engine::Ref<engine::GameObject> guardRef(guard.root);
    tw.Frames(300);
    EXPECT_FALSE(plankRef) << "thrown pieces are cleared after destroyTime";
    EXPECT_TRUE(guardRef) << "a live enemy is not cleared with them";
    // Break-up by a shot does not hurt an enemy standing beside it; crushing belongs to the
    // landing tested next.
    EXPECT_EQ(guard.damage->hp, 100);
}

TEST_F(ChestsTest, BonusTargetLandingOnItsSmashSideCrushesTheEnemiesBelowWithoutAShot) {
    engine::GameObject& roof = tw.Make("ShedRoof");
    // This tag is what makes the roof the target's smash side.
    roof.set_tag("SmashSide");
    roof.AddComponent<engine::BoxCollider>().set_size({6.0f, 0.2f, 6.0f});
    roof.transform().set_position({0.0f, 2.0f, 10.0f});
    engine::GameObject& beam = tw.Make("Beam", &roof);
    beam.transform().set_localPosition({0.0f, -0.5f, 0.0f});
    // The beam belongs to the roof, not to the target, and must be let loose by the smash as well.
    auto& beamBody = beam.AddComponent<engine::Rigidbody>();
    beamBody.set_isKinematic(true);
    hf::test::Soldier under = MakeSoldier({0.0f, 0.0f, 10.0f});
    // At x = 6 this soldier is far outside the radius of 1.5 around enemyPos, so it must keep its
    // full health.
    hf::test::Soldier aside = MakeSoldier({6.0f, 0.0f, 10.0f});
    // A crushed soldier dies and its body is replaced, so its health is read through a reference.
    const engine::Ref<DamageManager> underHealth(under.damage);

    engine::GameObject& go = tw.Make("BonusTarget");
    // The target starts above the roof, whose top is at 2.1, and falls onto it by its own weight
    // since its body is not kinematic.
    go.transform().set_position({0.0f, 4.0f, 10.0f});
    go.AddComponent<engine::Rigidbody>();
    go.AddComponent<engine::BoxCollider>();
    auto& bonus = go.AddComponent<Hit_Bonus>();
    bonus.health = 50.0f;
    bonus.radius = 1.5f;
    bonus.enemyPos = {0.0f, 0.5f, 10.0f};
    bonus.smokeEffect = engine::TemplateRef("Prefabs/Effects/Dust");
    tw.Frames(120);
    EXPECT_TRUE(bonus.effectState);
    // Either outcome counts: the soldier has already been replaced by a body and the reference is
    // empty, or it lives with at least kCrushDamage taken off.
    EXPECT_TRUE(!underHealth || underHealth->hp <= 100 - Hit_Bonus::kCrushDamage) << "the soldier below is crushed";
    EXPECT_EQ(aside.damage->hp, 100);
    EXPECT_FALSE(beamBody.isKinematic());
    // Its own health is untouched, which shows that the landing set off the crush and no damage
    // was needed.
    EXPECT_FLOAT_EQ(bonus.health, 50.0f);
}

}  // namespace
