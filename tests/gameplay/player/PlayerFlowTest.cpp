/*
 * Checks what the player does between covers: flying on once a group is cleared, losing or winning
 * when the aiming view closes, opening that view by a tap, and hiding the skip button near a
 * waypoint. The first test calls the rule function alone; the others start with the helicopter
 * standing at the first cover of a two-cover level. They set health and the enemy counter by hand,
 * start OpenTps and run enough frames for it to finish. A counter of 1 stands for a group still to
 * come, 0 for none.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/flow/UIManager.h"
#include "engine/input/WorldInput.h"
#include "engine/ui/Selectable.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/levels/CoverBehaviour.h"
#include "gameplay/levels/LevelFixture.h"
#include "gameplay/levels/LevelFinishedArgs.h"
#include "gameplay/levels/WayPointController.h"

namespace {

using Controller::PlayerController;

// With groups left, every rule that is switched on has to hold: health above 0 and a clip that is
// not empty. So health 10 with clip 0 loses when both rules are on, and clip 0 does no harm when
// the health rule is on alone. With no groups left the result is a win even at health -1 and clip
// 0.
TEST(EndOfPath, TheRulesDecideTheResultOnlyWhenGroupsAreLeft) {
    const struct {
        bool health, clip, groupsLeft;
        float hp;
        int clipLeft;
        // Empty when neither rule is on, which leaves the result undecided.
        std::optional<bool> result;
    } cases[] = {
        {true, true, true, 10.0f, 5, true},    {true, true, true, -1.0f, 5, false},
        {true, true, true, 10.0f, 0, false},   {true, true, false, -1.0f, 0, true},
        {true, false, true, 0.0f, 0, false},   {true, false, true, 1.0f, 0, true},
        {false, true, true, -5.0f, 1, true},   {false, true, true, 5.0f, 0, false},
        {false, false, true, -5.0f, 0, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayerController::EndOfPathResult(c.health, c.clip, c.groupsLeft, c.hp, c.clipLeft), c.result)
            << "health rule " << c.health << ", clip rule " << c.clip << ", groups left " << c.groupsLeft << ", hp "
            << c.hp << ", clip " << c.clipLeft;
}

class PlayerFlowTest : public hf::test::levels::LevelWorld {
protected:
    // The base set-up comes first because it creates the content folder that WriteLevel writes
    // into. The enemy manager is reset before a new one is made, and all three objects exist
    // before the level loads.
    void SetUp() override {
        LevelWorld::SetUp();
        Managers::EnemyManager::ResetForTests();
        WriteLevel("Canyon", {"Covers/SniperCover", "Covers/AssaultCover"});
        player = &MakePlayer();
        manager = &MakeManager({"Canyon"});
        enemies = &tw.Make("Enemies").AddComponent<Managers::EnemyManager>();
        manager->LoadLevel();
        tw.Frames(10);  // at the first cover
        // Added after the load and the arrival, so the tests see the results that they cause
        // themselves.
        Managers::LevelManager::LevelCompleted.Add(engine::Delegate<Models::LevelFinishedArgs>(
            this, [this](Models::LevelFinishedArgs a) { results.push_back(a.success); }));
    }
    // The handler writes into this fixture through a static event, so it comes off first, before
    // the base class takes the rest down.
    void TearDown() override {
        Managers::LevelManager::LevelCompleted.Remove(
            engine::Delegate<Models::LevelFinishedArgs>(this, [](Models::LevelFinishedArgs) {}));
        LevelWorld::TearDown();
    }

    PlayerController* player = nullptr;
    Managers::LevelManager* manager = nullptr;
    Managers::EnemyManager* enemies = nullptr;
    std::vector<bool> results;
};

TEST_F(PlayerFlowTest, AClearedGroupSendsTheHelicopterOnEvenAtHealthZero) {
    ASSERT_FALSE(mover->isMoving());
    player->health = 0.0f;
    enemies->currentLevel_enemyCounter = 1;
    player->StartCoroutine(player->OpenTps(1.0f));
    // About 1.17 s, just past the 1.0 given to OpenTps. At 30 m/s the remaining 10 frames cover
    // some 5 m of a 30 m leg, so the helicopter is still under way and has no gun control.
    tw.Frames(70);
    EXPECT_TRUE(mover->isMoving() || mover->isPaused()) << "health exactly 0 still flies on";
    EXPECT_FALSE(player->isGunControl);
    EXPECT_FALSE(manager->CurrentLevel->playerWaypoint->coverIniList[1]->currentCoverEvent.empty())
        << "the next cover waits for the arrival handler";
    EXPECT_TRUE(results.empty());
}

TEST_F(PlayerFlowTest, ShotDownWithGroupsLeftLosesAndDoesNotFlyAway) {
    player->health = -1.0f;
    enemies->currentLevel_enemyCounter = 1;
    // MakePlayer builds no third-person model, so a plain child object takes that place. It starts
    // at z = 0, and a fly-away would show as a change there.
    engine::GameObject& model = tw.Make("Model", &player->gameObject());
    player->tpsCharacter = &model;
    player->StartCoroutine(player->OpenTps(0.5f));
    tw.Frames(40);
    EXPECT_EQ(results, std::vector<bool>{false});
    tw.Frames(30);
    EXPECT_FLOAT_EQ(model.transform().localPosition().z, 0.0f) << "a lost level leaves the fly-away to no one";
}

TEST_F(PlayerFlowTest, TheLastGroupsVictoryStandsAndTheHelicopterFliesOff) {
    // The win is asked for before the return begins, as when the last enemy falls; the end of
    // OpenTps then finds no groups left and must not raise a second result.
    manager->CurrentLevel->LevelCompleteState(true, 1.0f, "enemydead");
    enemies->currentLevel_enemyCounter = 0;
    player->health = 50.0f;
    engine::GameObject& model = tw.Make("Model", &player->gameObject());
    player->tpsCharacter = &model;
    player->StartCoroutine(player->OpenTps(0.5f));
    tw.Frames(60);
    EXPECT_EQ(results, std::vector<bool>{true}) << "the later end of the return raises nothing more";
    EXPECT_GT(model.transform().localPosition().z, 1.0f);
    engine::Time::set_timeScale(0.0f);
    // Two frames at time scale 0 come before the position is read, so a step already begun does
    // not count as movement.
    tw.Frames(2);
    const float stopped = model.transform().localPosition().z;
    tw.Frames(10);
    EXPECT_FLOAT_EQ(model.transform().localPosition().z, stopped) << "until the victory popup stops time";
    // The time scale is static and would carry over into later tests, so it is put back.
    engine::Time::set_timeScale(1.0f);
}

TEST_F(PlayerFlowTest, ADoubleTapAtACoverOpensTheAimingViewOnceAndATapWithoutEnemiesNever) {
    engine::InputSystem& input = engine::AttachInput(tw.world);
    engine::GameObject& rig = tw.Make("Rig");
    // Starts inactive, so that being active at the end shows that the aiming view was opened.
    rig.SetActive(false);
    player->fpsModGameObject = &rig;
    int opened = 0;
    player->_carDriveEvent.Add(engine::Delegate<bool>(this, [&opened](bool) { ++opened; }));
    ASSERT_TRUE(player->isGunControl);

    input.PointerDown({900, 500});
    // The press and the release are kept frames apart, so that both are seen by the per-frame
    // input.
    tw.Frames(2);
    input.PointerUp({900, 500});
    tw.Frames(2);
    EXPECT_EQ(opened, 0) << "no live enemy: the tap does nothing";

    engine::GameObject& enemy = tw.Make("Enemy");
    enemies->enemyList.emplace_back(&enemy);
    // The second press comes 7 frames after the first, about 0.12 s, while the view may still be
    // opening; it must not start a second opening.
    for (int tap = 0; tap < 2; ++tap) {
        input.PointerDown({900, 500});
        tw.Frames(2);
        input.PointerUp({900, 500});
        tw.Frames(5);
    }
    tw.Frames(90);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(rig.activeSelf());
}

TEST_F(PlayerFlowTest, TheSkipButtonGoesAwayWithinAFifthOfASecondOfTheNextWaypoint) {
    Managers::UIManager::ResetForTests();
    engine::GameObject& screens = tw.Make("Screens");
    engine::GameObject& skip = tw.Make("Skip", &screens);
    auto& ui = screens.AddComponent<Managers::UIManager>();
    ui.skipButton = &skip.AddComponent<engine::ui::Button>();

    // The legs of the test level are 30 m: longer than the 20 m below which the button never shows.
    enemies->currentLevel_enemyCounter = 1;
    player->StartCoroutine(player->OpenTps(0.2f));
    // 14 frames, 0.23 s, outlast the 0.2 given to OpenTps. The helicopter has barely left, so the
    // button is switched on well before the 20 m mark, which lies 10 m into the leg.
    tw.Frames(14);
    skip.SetActive(true);  // as when a rewarded video is ready
    const engine::Transform* next = mover->nextWaypoint();
    ASSERT_NE(next, nullptr);
    int closeFrames = 0;
    // Ends as soon as the button is hidden; the 3 s cap keeps a button that never hides from
    // hanging the test.
    for (int frame = 0; frame < 180 && skip.activeSelf(); ++frame) {
        tw.Frames(1);
        const float d = engine::Vector3::Distance(player->transform().position(), next->position());
        // Counts the frames in which the button is still shown inside the 20 m.
        if (d <= PlayerController::kSkipLeg && skip.activeSelf()) ++closeFrames;
    }
    EXPECT_FALSE(skip.activeSelf()) << "hidden near the waypoint ahead";
    // 0.2 s is 12 frames, and one more is allowed for where the check falls.
    EXPECT_LE(closeFrames, 13) << "within 0.2 s of coming within 20 m";
}

}  // namespace
