// Guns and their input on a small rig built in code: a player that may aim, a rig with a gun
// holder, and a gun with one or three muzzles whose bullets are a tiny template of this test's
// own content folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/WorldFixture.h"
#include "core/data/PlayerData.h"
#include "core/startup/GameTypes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Clock.h"
#include "engine/data/Content.h"
#include "engine/data/Registry.h"
#include "engine/input/WorldInput.h"
#include "engine/ui/EventSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/platform/TempDir.h"
#include "gameplay/enemies/BattleLinks.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/levels/Level.h"
#include "gameplay/levels/LevelManager.h"
#include "core/ui/UIModule.h"
#include "gameplay/player/PlayerController.h"
#include "progression/results/DefeatViewModel.h"
#include "gameplay/weapons/FPSController.h"
#include "gameplay/weapons/FPSInputController.h"
#include "gameplay/weapons/GunHanddle.h"
#include "gameplay/weapons/GunMecanim.h"

namespace {

using Behaviours::WeaponType;

// Drives a gun either directly through holder->Shoot() or through simulated pointer presses, then
// judges the result by counting bullet objects left in the world and reading the gun's fields. A
// test stores the ammunition in PlayerData first, because MakeRig starts the gun and its clip
// comes from there; afterwards tw.Frames advances fire intervals, reloads and delayed end rules at
// 60 frames a second. The player, the gun, the UI module, the content root, the clock and the
// preferences are reached through globals, so SetUp points them at this fixture and TearDown
// detaches them. GunEndRulesTest adds a level and its managers on top.
class GunTest : public ::testing::Test {
protected:
    // Files are copied out of the old content root before SetRoot switches to the temporary one,
    // as both copies read from the previous path. The folder holds just what these tests load: the
    // layers, the gun's animator and a bullet template that has nothing but a name.
    void SetUp() override {
        Managers::RegisterGameTypes(engine::Registry::Instance());
        Kalmora::Core::UIModule::ResetForTests();
        previousRoot_ = engine::Content::Root();
        const std::filesystem::path root(dir_.path());
        std::filesystem::create_directories(root / "settings");
        std::filesystem::create_directories(root / "animators");
        std::filesystem::create_directories(root / "Test");
        const std::filesystem::path source(previousRoot_);
        std::filesystem::copy_file(source / "settings" / "layers.json", root / "settings" / "layers.json");
        std::filesystem::copy_file(source / "animators" / "Gun.animator", root / "animators" / "Gun.animator");
        std::ofstream(root / "Test" / "Bullet.json") << R"({"name": "Bullet"})";
        engine::Content::SetRoot(root.string());
        store_ = engine::PreferencesStore::OpenInMemory();
        engine::PlayerPrefs::Use(store_.get());
        engine::SetActiveWallClock(&tw.clock());
        input = &engine::AttachInput(tw.world);
        engine::ui::EventSystem::Install(tw.world);
        // The hold flag is static and outlives a fixture, so a test that stopped in the middle of
        // a press would otherwise hand its hold to the next one.
        FPSInputController::touchHold = false;

        engine::GameObject& heli = tw.Make("Helicopter");
        player = &heli.AddComponent<Controller::PlayerController>();
        player->isGunControl = true;
    }
    // Runs before the members are destroyed, so the global preferences and clock pointers are
    // cleared while store_ and tw still exist and are never left pointing at dead objects.
    void TearDown() override {
        Controller::PlayerController::player.reset();
        Gun::gun.reset();
        Kalmora::Core::UIModule::ResetForTests();
        engine::SetActiveWallClock(nullptr);
        engine::PlayerPrefs::Use(nullptr);
        engine::Content::SetRoot(previousRoot_);
    }

    // A rig of MODE whose gun has MUZZLES shot points 1 m apart along x (muzzle i at x = i).
    GunMecanim& MakeRig(WeaponType mode, int muzzles, bool semiAuto) {
        engine::GameObject& rig = tw.Make("Rig");
        // The rig stays inactive while it is put together and is switched on only after the gun,
        // the camera and the player's links are filled in, so its components start with complete
        // fields.
        rig.SetActive(false);
        engine::GameObject& gunObject = tw.Make("Gun", &rig);
        GunMecanim& gun = gunObject.AddComponent<GunMecanim>();
        gun.weaponType = mode;
        gun.SemiAuto = semiAuto;
        gun.Bullets = engine::TemplateRef("Test/Bullet");
        // Bullets() counts objects that still exist, so a bullet that expired during a test would
        // make the count fall; this lifetime is far longer than the tests play.
        gun.LifeTimeBullet = 100.0f;
        for (int i = 0; i < muzzles; ++i) {
            engine::GameObject& muzzle = tw.Make("Muzzle" + std::to_string(i), &gunObject);
            muzzle.transform().set_localPosition({static_cast<float>(i), 0.0f, 0.0f});
            gun.shotPoint.emplace_back(&muzzle);
        }
        auto& animator = gunObject.AddComponent<engine::Animator>();
        animator.set_runtimeAnimatorController(engine::AnimatorController::Load("Gun"));
        engine::GameObject& cameraObject = tw.Make("Camera", &rig);
        holder = &rig.AddComponent<GunHanddle>();
        holder->FPScamera = &cameraObject.AddComponent<engine::Camera>();
        rig.AddComponent<FPSController>();
        rig.AddComponent<FPSInputController>();
        // The slot is the numeric value of the weapon type, so MODE must be below 6. The other
        // slots stay empty, and a test has just this one rig to fire.
        player->weapons.assign(6, {});
        player->weapons[static_cast<std::size_t>(mode)] = &rig;
        player->fpsModGameObject = &rig;
        player->currentWeapon = mode;
        rig.SetActive(true);
        tw.Frames(20);  // past the first fire interval
        return gun;
    }

    // Muzzle index of every bullet spawned, by the bullets' x.
    std::vector<int> Muzzles() const {
        // Adding 0.5 before the cast rounds to the nearest muzzle, so x = 0.98 gives 1 and not 0;
        // this holds for the non-negative positions MakeRig uses. Searching backwards from
        // position 0 matches only the start of a name, so a spawned copy with a suffix still
        // counts.
        std::vector<int> out;
        for (engine::Transform* t : tw.world.FindObjectsOfType<engine::Transform>())
            if (t->gameObject().name().rfind("Bullet", 0) == 0) out.push_back(static_cast<int>(t->position().x + 0.5f));
        return out;
    }
    int Bullets() const { return static_cast<int>(Muzzles().size()); }

    hf::test::TestWorld tw;
    engine::InputSystem* input = nullptr;
    Controller::PlayerController* player = nullptr;
    GunHanddle* holder = nullptr;

private:
    engine::TempDir dir_{"hf-guns"};
    std::string previousRoot_;
    std::unique_ptr<engine::PreferencesStore> store_;
};

// The parity of the clip before the shot picks the muzzle: 3 is odd and gives muzzle 1, 2 gives
// muzzle 0, 1 gives muzzle 1 again. Muzzle 2 never appears in the order although it is in
// shotPoint.
TEST_F(GunTest, TwinMuzzlesTakeTurnsByTheClipAndTheThirdOnlyAims) {
    Datas::PlayerData::SetAssaultAmmo(3);
    GunMecanim& gun = MakeRig(WeaponType::AssaultRifle, 3, true);
    ASSERT_EQ(gun.Clip, 3);
    std::vector<int> order;
    for (int shot = 0; shot < 3; ++shot) {
        const int before = Bullets();
        holder->Shoot();
        ASSERT_EQ(Bullets(), before + 1) << "shot " << shot;
        order.push_back(static_cast<int>(gun.lastBullet->transform().position().x + 0.5f));
        // A third of a second passes between shots, so the fire interval is over and each Shoot()
        // call must produce its bullet.
        tw.Frames(20);
    }
    EXPECT_EQ(order, (std::vector<int>{1, 0, 1})) << "odd clip: second muzzle, even clip: first";
}

// Shoot() is called on 60 consecutive frames, which is one second. Shots at 0, 0.2, 0.4, 0.6 and
// 0.8 s make five; the lower bound of four leaves room for one interval that slips past a frame
// boundary.
TEST_F(GunTest, HoldingTheTriggerFiresAtMostOncePerFireRate) {
    Datas::PlayerData::SetAssaultAmmo(100);
    GunMecanim& gun = MakeRig(WeaponType::AssaultRifle, 1, false);
    gun.FireRate = 0.2f;
    gun.CooldownTime = 0.05f;
    for (int frame = 0; frame < 60; ++frame) {
        holder->Shoot();
        tw.Frames(1);
    }
    EXPECT_GE(Bullets(), 4);
    EXPECT_LE(Bullets(), 5) << "one second of holding at 0.2 s between shots";
    EXPECT_LT(gun.Clip, 100) << "the bolt chambers each next cartridge from the clip";
}

TEST_F(GunTest, NoShotWithoutAimingOrOnAnotherRig) {
    Datas::PlayerData::SetAssaultAmmo(10);
    MakeRig(WeaponType::AssaultRifle, 1, true);
    player->isGunControl = false;
    holder->Shoot();
    EXPECT_EQ(Bullets(), 0) << "not at a cover";
    // Aiming is allowed again before the rig is switched off, so the second check can pass only
    // because of the inactive rig.
    player->isGunControl = true;
    player->fpsModGameObject->SetActive(false);
    holder->Shoot();
    EXPECT_EQ(Bullets(), 0) << "the rig is put away";
}

TEST_F(GunTest, TheLastCartridgeOfASemiAutomaticGunStartsAReloadThatRefillsTheClip) {
    Datas::PlayerData::SetSniperAmmo(1);
    GunMecanim& gun = MakeRig(WeaponType::SniperRifle, 1, true);
    // Set once the gun has started, so the clip still holds the single saved cartridge and the 7
    // matters only to the reload.
    gun.ClipSize = 7;
    holder->Shoot();
    EXPECT_EQ(Bullets(), 1);
    EXPECT_EQ(gun.gunState, 3) << "the last cartridge asks for a reload";
    tw.Frames(1);
    EXPECT_EQ(gun.gunState, 4);
    // The cap of 200 frames, a little over three seconds, turns a reload that never finishes into
    // a failed expectation instead of an endless loop.
    for (int frame = 0; frame < 200 && gun.gunState != 0; ++frame) tw.Frames(1);
    EXPECT_EQ(gun.gunState, 0) << "the reload state plays through";
    EXPECT_EQ(gun.Clip, 7) << "an endless pack refills the clip to its size";
    tw.Frames(20);
    holder->Shoot();
    EXPECT_EQ(Bullets(), 2);
}

// The end of the ammunition of a gun without a reserve, under each of the game's end rules.
class GunEndRulesTest : public GunTest {
protected:
    // The base fixture goes first, since it prepares the world and registers the types. Both
    // manager singletons are cleared before new components are added, so no manager of an earlier
    // test is left in place.
    void SetUp() override {
        GunTest::SetUp();
        Managers::LevelManager::ResetForTests();
        Managers::EnemyManager::ResetForTests();
        manager = &tw.Make("Managers").AddComponent<Managers::LevelManager>();
        enemies = &tw.Make("Enemies").AddComponent<Managers::EnemyManager>();
        level = &tw.Make("Level").AddComponent<Controller::Level>();
        manager->CurrentLevel = level;
        manager->Timer = 1000.0f;
        // Each end of the level is appended with its outcome: an empty list means the level still
        // runs, and a single false means it was lost exactly once.
        level->Completed.Add(engine::Delegate<bool>(this, [this](bool won) { results.push_back(won); }));
    }
    void TearDown() override {
        // The rule is a global hook. Left set, it would put the next test under the clip rule,
        // while the health rule test relies on it being unset.
        BattleLinks::clipRule = nullptr;
        GunTest::TearDown();
    }
    // A gun of MODE with one cartridge in the clip and none in reserve, fired once.
    GunMecanim& FireTheLastCartridge(WeaponType mode) {
        // The two stored amounts differ on purpose: a clip that reads 9 after a sniper shot can
        // only have come from the assault rifle's value. The reserve is emptied after MakeRig, and
        // the 10 frames that follow the shot last about 0.17 s, well past the 0.05 s cooldown, so
        // the gun has already dealt with its empty clip on return.
        Datas::PlayerData::SetSniperAmmo(1);
        Datas::PlayerData::SetAssaultAmmo(9);
        GunMecanim& gun = MakeRig(mode, 1, false);
        gun.AmmoPack = 0;
        gun.CooldownTime = 0.05f;
        holder->Shoot();
        tw.Frames(10);
        return gun;
    }

    Managers::LevelManager* manager = nullptr;
    Managers::EnemyManager* enemies = nullptr;
    Controller::Level* level = nullptr;
    std::vector<bool> results;
};

TEST_F(GunEndRulesTest, UnderTheHealthRuleAnEmptyGunGetsTheAssaultRiflesClipWhateverItsMode) {
    GunMecanim& gun = FireTheLastCartridge(WeaponType::SniperRifle);
    EXPECT_EQ(Bullets(), 1);
    EXPECT_EQ(gun.Clip, 9) << "the assault rifle's clip, also for the sniper rifle";
    EXPECT_TRUE(gun.shootClipControl);
    // One and a half seconds is longer than the 1.2 s after which the clip rule ends a level, so a
    // loss wrongly scheduled here would have shown up.
    tw.Frames(90);
    EXPECT_TRUE(results.empty());
}

TEST_F(GunEndRulesTest, UnderTheClipRuleTheLevelIsLostAfterTheLastCartridgeUnlessTheWorkIsDone) {
    BattleLinks::clipRule = [] { return true; };
    // One enemy group still counts as open, which is what makes running dry a defeat; with 0 the
    // next test gets a different ending.
    enemies->currentLevel_enemyCounter = 1;
    GunMecanim& gun = FireTheLastCartridge(WeaponType::SniperRifle);
    EXPECT_EQ(Bullets(), 1) << "the last cartridge still fires";
    EXPECT_FALSE(gun.shootClipControl);
    EXPECT_FALSE(player->isGunControl);
    // Together with the 10 frames inside FireTheLastCartridge this makes 70 frames, or 1.17 s,
    // just short of the 1.2 s delay. The 20 frames after it bring the total to 1.5 s, safely
    // beyond.
    tw.Frames(60);
    EXPECT_TRUE(results.empty()) << "not before 1.2 s";
    tw.Frames(20);
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(GunEndRulesTest, UnderTheClipRuleWithNoGroupAndNoCoverLeftThePlayerFliesOn) {
    BattleLinks::clipRule = [] { return true; };
    enemies->currentLevel_enemyCounter = 0;
    FireTheLastCartridge(WeaponType::SniperRifle);
    // Counted from the shot, 90 frames are 1.5 s, past the 1.2 s delay. The next 70 reach about
    // 2.67 s, past the further second that ends at 2.2 s.
    tw.Frames(80);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(player->isGunControl) << "aiming is given back";
    tw.Frames(70);
    EXPECT_FALSE(player->isGunControl) << "and a second later the helicopter leaves the cover";
    EXPECT_TRUE(results.empty());
}

TEST_F(GunTest, ARetryAfterAPaidContinueStartsWithOneAndAHalfClipsAndMoreHealth) {
    Datas::PlayerData::SetAssaultAmmo(7);
    Datas::PlayerData::SetPlayerHealth(100.0f);
    Kalmora::Core::UIModule::ResetForTests();
    engine::GameObject& screens = tw.Make("Screens");
    auto& defeat = screens.AddComponent<ViewModels::DefeatViewModel>();
    auto& module = screens.AddComponent<Kalmora::Core::UIModule>();
    // The view model has to be in the list before InitializeModule runs, as its model is expected
    // to exist right afterwards.
    module.viewModels.emplace_back(&defeat);
    ASSERT_TRUE(module.InitializeModule());
    ASSERT_NE(defeat.Model(), nullptr);
    GunMecanim& gun = MakeRig(WeaponType::AssaultRifle, 1, true);

    // The first pair of resets runs without the paid continue and fixes the baseline of 7
    // cartridges and 100 health. The second pair differs only in AdSuccess, so the increase comes
    // from that flag; integer division makes 7 / 2 equal 3, and health grows by half.
    gun.GunReset();
    player->PlayerReset();
    EXPECT_EQ(gun.Clip, 7);
    EXPECT_FLOAT_EQ(player->health, 100.0f);

    defeat.Model()->AdSuccess = true;
    gun.GunReset();
    player->PlayerReset();
    EXPECT_EQ(gun.Clip, 10) << "7 + 7 / 2";
    EXPECT_FLOAT_EQ(player->health, 150.0f);
}

TEST_F(GunTest, GrenadeFiresOnReleaseEvenOffTargetButNotOnAButton) {
    Datas::PlayerData::SetGrenadeAmmo(5);
    MakeRig(WeaponType::GrenadeLauncher, 1, true);
    input->PointerDown({400, 300});
    tw.Frames(3);
    EXPECT_EQ(Bullets(), 0) << "holding only arms the shot";
    input->PointerUp({400, 300});
    tw.Frames(1);
    EXPECT_EQ(Bullets(), 1) << "the release fires without a ray hit";
    // Half a second lets the fire interval pass, so the second release is held back by the
    // selected button and not by the gun's own timing.
    tw.Frames(30);

    engine::GameObject& button = tw.Make("Button");
    button.set_layer(Controller::PlayerController::kInterfaceLayer);
    input->PointerDown({400, 300});
    tw.Frames(3);
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    ASSERT_NE(events, nullptr);
    // Selected between the press and the release, so the element is in place when the next frame
    // handles the release.
    events->SetSelectedGameObject(&button);
    input->PointerUp({400, 300});
    tw.Frames(1);
    EXPECT_EQ(Bullets(), 1) << "a release on a selected element fires nothing";
    EXPECT_FALSE(FPSInputController::touchHold) << "and ends the hold";
}

// The world holds no collider to aim at, and with 10 cartridges an empty clip cannot be the reason
// for silence. Unlike the grenade launcher, neither the hold nor its release fires. The current
// weapon is Default while the rig is an assault rifle's, so the input must be resolved through
// that mapping.
TEST_F(GunTest, TheAssaultRifleHeldOffTargetNeverFiresAndDefaultCoversUseIt) {
    Datas::PlayerData::SetAssaultAmmo(10);
    MakeRig(WeaponType::AssaultRifle, 1, true);
    player->currentWeapon = WeaponType::Default;
    EXPECT_EQ(FPSInputController::WeaponInputCheck::GetInput(WeaponType::Default)->weaponTypeName(),
              WeaponType::AssaultRifle);
    input->PointerDown({400, 300});
    tw.Frames(30);
    input->PointerUp({400, 300});
    tw.Frames(1);
    EXPECT_EQ(Bullets(), 0) << "nothing on layer 3 in front of the muzzle";
}

}  // namespace
