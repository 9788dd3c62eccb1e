/*
 * Runs the level manager against small levels that the fixture writes as JSON, from picking a
 * level name by index to the result raised at the end. The tests on LevelWorld make the player
 * first, then the manager, and call LoadLevel last; the covers, counts and timer are then read
 * from CurrentLevel and the mover. Time passes only through tw.Frames, at 60 frames a second, so a
 * limit of 0.5 s is over after about 30 frames. Level results arrive through the static
 * LevelCompleted event, which Results records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "gameplay/levels/CoverBehaviour.h"
#include "gameplay/levels/EndOfLine.h"
#include "gameplay/levels/LevelFinishedArgs.h"
#include "gameplay/levels/WayPointController.h"
#include "gameplay/levels/LevelFixture.h"

namespace {

using hf::test::levels::LevelWorld;
using Behaviours::WeaponType;

// Every LevelCompleted raised while it lives.
class Results {
public:
    // The event is static and the lambda writes into this object, so the subscription must not
    // outlive it; the destructor takes it off again.
    Results() {
        Managers::LevelManager::LevelCompleted.Add(
            engine::Delegate<Models::LevelFinishedArgs>(this, [this](Models::LevelFinishedArgs a) { got.push_back(a.success); }));
    }
    // The delegate passed here holds a different, empty lambda, so the match with the one added
    // rests on the owner pointer. Both calls have to pass the same `this`.
    ~Results() {
        Managers::LevelManager::LevelCompleted.Remove(
            engine::Delegate<Models::LevelFinishedArgs>(this, [](Models::LevelFinishedArgs) {}));
    }
    // Holds one entry per raise, in order. Comparing it with a one-element vector therefore checks
    // the result and also that it came once.
    std::vector<bool> got;
};

// The index runs through the ordered list first and then wraps round the looped one: with 40 and
// 10 names, index 55 gives (55 - 40) % 10 = 5, so "Looped5". The other cases sit on the edges, 39
// to 40 where the lists change and 49 to 50 where the looped one starts over.
TEST(LevelChoice, OrderedLevelsOnceThenTheLoopedOnesForEver) {
    Managers::LevelManager manager;
    for (int i = 0; i < 40; ++i) manager.levelNameList.push_back("Ordered" + std::to_string(i));
    for (int i = 0; i < 10; ++i) manager.loopedLevelNameList.push_back("Looped" + std::to_string(i));
    const struct {
        int index;
        const char* name;
    } cases[] = {{0, "Ordered0"}, {39, "Ordered39"}, {40, "Looped0"}, {49, "Looped9"}, {50, "Looped0"}, {55, "Looped5"}};
    for (const auto& c : cases) EXPECT_EQ(manager.LevelNameFor(c.index), c.name) << "index " << c.index;

    // With one list left the index wraps round that list: 41 % 40 = 1.
    manager.loopedLevelNameList.clear();
    EXPECT_EQ(manager.LevelNameFor(41), "Ordered1") << "without looped levels the ordered ones repeat";
    // With both lists empty there is no size to wrap by, so the expected answer is an empty name.
    manager.levelNameList.clear();
    EXPECT_EQ(manager.LevelNameFor(3), "");
}

class LevelManagerTest : public LevelWorld {};

TEST_F(LevelManagerTest, LoadBuildsOneCoverPerWaypointAndCountsThemByMode) {
    WriteLevel("Canyon", {"Covers/SniperCover", "Covers/SniperCover", "Covers/AssaultCover", "Covers/SniperCover"}, 45.0f);
    MakePlayer();
    Managers::LevelManager& manager = MakeManager({"Canyon"});
    // Set before the load, because the timer is read straight after it with no frame in between:
    // 45 + 15 = 60.
    Datas::PlayerData::SetPlayerTime(15.0f);
    int loaded = 0;
    Managers::LevelManager::LevelLoaded.Add(engine::Delegate<>(this, [&loaded] { ++loaded; }));

    manager.LoadLevel();
    // The handler writes to a local by reference, so it is taken off as soon as the load is over.
    // The owner pointer identifies it, as in Results.
    Managers::LevelManager::LevelLoaded.Remove(engine::Delegate<>(this, [] {}));

    Behaviours::LevelBehaviour* level = manager.CurrentLevel.get();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(loaded, 1);
    EXPECT_FLOAT_EQ(manager.Timer, 60.0f) << "the level's time plus the armour's extra seconds";
    const auto& covers = level->playerWaypoint->coverIniList;
    // Four listed covers plus the dummy on the last waypoint. This is an ASSERT because the loop
    // below indexes the five-entry modes array by cover.
    ASSERT_EQ(covers.size(), 5u);
    const WeaponType modes[] = {WeaponType::SniperRifle, WeaponType::SniperRifle, WeaponType::AssaultRifle,
                                WeaponType::SniperRifle, WeaponType::Default};
    for (std::size_t i = 0; i < covers.size(); ++i) {
        EXPECT_EQ(covers[i]->weaponType, modes[i]) << "cover " << i;
        EXPECT_EQ(&covers[i]->transform().parent()->transform(),
                  level->playerWaypoint->waypointList[i].get())
            << "cover " << i << " sits under its waypoint";
        // The 2 is the z of the coverOffset in WriteCover, measured from the waypoint and not from
        // the world origin.
        EXPECT_FLOAT_EQ(covers[i]->transform().localPosition().z, 2.0f);
    }
    EXPECT_EQ(level->sniperCoverCount, 3);
    EXPECT_EQ(level->assaultCoverCount, 1);
    EXPECT_EQ(level->grenadeCoverCount, 0) << "the dummy cover of no mode is not counted";
    ASSERT_GE(mover->events.size(), 5u);
    EXPECT_EQ(mover->waypointCount(), 5);
    EXPECT_FALSE(covers[0]->currentCoverEvent.empty()) << "the first cover waits for the arrival handler";
    EXPECT_TRUE(covers[1]->currentCoverEvent.empty());
}

TEST_F(LevelManagerTest, ADummyCoverWithAModeCountsAndAShortCoverListFallsBackToTheDummy) {
    WriteCover("Covers/GrenadeDummy", "GrenadeLauncher");
    WriteLevel("Short", {"Covers/SniperCover", "Covers/SniperCover"}, 30.0f, "Covers/GrenadeDummy");
    MakePlayer();
    Managers::LevelManager& manager = MakeManager({"Short"});
    manager.LoadLevel();
    // The three waypoints hold two sniper covers and the dummy. The dummy is counted here because
    // its template has a mode, unlike the Default one in the test above.
    EXPECT_EQ(manager.CurrentLevel->grenadeCoverCount, 1);
    EXPECT_EQ(manager.CurrentLevel->sniperCoverCount, 2);

    // The path has three waypoints; a list of one cover template leaves the second uncovered.
    auto* waypoints = manager.CurrentLevel->playerWaypoint.get();
    // Both lists are emptied so that the second run of ManageWaypoint starts from nothing; covers
    // left from the load would distort the size checked below.
    waypoints->coverIniList.clear();
    waypoints->coverTempList.clear();
    // Waypoint 0 keeps its sniper template, waypoint 1 has none and takes the dummy with an error,
    // and waypoint 2 is the last and takes the dummy anyway.
    waypoints->CoverPrefabList.resize(1);
    engine::log::Capture log;
    waypoints->ManageWaypoint();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no cover template for waypoint 1"));
    ASSERT_EQ(waypoints->coverIniList.size(), 3u) << "every waypoint keeps a cover and its arrival event";
    EXPECT_EQ(waypoints->coverIniList[1]->weaponType, WeaponType::GrenadeLauncher);
}

TEST_F(LevelManagerTest, TimeOutEndsTheLevelOnceThoughItIsReportedEveryFrame) {
    WriteLevel("Quick", {"Covers/SniperCover"}, 0.5f);
    MakePlayer();
    Managers::LevelManager& manager = MakeManager({"Quick"});
    Results results;
    manager.LoadLevel();
    // About 2 s for a 0.5 s level, so the timer stays at or below zero for many frames. A second
    // report getting through would show as a second entry in the results.
    tw.Frames(120);
    EXPECT_LE(manager.Timer, 0.0f);
    EXPECT_EQ(results.got, std::vector<bool>{false});
}

TEST_F(LevelManagerTest, AWinStandsWhenTheTimerRunsOutLater) {
    WriteLevel("Quick", {"Covers/SniperCover"}, 0.5f);
    MakePlayer();
    Managers::LevelManager& manager = MakeManager({"Quick"});
    Results results;
    manager.LoadLevel();
    // The win and the loss are asked for in the same frame, and the timer adds another loss half a
    // second later. The first one asked for has to be the one that is raised, and the only one.
    manager.CurrentLevel->LevelCompleteState(true, 1.0f, "enemydead");
    manager.CurrentLevel->LevelCompleteState(false, 0.0f, "opentps");
    tw.Frames(120);
    EXPECT_EQ(results.got, std::vector<bool>{true});
}

TEST_F(LevelManagerTest, TheTimerLeavesADisposedLevelAloneAndTheMoverStartsAgain) {
    WriteLevel("Quick", {"Covers/SniperCover", "Covers/SniperCover"}, 0.5f);
    MakePlayer();
    Managers::LevelManager& manager = MakeManager({"Quick"});
    Results results;
    manager.LoadLevel();
    // Stopped by hand first, so that a moving mover afterwards can only be the work of
    // DisposeLevel.
    mover->Stop();
    manager.DisposeLevel();
    EXPECT_TRUE(mover->isMoving()) << "the mover is sent back to the start of its path";
    EXPECT_EQ(mover->currentPoint(), 0);
    // CurrentLevel is checked one frame after the disposal, which gives the destruction of the
    // level time to finish.
    tw.Frames(1);
    EXPECT_FALSE(manager.CurrentLevel);
    engine::log::Capture log;
    // Runs well past the 0.5 s limit of the disposed level: its timer must neither raise a result
    // nor log an error.
    tw.Frames(120);
    EXPECT_TRUE(results.got.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(LevelManagerTest, RetryingReloadsTheSameTemplateWithAFreshTimer) {
    WriteLevel("First", {"Covers/SniperCover"}, 20.0f);
    WriteLevel("Second", {"Covers/AssaultCover"}, 40.0f);
    MakePlayer();
    Managers::LevelManager& manager = MakeManager({"First", "Second"});
    Datas::PlayerData::SetLastPlayedLevel(1);
    manager.LoadLevel();
    // Half a second runs off the timer here, so the full 40 s read after the second load proves
    // that it was set anew.
    tw.Frames(30);
    // Kept for its address alone. The reload gives up this object, so the pointer is compared and
    // not dereferenced.
    engine::GameObject* before = &manager.CurrentLevel->gameObject();
    manager.LoadLevel();
    EXPECT_NE(&manager.CurrentLevel->gameObject(), before);
    // A prefix test: the object's name may carry more after the template's name.
    EXPECT_EQ(manager.CurrentLevel->gameObject().name().rfind("Second", 0), 0u);
    EXPECT_FLOAT_EQ(manager.Timer, 40.0f);
    tw.Frames(1);
    EXPECT_EQ(world.FindObjectsOfType<Behaviours::LevelBehaviour>().size(), 1u) << "the old level is gone";
}

TEST_F(LevelManagerTest, AMissingTemplateOrAnEmptyListIsLoggedAndLoadsNothing) {
    MakePlayer();
    Managers::LevelManager& manager = MakeManager({"Nowhere"});
    {
        engine::log::Capture log;
        manager.LoadLevel();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "level 'Nowhere' cannot be loaded"));
    }
    EXPECT_FALSE(manager.CurrentLevel);
    manager.levelNameList.clear();
    // A second capture, opened after the first has gone out of scope, so the message of the
    // missing template cannot be mistaken for this one.
    engine::log::Capture log;
    manager.LoadLevel();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no level names are listed"));
    // A few frames without a level, as the manager's update has to cope with an empty
    // CurrentLevel.
    tw.Frames(5);
}

// Reaching a waypoint runs the cover's CoverInitiate event. The player has the weapon mode and gun
// control within that frame, while the level gets the mode after a delay.
TEST_F(LevelManagerTest, ArrivalAtACoverHandsItsModeToThePlayerAndTheLevel) {
    WriteLevel("Canyon", {"Covers/SniperCover", "Covers/AssaultCover"});
    Controller::PlayerController& player = MakePlayer();
    Managers::LevelManager& manager = MakeManager({"Canyon"});
    manager.LoadLevel();
    Behaviours::LevelBehaviour& level = *manager.CurrentLevel;
    Behaviours::CoverBehaviour& first = *level.playerWaypoint->coverIniList[0];

    tw.Frames(1);  // the first arrival: the mover starts on the first waypoint
    EXPECT_EQ(player.currentWeapon, WeaponType::SniperRifle);
    EXPECT_TRUE(player.isGunControl);
    EXPECT_FALSE(mover->isMoving()) << "a cover without a pause stops the helicopter";
    EXPECT_NE(level.currentWeapon, WeaponType::SniperRifle) << "the level hears of it 0.1 s later";
    // Nine frames in all since the load, 0.15 s, which is past the 0.1 s delay.
    tw.Frames(8);
    EXPECT_EQ(level.currentWeapon, WeaponType::SniperRifle);
    EXPECT_TRUE(first.currentCoverEvent.empty()) << "the arrival handler leaves the cover that raised it";
}

TEST_F(LevelManagerTest, OnlyThePlayerEndsTheLevelAtTheEndOfThePath) {
    WriteLevel("Canyon", {"Covers/SniperCover"});
    MakePlayer();
    Managers::LevelManager& manager = MakeManager({"Canyon"});
    Results results;
    manager.LoadLevel();
    Controller::EndOfLine& end = tw.Make("End").AddComponent<Controller::EndOfLine>();
    engine::GameObject& bullet = tw.Make("Bullet");
    engine::BoxCollider& bulletBox = bullet.AddComponent<engine::BoxCollider>();
    // The handler is called directly, so the test needs neither movement nor a physics contact.
    end.OnTriggerEnter(bulletBox);
    EXPECT_TRUE(results.got.empty()) << "a bullet flying into the trigger changes nothing";

    // The collider sits on an untagged child of the helicopter, so the player has to be recognised
    // through the parent. Reaching the end of the path without a win counts as a loss.
    engine::GameObject& hull = tw.Make("Hull", &Controller::PlayerController::player->gameObject());
    end.OnTriggerEnter(hull.AddComponent<engine::BoxCollider>());
    EXPECT_EQ(results.got, std::vector<bool>{false});
}

TEST_F(LevelManagerTest, ALoopedLevelDrawsDayOrNightUnlessItsVisionIsThermalOrNight) {
    WriteLevel("Ordered", {"Covers/SniperCover"});
    MakePlayer();
    // The same name stands in both lists: index 0 is the ordered level and index 1 already a
    // looped one, though the level is loaded just once.
    Managers::LevelManager& manager = MakeManager({"Ordered"}, {"Ordered"});
    manager.LoadLevel();
    Behaviours::LevelBehaviour& level = *manager.CurrentLevel;
    const struct {
        int index;
        Items::Visions design;
        bool mayChange;
    } cases[] = {
        {0, Items::Visions::HighLightMode, false},   {1, Items::Visions::HighLightMode, true},
        {1, Items::Visions::TrijiconThermal, false}, {1, Items::Visions::VulcanMGNight, false},
    };
    for (const auto& c : cases) {
        Datas::PlayerData::SetLastPlayedLevel(c.index);
        bool sawDay = false, sawNight = false, sawOther = false;
        // Forty draws make a missing outcome very unlikely: at even odds, one of the two would
        // stay unseen about twice in 2^40 runs.
        for (int draw = 0; draw < 40; ++draw) {
            // DayModeState overwrites the vision, so the designed one is put back before each
            // draw; otherwise the second draw would start from the result of the first.
            level.levelVision = c.design;
            level.DayModeState();
            sawDay |= level.levelVision == Items::Visions::Default;
            sawNight |= level.levelVision == Items::Visions::NightDefaultMode;
            // None of the designed visions is Default or NightDefaultMode, so this flag means that
            // the draw left the vision as designed.
            sawOther |= level.levelVision == c.design;
        }
        if (c.mayChange) {
            EXPECT_TRUE(sawDay && sawNight && !sawOther) << "index " << c.index;
        } else {
            EXPECT_TRUE(sawOther && !sawDay && !sawNight) << "index " << c.index;
        }
    }
}

}  // namespace
