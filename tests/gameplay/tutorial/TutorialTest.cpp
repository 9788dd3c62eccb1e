// The aiming lesson on a tutorial level: the manager shows the level's overlay at a cover, the
// hints follow the finger and the crosshair, the health warning shows in first person only, and
// the overlay goes once its lesson is over.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "common/WorldFixture.h"
#include "core/data/PlayerData.h"
#include "core/flow/UIManager.h"
#include "core/startup/GameTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Content.h"
#include "engine/data/Registry.h"
#include "engine/input/WorldInput.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/tutorial/SniperTutorialBehaviour.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "gameplay/weapons/FPSController.h"

using Behaviours::Tutorial::SniperTutorialBehaviour;
using Behaviours::WeaponType;

namespace {

// Builds the least a lesson needs: a player in first person, an aiming rig, an in-game panel to
// hold the overlay, and a manager with one tutorial. Tests then place enemies, feed the finger
// through the input system and step frames.
class TutorialTest : public hf::test::WorldTest {
protected:
    void SetUp() override {
        // The game's component types are registered before the overlay prefab that uses them is
        // created.
        Managers::RegisterGameTypes(engine::Registry::Instance());
        const char* source = std::getenv("HF_SOURCE_DIR");
        // Building a std::string from a null pointer is undefined, so SetUp stops here when the
        // variable is missing.
        ASSERT_NE(source, nullptr) << "CTest sets HF_SOURCE_DIR";
        previousRoot_ = engine::Content::Root();
        engine::Content::SetRoot(std::string(source) + "/content");
        // Preferences go to a store in memory, so a test leaves no saved data behind.
        store_ = engine::PreferencesStore::OpenInMemory();
        engine::PlayerPrefs::Use(store_.get());
        Managers::TutorialManager::ResetForTests();
        Managers::UIManager::ResetForTests();
        input = &engine::AttachInput(world);

        engine::GameObject& heli = tw.Make("Helicopter");
        heli.set_tag("Player");
        player = &heli.AddComponent<Controller::PlayerController>();
        player->health = 500.0f;
        player->tpsCharacter = &tw.Make("Model", &heli);
        // An inactive third-person model is how the player counts as being in first person; the
        // health test switches it on to leave that view.
        player->tpsCharacter->SetActive(false);  // in first person
        engine::GameObject& rig = tw.Make("SniperRig");
        aim = &tw.Make("Aim", &rig);
        // The aim point sits at height 1 and, unturned, looks along +z, where the enemies are
        // placed.
        aim->transform().set_position({0.0f, 1.0f, 0.0f});
        rig.AddComponent<FPSController>().FPSmain = aim;
        player->fpsModGameObject = &rig;

        engine::GameObject& ui = tw.Make("UI");
        panel = &tw.Make("InGamePanel", &ui);
        auto& rect = panel->AddComponent<engine::ui::RectTransform>();
        auto& uiManager = ui.AddComponent<Managers::UIManager>();
        uiManager.InGamePanel = &rect;
        manager = &tw.Make("Tutorials").AddComponent<Managers::TutorialManager>();
        // Level 0 is the one with a lesson; any other level number finds no entry.
        manager->tutorials = {{0, engine::TemplateRef("Prefabs/Tutorial/SniperTutorial")}};
        tw.Frames(1);
    }
    void TearDown() override {
        SniperTutorialBehaviour::sniperTutorial.reset();
        Controller::PlayerController::player.reset();
        Managers::TutorialManager::ResetForTests();
        Managers::UIManager::ResetForTests();
        // Detached here, before the fixture's members are destroyed and the store with them.
        engine::PlayerPrefs::Use(nullptr);
        engine::Content::SetRoot(previousRoot_);
    }

    // Plays the arrival at a cover and returns the overlay it made. The check is an EXPECT because
    // a fatal assertion cannot be used in a function that returns a value.
    SniperTutorialBehaviour& Arrive() {
        manager->OnLevelLoadedTutorial();
        EXPECT_TRUE(SniperTutorialBehaviour::sniperTutorial);
        return *SniperTutorialBehaviour::sniperTutorial;
    }
    engine::GameObject& Enemy(float x) {
        engine::GameObject& enemy = tw.Make("Soldier");
        enemy.set_tag("Human");
        enemy.transform().set_position({x, 1.0f, 20.0f});
        // The box is 1 wide, so an enemy at x = 5 spans 4.5 to 5.5 and misses the aim line at x =
        // 0, while one at x = 0 spans -0.5 to 0.5 and is hit.
        enemy.AddComponent<engine::BoxCollider>().set_size({1.0f, 2.0f, 1.0f});
        return enemy;
    }
    // Which hints show: hold, look around, release.
    static std::string Hints(SniperTutorialBehaviour& t) {
        // One character per hint, with a dash for a hidden one: "-L-" means that only look around
        // shows. Comparing the whole string also catches a hint that should have gone away.
        std::string s;
        s += t.holdAnimation->activeSelf() ? "H" : "-";
        s += t.lookAroundAnimation->activeSelf() ? "L" : "-";
        s += t.releaseAnimation->activeSelf() ? "R" : "-";
        return s;
    }

    engine::InputSystem* input = nullptr;
    Controller::PlayerController* player = nullptr;
    engine::GameObject* aim = nullptr;
    engine::GameObject* panel = nullptr;
    Managers::TutorialManager* manager = nullptr;

private:
    // The content root is global, so the old one is kept for TearDown to put back.
    std::string previousRoot_;
    std::unique_ptr<engine::PreferencesStore> store_;
};

TEST_F(TutorialTest, ArrivalShowsTheLevelsOverlayOnceAndOtherLevelsShowNothing) {
    // Level 3 has no tutorial entry, so arriving there must create no overlay.
    Datas::PlayerData::SetLastPlayedLevel(3);
    manager->OnLevelLoadedTutorial();
    EXPECT_FALSE(SniperTutorialBehaviour::sniperTutorial);

    Datas::PlayerData::SetLastPlayedLevel(0);
    SniperTutorialBehaviour& first = Arrive();
    EXPECT_EQ(first.transform().parent(), &panel->transform());
    EXPECT_EQ(first.playerController.get(), player);
    // The overlay takes the transform of the rig's FPSmain object, not of the rig itself.
    EXPECT_EQ(first.fpsModeObj.get(), &aim->transform());
    // Hints wait for the start action; arriving alone shows none.
    EXPECT_EQ(Hints(first), "---");
    EXPECT_FALSE(first.tapAnimation->activeSelf());

    // A second arrival before the first lesson ended replaces the overlay instead of stacking it.
    engine::Ref<SniperTutorialBehaviour> old(&first);
    SniperTutorialBehaviour& second = Arrive();
    // The replaced overlay is gone after this frame.
    tw.Frames(1);
    EXPECT_FALSE(old);
    EXPECT_TRUE(SniperTutorialBehaviour::sniperTutorial);
    EXPECT_EQ(panel->transform().childCount(), 1);
    // The old overlay's destruction must not clear the static reference, which by now belongs to
    // the new one.
    EXPECT_EQ(SniperTutorialBehaviour::sniperTutorial.get(), &second);
}

TEST_F(TutorialTest, HintsFollowTheFingerAndTheCrosshair) {
    struct Case {
        WeaponType weapon;
        const char* onEnemy;
    };
    // With an enemy under the crosshair the sniper rifle asks for a release, while the assault
    // rifle keeps the look-around hint.
    for (const Case c : {Case{WeaponType::SniperRifle, "--R"}, Case{WeaponType::AssaultRifle, "-L-"}}) {
        // Chosen before the overlay arrives, so the whole lesson runs with this weapon.
        player->currentWeapon = c.weapon;
        SniperTutorialBehaviour& t = Arrive();
        Enemy(5.0f);  // off the crosshair
        t.OnStartAction.Invoke();
        EXPECT_EQ(Hints(t), "H--");
        t.OnStartAction.Invoke();  // the start step runs once
        // The finger goes down and later up at the same point, so no drag moves the aim.
        input->PointerDown({960.0f, 540.0f});
        tw.Frames(1);
        EXPECT_EQ(Hints(t), "-L-");

        engine::GameObject& target = Enemy(0.0f);
        // The crosshair is looked at during a frame, so the new enemy changes the hint only after
        // this one.
        tw.Frames(1);
        EXPECT_EQ(Hints(t), c.onEnemy) << static_cast<int>(c.weapon);

        engine::Destroy(target);
        input->PointerUp({960.0f, 540.0f});
        tw.Frames(1);
        EXPECT_EQ(Hints(t), "-L-") << "released: look around again";

        t.tutorialCompleted = true;
        // The overlay needs frames to see the flag and remove itself. The reference must be empty
        // before the next pass makes its own overlay.
        tw.Frames(2);
        EXPECT_FALSE(SniperTutorialBehaviour::sniperTutorial);
    }
}

TEST_F(TutorialTest, ReleaseAfterTheLessonEndedOnlyRemovesTheOverlay) {
    SniperTutorialBehaviour& t = Arrive();
    // Shows later whether the overlay was destroyed, when t itself may no longer be used.
    engine::Ref<SniperTutorialBehaviour> overlay(&t);
    t.OnStartAction.Invoke();
    input->PointerDown({960.0f, 540.0f});
    tw.Frames(1);
    int clicks = 0;
    // Counts the click action from here on, so any call made by the release below is seen.
    t.OnClickAction.Add(engine::Delegate<>(this, [&clicks] { ++clicks; }));
    // The flag and the release fall in the same frame, so the overlay must test for the end of the
    // lesson before it handles the release.
    t.tutorialCompleted = true;  // the group's last enemy died while the finger was down
    input->PointerUp({960.0f, 540.0f});
    tw.Frames(1);
    EXPECT_EQ(clicks, 0) << "no look-around hint returns after the lesson";
    EXPECT_FALSE(overlay);
}

TEST_F(TutorialTest, HealthWarningShowsInFirstPersonAtLowHealthOnly) {
    SniperTutorialBehaviour& t = Arrive();
    // 140 and 141 stand on either side of the limit, so 140 still warns. The last case has far
    // lower health but is in third person, where the warning stays hidden.
    const struct {
        float health;
        bool thirdPerson;
        bool shown;
    } cases[] = {{140.0f, false, true}, {141.0f, false, false}, {10.0f, true, false}};
    for (const auto& c : cases) {
        player->health = c.health;
        player->tpsCharacter->SetActive(c.thirdPerson);
        // The warning is updated once a frame, so each case needs one after its values are set.
        tw.Frames(1);
        EXPECT_EQ(t.healthInfo->activeSelf(), c.shown) << c.health << (c.thirdPerson ? " third person" : " first person");
    }
}

}  // namespace
