// Enemy groups opening one at a time, the clip rule, and spawners filling the live list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "core/startup/GameTypes.h"
#include "engine/data/Content.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Registry.h"

#include "gameplay/enemies/BattleFixture.h"
#include "engine/render/Outline.h"
#include "gameplay/enemies/EnemySpawner.h"
#include "gameplay/tutorial/SniperTutorialBehaviour.h"

namespace {

using Behaviours::WeaponType;
using hf::test::BattleTest;

// Follows enemy groups from opening to the final result, and the spawners that fill them. Level
// builds a controller that registers its groups with the manager; ClearGroup kills one soldier,
// and the manager answers by opening the next group or reporting an outcome, which the tests read
// from the recording fields of the base fixture. The spawner tests load game content, because they
// create enemies from templates, and step frames to watch the count grow. The last test checks
// that a cleared group also completes a waiting tutorial.
class EnemyManagerTest : public BattleTest {
protected:
    // A level of COUNT groups under an enemy controller; the controller opens the first.
    std::vector<engine::GameObject*> Level(int count) {
        std::vector<engine::GameObject*> groups;
        engine::GameObject& holder = tw.Make("Enemies", level);
        // The holder stays inactive while the list is filled. The controller starts on activation,
        // and starting earlier it would find no groups to register or open.
        holder.SetActive(false);
        auto& controller = holder.AddComponent<Controller::EnemyController>();
        for (int i = 0; i < count; ++i) {
            groups.push_back(&tw.Make("Group" + std::to_string(i), &holder));
            controller.enemyPosList.emplace_back(groups.back());
        }
        holder.SetActive(true);
        return groups;
    }
    // Clears the open group: one live enemy that dies.
    void ClearGroup() {
        // The groups are empty objects, so this soldier stands in for their content: once it dies
        // no live enemy is left and the open group counts as cleared.
        auto s = MakeSoldier({0.0f, 0.0f, 0.0f});
        s.damage->ApplyDamage(100, engine::Vector3{}, s.root, 0.0f, 0);
    }
    // Reads each group's own flag, in list order, so a result such as {false, true, false} shows
    // at once which group is open.
    static std::vector<bool> Active(const std::vector<engine::GameObject*>& groups) {
        std::vector<bool> out;
        for (auto* g : groups) out.push_back(g->activeSelf());
        return out;
    }
};

TEST_F(EnemyManagerTest, GroupsOpenInTurnAndTheLastOneWins) {
    auto groups = Level(3);
    EXPECT_EQ(Manager().currentLevel_enemyCounter, 3);
    EXPECT_EQ(Active(groups), (std::vector<bool>{true, false, false}));

    Manager().delayCounter = 2.0f;  // an explosive prop raised it
    ClearGroup();
    EXPECT_EQ(Manager().spawnOpenCounter, 1);
    EXPECT_EQ(Manager().currentLevel_enemyCounter, 2);
    EXPECT_EQ(Active(groups), (std::vector<bool>{false, true, false}));
    ClearGroup();
    EXPECT_EQ(Active(groups), (std::vector<bool>{false, false, true}));
    // Three groups make two hand-overs. The first uses the raised delay of 2 and the second is
    // back at 1, so a raised delay lasts for one hand-over; the last group adds no entry because
    // it ends the level.
    EXPECT_EQ(tpsDelays, (std::vector<float>{2.0f, 1.0f}));
    EXPECT_TRUE(results.empty());

    ClearGroup();
    EXPECT_EQ(Active(groups), (std::vector<bool>{false, false, false}));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].won);
    EXPECT_EQ(results[0].stars, 1);
    EXPECT_EQ(results[0].reason, "enemydead");
    EXPECT_EQ(Manager().currentLevel_enemyCounter, 0);
    EXPECT_TRUE(Manager().enemySpawnPos.empty());
    // One entry for each cleared group, the last included, although it has no group to hand over
    // to.
    EXPECT_EQ(coversTaken.size(), 3u);
}

// Clearing the second of three groups in clip mode.
TEST_F(EnemyManagerTest, ClipRuleLosesWithAnAlmostEmptyClipAndCoversAhead) {
    // The three inputs go into clipRule, coversAhead and clip before the second group is cleared;
    // lost is the expected outcome.
    struct Case {
        bool rule;
        int ahead;
        int shots;
        bool lost;
    };
    // The level is lost when the rule is on, a cover lies ahead and the clip holds 1 or 0. The
    // last three rows each change one value of the first row (2 shots, no cover, rule off), and
    // that alone is enough to avoid the loss.
    const Case cases[] = {
        {true, 1, 1, true},
        {true, 1, 0, true},
        {true, 1, 2, false},
        {true, 0, 1, false},
        {false, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rule) + " " + std::to_string(c.ahead) + " " + std::to_string(c.shots));
        // One fixture serves all the rows, so the records of the previous row have to go before
        // the sizes are checked.
        results.clear();
        tpsDelays.clear();
        Level(3);
        ClearGroup();
        // Set after the first group is cleared, so that hand-over is not judged by the rule and
        // leaves one delay in the record in every row.
        clipRule = c.rule;
        coversAhead = c.ahead;
        clip = c.shots;
        ClearGroup();
        if (c.lost) {
            ASSERT_EQ(results.size(), 1u);
            EXPECT_FALSE(results[0].won);
            EXPECT_EQ(results[0].reason, "GunClip/GunMecanim");
            // The one delay comes from the first group: a loss stops the second hand-over. Without
            // a loss the record holds two.
            EXPECT_EQ(tpsDelays.size(), 1u);
        } else {
            EXPECT_TRUE(results.empty());
            EXPECT_EQ(tpsDelays.size(), 2u);
        }
        // Switched off again so that the next row can clear its first group unjudged.
        clipRule = false;
    }
}

TEST_F(EnemyManagerTest, ClipRuleAtTheLastKillIsReportedBeforeTheWin) {
    Level(1);
    clipRule = true;
    coversAhead = 1;
    clip = 1;
    ClearGroup();
    // At the last kill the loss does not hold back the win, so a listener gets both results, the
    // loss first.
    ASSERT_EQ(results.size(), 2u);
    EXPECT_FALSE(results[0].won);
    EXPECT_TRUE(results[1].won);
}

TEST_F(EnemyManagerTest, LevelsWithoutGroupsAndLateReportsDoNotCrashOrGoBelowZero) {
    Level(0);
    // With no groups both calls find nothing to open or count, and the index and the counter must
    // stay at 0.
    Manager().EnemyCreate();
    Manager().EnemyDead();
    EXPECT_EQ(Manager().spawnOpenCounter, 0);
    EXPECT_EQ(Manager().currentLevel_enemyCounter, 0);
    Manager().Reset();
    // A kill reported after the reset must leave the counter at 0 and not take it to -1.
    Manager().EnemyDead();
    EXPECT_EQ(Manager().currentLevel_enemyCounter, 0);
}

TEST_F(EnemyManagerTest, OutlineColourFollowsTheWeapon) {
    auto s = MakeSoldier({0.0f, 0.0f, 0.0f});
    auto& outline = s.root->AddComponent<engine::Outline>();
    // Starts disabled, so the first check in the loop proves that the call switched the outline
    // on.
    outline.set_enabled(false);
    for (auto [m, white] : {std::pair{WeaponType::AssaultRifle, true}, std::pair{WeaponType::MachineGun, true},
                            std::pair{WeaponType::SniperRifle, false}, std::pair{WeaponType::CockpitRocket, false}}) {
        mode = m;
        Manager().EnemyOutlineState(true);
        EXPECT_TRUE(outline.enabled());
        // The green channel is enough to tell the two colours apart: 1 for white, 0 for the colour
        // used with the sniper rifle and the cockpit rocket.
        EXPECT_FLOAT_EQ(outline.color().g, white ? 1.0f : 0.0f);
    }
    Manager().EnemyOutlineState(false);
    EXPECT_FALSE(outline.enabled());
}

class EnemySpawnerTest : public BattleTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(UseGameContent());
    }
    void TearDown() override { RestoreContent(); }

    // The scale is set on the spawner's own transform because it doubles as the size of the area
    // in which enemies are placed.
    EnemySpawner& Spawner(const engine::Vector3& scale, std::vector<std::string> templates) {
        engine::GameObject& go = tw.Make("Spawner");
        go.transform().set_localScale(scale);
        auto& spawner = go.AddComponent<EnemySpawner>();
        for (auto& t : templates) spawner.Objectman.emplace_back(t);
        return spawner;
    }
    // Has no collider, so the spawner must notice the player by where it stands and not by a
    // trigger contact.
    engine::GameObject& Player(const engine::Vector3& at) {
        engine::GameObject& p = tw.Make("Helicopter");
        p.set_tag("Player");
        p.transform().set_position(at);
        return p;
    }
};

TEST_F(EnemySpawnerTest, FillsTheLiveListOneEnemyAFrameOnceThePlayerIsNear) {
    auto& spawner = Spawner({6.0f, 1.0f, 6.0f}, {"Prefabs/Enemies/RifleSoldier"});
    // At 50 units the player is too far away and nothing spawns; moved to 5 units it sets the
    // spawner off.
    engine::GameObject& player = Player({0.0f, 0.0f, 50.0f});
    tw.Frames(3);
    EXPECT_EQ(spawner.ObjectsNumber, 0);
    player.transform().set_position({0.0f, 0.0f, 5.0f});
    tw.Frames(4);
    EXPECT_EQ(spawner.ObjectsNumber, 4);
    // Twenty more frames would allow 24 enemies at one a frame, so stopping at 10 shows the limit
    // at work.
    tw.Frames(20);
    EXPECT_EQ(spawner.ObjectsNumber, 10);
    EXPECT_EQ(spawner.spawnList.size(), 10u);
    EXPECT_EQ(Manager().enemyList.size(), 10u);
    for (const auto& enemy : spawner.spawnList) {
        ASSERT_TRUE(enemy);
        const engine::Vector3 at = enemy->transform().position();
        EXPECT_GE(at.x, -3.0f);  // scale 6 over the divisor 2: whole offsets from -3 to 2
        EXPECT_LE(at.x, 2.0f);
        // The cast drops the fraction, so the two sides agree only for whole numbers: -3 passes,
        // while 1.5 would be compared with 1.
        EXPECT_FLOAT_EQ(at.x, static_cast<float>(static_cast<int>(at.x)));
        // Local and world scale are both checked: an enemy with local scale 1 under a box of scale
        // 6 would have a world scale of 6.
        EXPECT_FLOAT_EQ(enemy->transform().localScale().x, 1.0f);
        EXPECT_NEAR(enemy->transform().lossyScale().x, 1.0f, 1e-4f);  // the template.s size under the box
    }
}

TEST_F(EnemySpawnerTest, MissingTemplateStopsTheSpawner) {
    auto& spawner = Spawner({6.0f, 1.0f, 6.0f}, {""});
    // Turned off so that the absence of a player is not what keeps the count at zero.
    spawner.PlayerEnter = false;
    tw.Frames(5);
    EXPECT_EQ(spawner.ObjectsNumber, 0);
}

TEST_F(EnemySpawnerTest, GroundBelowAPointOrThePointItself) {
    auto& spawner = Spawner({1.0f, 1.0f, 1.0f}, {});
    engine::GameObject& ground = tw.Make("Ground");
    // A box one unit high centred at -0.5 has its top at 0, the height expected below.
    ground.transform().set_position({0.0f, -0.5f, 0.0f});
    ground.AddComponent<engine::BoxCollider>().set_size({20.0f, 1.0f, 20.0f});
    tw.Frames(1);
    EXPECT_NEAR(spawner.DetectGround({2.0f, 10.0f, 3.0f}).y, 0.0f, 1e-3f);
    // The ground reaches 10 units to each side, so nothing lies under x 50 and the point must come
    // back unchanged.
    const engine::Vector3 off{50.0f, 10.0f, 0.0f};
    EXPECT_EQ(spawner.DetectGround(off), off);
}

}  // namespace

namespace {

class SpawnerTemplateTest : public EnemySpawnerTest {};

// With two templates the first enemy is of the first one and every later enemy of the second.
TEST_F(SpawnerTemplateTest, TwoTemplatesGiveTheFirstThenTheSecond) {
    engine::GameObject* go = engine::Instantiate(engine::TemplateRef("Prefabs/Enemies/Spawners/RocketTeam"));
    ASSERT_NE(go, nullptr);
    auto* spawner = go->GetComponent<EnemySpawner>();
    // Set before the first frame, so the limit is in place before any enemy spawns; six frames
    // then leave two to spare.
    spawner->MaxObject = 4;
    tw.Frames(6);
    ASSERT_EQ(spawner->spawnList.size(), 4u);
    std::vector<EnemyType> kinds;
    for (const auto& enemy : spawner->spawnList) kinds.push_back(enemy->GetComponent<EnemyAdvanced>()->enemyType);
    EXPECT_EQ(kinds, (std::vector<EnemyType>{EnemyType::RocketEnemy, EnemyType::RifleEnemy, EnemyType::RifleEnemy,
                                             EnemyType::RifleEnemy}));
}

}  // namespace

namespace {

class TutorialHandOverTest : public EnemyManagerTest {};

TEST_F(TutorialHandOverTest, ClearingAGroupCompletesTheCoversTutorial) {
    // Two groups make the first clearing a hand-over and not the end of the level.
    Level(2);
    engine::GameObject& overlay = tw.Make("Overlay");
    // The overlay is inactive, so the test sets the static reference itself and does not depend on
    // start-up code to do it.
    overlay.SetActive(false);
    auto& tutorial = overlay.AddComponent<Behaviours::Tutorial::SniperTutorialBehaviour>();
    Behaviours::Tutorial::SniperTutorialBehaviour::sniperTutorial = &tutorial;
    ClearGroup();
    EXPECT_TRUE(tutorial.tutorialCompleted);
    // The reference is static and would outlive this world, so it is cleared for the tests that
    // follow.
    Behaviours::Tutorial::SniperTutorialBehaviour::sniperTutorial.reset();
}

}  // namespace
