// The authored levels, played through the level manager with the real player helicopter: twelve
// ordered and four looped levels or more, each a short place of three to six covers with one enemy
// group per cover standing in the line of fire; the ordered levels use all six weapon modes between
// them and grow harder, the first one teaches the sniper rifle; every feature of the game's levels
// (vehicles, chests, props, targets, the bonus, night and thermal levels) has a level that plays
// it; vehicles keep to their routes; and the helicopter flies each path cover by cover, opening
// the rig of each cover's weapon mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "common/WorldFixture.h"
#include "common/GameSceneFixture.h"
#include "core/data/PlayerData.h"
#include "core/startup/GameTypes.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Registry.h"
#include "engine/data/Resources.h"
#include "engine/kits/CarAIDriver.h"
#include "engine/kits/SplineFollower.h"
#include "engine/kits/SplinePath.h"
#include "engine/kits/TrafficAIDriver.h"
#include "engine/kits/WaypointMover.h"
#include "engine/platform/Preferences.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Physics.h"
#include "gameplay/bullets/AsBullet.h"
#include "gameplay/enemies/DamageManager.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemySpawner.h"
#include "gameplay/killcam/CameraFollow.h"
#include "core/data/WeaponItem.h"
#include "core/data/ArmorItem.h"
#include "economy/inventory/InventoryManager.h"
#include "economy/shop/ShopManager.h"
#include "engine/input/WorldInput.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/weapons/FPSController.h"
#include "gameplay/weapons/FPSInputController.h"
#include "gameplay/weapons/Gun.h"
#include "gameplay/levels/CoverBehaviour.h"
#include "gameplay/levels/LevelBehaviour.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/levels/VehicleController.h"
#include "gameplay/levels/WayPointController.h"
#include "gameplay/hits/AsBulletHiter.h"
#include "gameplay/hits/Hit_Barrier.h"
#include "gameplay/hits/Hit_Body.h"
#include "gameplay/hits/Hit_Head.h"
#include "gameplay/hits/Hit_Bonus.h"
#include "gameplay/hits/Hit_Chest.h"
#include "gameplay/hits/Hit_DiamondChest.h"
#include "gameplay/hits/Hit_DoubleShot.h"
#include "gameplay/hits/Hit_Line.h"
#include "gameplay/hits/Hit_MoneyChest.h"
#include "gameplay/hits/Hit_PiggyChest.h"
#include "gameplay/props/ExplosionMine.h"
#include "gameplay/props/ExplosionMulti.h"
#include "gameplay/props/ExplosionObjects.h"
#include "gameplay/props/FallingObstacles.h"
#include "gameplay/props/Rotator.h"
#include "gameplay/props/decorations/Rotator.h"
#include "gameplay/props/decorations/TankScript.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/tutorial/SniperTutorialBehaviour.h"
#include "gameplay/tutorial/TutorialManager.h"

namespace {

using Behaviours::WeaponType;

// Runs the authored levels in a simulated world, loading each one by writing its index to the
// player data and calling LoadLevel. SetUp builds the gameplay section and keeps the manager and
// player it brings, plus an enemy manager whose counter the tests can set. A typical test then
// runs frames until isGunControl says that the helicopter has reached a cover, starts the player's
// coroutines to aim or step back, and compares the state. Many loops go through several levels in
// one world, so PlayerReset is called between flights. Tests that need shops, weapons or live
// enemies add those scene sections themselves.
class LevelContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Made before the section is instantiated and released last in TearDown, so the scene
        // state spans the whole life of the level objects used here.
        scene_ = std::make_unique<hf::test::GameSceneState>(tw);
        // The managers and the tutorial reference are static and survive from test to test;
        // clearing them first keeps an earlier test's objects out of this one.
        Managers::ShopManager::ResetForTests();
        Managers::InventoryManager::ResetForTests();
        Managers::TutorialManager::ResetForTests();
        Behaviours::Tutorial::SniperTutorialBehaviour::sniperTutorial.reset();
        const engine::Template* section = engine::Resources::LoadTemplate("Scene/Gameplay");
        // A fatal failure here ends SetUp, and googletest then skips the test body, so the tests
        // can use manager and player without checking them again.
        ASSERT_NE(section, nullptr);
        engine::Instantiate(*section);
        // Read after Instantiate, because the section's objects are what fill these two static
        // references.
        manager = Managers::LevelManager::Instance().get();
        player = Controller::PlayerController::player.get();
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(player, nullptr);
        enemies = &tw.Make("Enemies").AddComponent<Managers::EnemyManager>();
        // One frame lets the new objects start before a test loads a level.
        tw.Frames(1);
    }
    void TearDown() override {
        Behaviours::Tutorial::SniperTutorialBehaviour::sniperTutorial.reset();
        Managers::TutorialManager::ResetForTests();
        scene_.reset();
    }

    // The level index that plays NAME, or -1.
    int IndexOf(const std::string& name) const {
        const auto& ordered = manager->levelNameList;
        const auto& looped = manager->loopedLevelNameList;
        for (std::size_t i = 0; i < ordered.size(); ++i)
            if (ordered[i] == name) return static_cast<int>(i);
        // Looped levels are numbered on from the ordered ones: with 12 ordered levels, the second
        // looped one has index 12 + 1 = 13.
        for (std::size_t i = 0; i < looped.size(); ++i)
            if (looped[i] == name) return static_cast<int>(ordered.size() + i);
        // Callers that take a level name from a table check for -1 before they store the index.
        return -1;
    }

    // Lists the weapon modes in path order and needs a loaded level. The closing dummy cover is
    // included as Default, so a path with three fights gives four entries, and callers drop or
    // skip the last one.
    std::vector<WeaponType> CoverModes() const {
        std::vector<WeaponType> modes;
        for (const auto& cover : manager->CurrentLevel->playerWaypoint->coverIniList) modes.push_back(cover->weaponType);
        return modes;
    }

    hf::test::TestWorld tw;
    // Plain pointers to objects of the world above; they are set anew in SetUp and are not owned
    // here.
    Managers::LevelManager* manager = nullptr;
    Controller::PlayerController* player = nullptr;
    // Tests without the enemies section write its counter by hand, to tell the player how much
    // fighting is left.
    Managers::EnemyManager* enemies = nullptr;

private:
    // Declared after tw, which it refers to, so it would also be destroyed before the world if
    // TearDown did not release it.
    std::unique_ptr<hf::test::GameSceneState> scene_;
};

TEST_F(LevelContentTest, EveryListedLevelLoadsCleanlyWithAGroupPerCoverAndTheOrderedOnesGrowHarder) {
    ASSERT_GE(manager->levelNameList.size(), 12u);
    ASSERT_GE(manager->loopedLevelNameList.size(), 4u);
    // A set drops repeated names, so its size equals the two list sizes added together only if no
    // name occurs twice, within a list or across them.
    std::set<std::string> names(manager->levelNameList.begin(), manager->levelNameList.end());
    names.insert(manager->loopedLevelNameList.begin(), manager->loopedLevelNameList.end());
    EXPECT_EQ(names.size(), manager->levelNameList.size() + manager->loopedLevelNameList.size())
        << "every level is a place of its own, listed once";
    std::set<WeaponType> used;
    std::vector<int> menPerOrderedLevel;
    const std::size_t all = manager->levelNameList.size() + manager->loopedLevelNameList.size();
    for (std::size_t index = 0; index < all; ++index) {
        Datas::PlayerData::SetLastPlayedLevel(static_cast<int>(index));
        // Opened before LoadLevel and closed with the loop pass, so each level answers for its own
        // warnings and errors and not for those of the level before.
        engine::log::Capture log;
        manager->LoadLevel();
        ASSERT_TRUE(manager->CurrentLevel) << "level index " << index;
        const std::string name = manager->LevelNameFor(static_cast<int>(index));
        tw.Frames(2);  // the first frames, where the level's parts start
        std::string complaints;
        for (const auto& line : log.Lines())
            if (line.level == engine::LogLevel::Warning || line.level == engine::LogLevel::Error)
                complaints += "\n  " + line.text;
        EXPECT_TRUE(complaints.empty()) << name << " loads with complaints:" << complaints;
        engine::NavMeshSurface* ground = manager->CurrentLevel->navMeshSurfaces.get();
        ASSERT_NE(ground, nullptr) << "enemies walk on the level's navigation mesh";
        EXPECT_TRUE(ground->hasData());
        engine::Vector3 onMesh;
        for (const auto& group : Controller::EnemyController::enemy->enemyPosList)
            EXPECT_TRUE(ground->SamplePosition(group->transform().position(), 2.0f, onMesh)) << group->name();
        std::vector<WeaponType> modes = CoverModes();
        ASSERT_FALSE(modes.empty());
        EXPECT_EQ(modes.back(), WeaponType::Default) << "the path ends at the dummy cover";
        // The dummy is taken off here, so the three-to-six range, the group count and the weapon
        // modes below speak of covers with a fight.
        modes.pop_back();
        EXPECT_GE(modes.size(), 3u);
        EXPECT_LE(modes.size(), 6u);
        // One enemy group opens per cover, so every stop of the path has its fight.
        const auto& groups = Controller::EnemyController::enemy->enemyPosList;
        EXPECT_EQ(groups.size(), modes.size()) << name;
        int levelMen = 0;
        for (const auto& group : groups) {
            ASSERT_TRUE(group) << name;
            int men = 0;
            // A spawner with an empty Objectman list has nothing to put out, so its MaxObject is
            // not counted as men.
            for (const EnemySpawner* spawner : group->GetComponentsInChildren<EnemySpawner>(true))
                if (!spawner->Objectman.empty()) men += spawner->MaxObject;
            EXPECT_GE(men, 1) << name << " " << group->name() << " has enemies to fight";
            levelMen += men;
        }
        // Looped levels come after the ordered ones in this loop and are kept out of the
        // difficulty curve.
        if (index < manager->levelNameList.size()) menPerOrderedLevel.push_back(levelMen);
        if (index == 0) {
            for (WeaponType m : modes) EXPECT_EQ(m, WeaponType::SniperRifle) << "the sniper tutorial level";
        }
        if (index < manager->levelNameList.size()) used.insert(modes.begin(), modes.end());
        tw.Frames(1);
    }
    EXPECT_EQ(used.size(), 6u) << "all six weapon modes between the ordered levels";
    // The ordered levels grow harder: the later half fields more men than the first, and the last
    // level at least twice the first's.
    const std::size_t half = menPerOrderedLevel.size() / 2;
    const int early = std::accumulate(menPerOrderedLevel.begin(), menPerOrderedLevel.begin() + static_cast<long>(half), 0);
    const int late = std::accumulate(menPerOrderedLevel.end() - static_cast<long>(half), menPerOrderedLevel.end(), 0);
    EXPECT_GT(late, early);
    EXPECT_GE(menPerOrderedLevel.back(), 2 * menPerOrderedLevel.front());
}

// Where each feature of the game's levels is played: the level named here has it once loaded.
TEST_F(LevelContentTest, EveryFeatureHasALevelThatPlaysIt) {
    using Level = const Behaviours::LevelBehaviour&;
    // The pointer argument is never read. It only carries the type T into the lambda, which is why
    // the table below passes typed null pointers.
    auto has = []<class T>(Level level, T*) { return !level.GetComponentsInChildren<T>(true).empty(); };
    auto driven = [](Level level) {
        // Having a car is not enough: it needs a path and must be driving, so a parked car does
        // not count as the feature.
        for (auto* car : level.GetComponentsInChildren<engine::CarAIDriver>(true))
            if (car->path && car->driving()) return true;
        return false;
    };
    auto traffic = [](Level level) {
        for (auto* lorry : level.GetComponentsInChildren<engine::TrafficAIDriver>(true))
            if (lorry->path && lorry->driving()) return true;
        return false;
    };
    struct Feature {
        const char* what;
        const char* level;
        std::function<bool(Level)> holds;
    };
    // The rows that use "has" capture it by reference, which holds because the table and the
    // lambda live in the same test body. To move a feature to another level, change the name in
    // its row.
    const std::vector<Feature> features = {
        {"the sniper tutorial", "Outpost", [](Level l) { return l.tutorialLevel; }},
        {"an enemy car driving its route", "Convoy", driven},
        {"traffic driving its round", "Farmstead", traffic},
        {"traffic on the looped road", "Crossroads", traffic},
        {"a vehicle on a spline", "Convoy", [&](Level l) { return has(l, (Controller::VehicleController*)nullptr); }},
        {"a money chest", "Farmstead", [&](Level l) { return has(l, (Hit_MoneyChest*)nullptr); }},
        {"a diamond chest", "Convoy", [&](Level l) { return has(l, (Hit_DiamondChest*)nullptr); }},
        {"a piggy chest", "Dockyard", [&](Level l) { return has(l, (Hit_PiggyChest*)nullptr); }},
        {"a health crate", "ShootingRange", [&](Level l) { return has(l, (Hit_Chest*)nullptr); }},
        {"a bonus target", "ShootingRange", [&](Level l) { return has(l, (Hit_Bonus*)nullptr); }},
        {"explosive props", "Dockyard", [&](Level l) { return has(l, (Miscellaneous::ExplosionObjects*)nullptr); }},
        {"an explosive group", "Dockyard", [&](Level l) { return has(l, (Miscellaneous::ExplosionMulti*)nullptr); }},
        {"a mine", "FrostPass", [&](Level l) { return has(l, (Miscellaneous::ExplosionMine*)nullptr); }},
        {"a falling obstacle", "Dockyard", [&](Level l) { return has(l, (Miscellaneous::FallingObstacles*)nullptr); }},
        {"hanging line targets", "ShootingRange", [&](Level l) { return has(l, (Hit_Line*)nullptr); }},
        {"a barrier", "Dockyard", [&](Level l) { return has(l, (Hit_Barrier*)nullptr); }},
        {"double-shot markers", "Convoy", [&](Level l) { return has(l, (Hit_DoubleShot*)nullptr); }},
        {"a bonus level", "ShootingRange", [](Level l) { return l.isBonus; }},
        {"a night level", "FrostPass", [](Level l) { return l.levelVision == Items::Visions::VulcanMGNight; }},
        {"a thermal level", "ColdStorage", [](Level l) { return l.levelVision == Items::Visions::TrijiconThermal; }},
        {"the gunner's own ride", "Siege", [](Level l) { return l.moveState && l.movePath && l.loopPath; }},
        {"a windmill's turning sails", "Farmstead", [&](Level l) { return has(l, (Rotator*)nullptr); }},
        {"a radar's sweeping dish", "Airfield", [&](Level l) { return has(l, (Miscellaneous::Rotator*)nullptr); }},
        {"a tank on patrol", "Convoy", [&](Level l) { return has(l, (TankScript*)nullptr); }},
    };
    for (const Feature& feature : features) {
        const int index = IndexOf(feature.level);
        ASSERT_GE(index, 0) << feature.level << " is listed";
        // The level is loaded afresh for each row, even when several rows name the same level, so
        // no row depends on what an earlier one left behind.
        Datas::PlayerData::SetLastPlayedLevel(index);
        manager->LoadLevel();
        tw.Frames(2);
        EXPECT_TRUE(feature.holds(*manager->CurrentLevel)) << feature.level << " has " << feature.what;
    }
}

// Vehicles keep to their routes: each driven car, lorry and spline vehicle moves along its track,
// vehicles that share a route keep apart, and a spline vehicle's design-time stop holds it where
// it is.
TEST_F(LevelContentTest, VehiclesDriveAlongTheirRoutesAndASplineVehicleStopsOnItsEvent) {
    for (const char* name : {"Farmstead", "Convoy", "Crossroads"}) {
        Datas::PlayerData::SetLastPlayedLevel(IndexOf(name));
        manager->LoadLevel();
        tw.Frames(2);
        const Behaviours::LevelBehaviour& level = *manager->CurrentLevel;
        // Keeps where a vehicle was when the watch began, along with pointers into the loaded
        // level; these hold until the next LoadLevel replaces it.
        struct Driven {
            engine::Transform* body;
            const engine::SplineTrack* track;
            engine::Vector3 start;
        };
        std::vector<Driven> vehicles;
        // Cars and lorries are different drivers with the same kind of track, so both go into one
        // list and face the same checks.
        for (auto* car : level.GetComponentsInChildren<engine::CarAIDriver>())
            vehicles.push_back({&car->transform(), &car->track(), car->transform().position()});
        for (auto* lorry : level.GetComponentsInChildren<engine::TrafficAIDriver>())
            vehicles.push_back({&lorry->transform(), &lorry->track(), lorry->transform().position()});
        ASSERT_FALSE(vehicles.empty()) << name;
        tw.Frames(60 * 4);
        for (const Driven& v : vehicles) {
            const engine::Vector3 at = v.body->position();
            EXPECT_GT(engine::Vector3::Distance(at, v.start), 8.0f) << name << " " << v.body->name() << " drives";
            // NearestDistance turns the position into a length along the track, and PositionAt
            // turns that back into a point. The gap between that point and the vehicle is how far
            // it has strayed sideways.
            const engine::Vector3 onTrack = v.track->path.PositionAt(v.track->path.NearestDistance(at));
            EXPECT_LT(engine::Vector3::Distance(at, onTrack), 0.5f) << name << " " << v.body->name() << " keeps to its route";
        }
        // Vehicles sharing a route never drive into each other, over a whole round of the level.
        for (int second = 0; second < 60; ++second) {
            tw.Frames(60);
            // Starting b at a + 1 takes each pair once and never a vehicle with itself. Pairs are
            // drawn from the whole list, so vehicles on different routes must also stay 8 m apart.
            for (std::size_t a = 0; a < vehicles.size(); ++a)
                for (std::size_t b = a + 1; b < vehicles.size(); ++b)
                    EXPECT_GT(engine::Vector3::Distance(vehicles[a].body->position(), vehicles[b].body->position()), 8.0f)
                        << name << ": " << vehicles[a].body->name() << " and " << vehicles[b].body->name() << " after "
                        << second + 5 << " s";
        }
    }

    // The loop above ended on another level, so the convoy is loaded again to give the gunship a
    // fresh start.
    Datas::PlayerData::SetLastPlayedLevel(IndexOf("Convoy"));
    manager->LoadLevel();
    tw.Frames(2);
    auto vehicles = manager->CurrentLevel->GetComponentsInChildren<Controller::VehicleController>();
    ASSERT_EQ(vehicles.size(), 1u);
    Controller::VehicleController& gunship = *vehicles.front();
    const engine::Vector3 start = gunship.transform().position();
    tw.Frames(60 * 2);
    EXPECT_GT(engine::Vector3::Distance(gunship.transform().position(), start), 10.0f) << "the gunship circles";
    gunship.StartStop(false);
    // One frame passes before the resting place is noted, so movement still under way when the
    // stop was called is not held against it.
    tw.Frames(1);
    const engine::Vector3 held = gunship.transform().position();
    tw.Frames(60);
    EXPECT_LT(engine::Vector3::Distance(gunship.transform().position(), held), 1e-3f) << "stopped by its event";
    gunship.StartStop(true);
    tw.Frames(60);
    // Sixty frames make one second, so 2 m/s gives about 2 m; the tolerance of 0.2 leaves room for
    // getting under way and for the curve, since the distance is measured straight.
    EXPECT_NEAR(engine::Vector3::Distance(gunship.transform().position(), held), 2.0f, 0.2f) << "on again at 2 m/s";
}

// Everything a level sets out to be shot (chests, props, targets, vehicles) can be shot: from at
// least one of the path's covers, a shot at it meets it first. Enemy zones are the line-of-fire
// test's; the health crate drops from the sky and is left out.
TEST_F(LevelContentTest, EveryShootablePropCanBeShotFromSomeCover) {
    const int count = static_cast<int>(manager->levelNameList.size() + manager->loopedLevelNameList.size());
    for (int index = 0; index < count; ++index) {
        const std::string name = manager->LevelNameFor(index);
        Datas::PlayerData::SetLastPlayedLevel(index);
        manager->LoadLevel();
        tw.Frames(2);
        const Behaviours::LevelBehaviour& level = *manager->CurrentLevel;
        std::vector<engine::Vector3> covers;
        // The dummy cover at the end is no firing position, so a prop seen from there alone would
        // not count as reachable.
        for (const auto& cover : level.playerWaypoint->coverIniList)
            if (cover && cover->weaponType != WeaponType::Default) covers.push_back(cover->transform().position());
        for (AsBulletHiter* zone : level.GetComponentsInChildren<AsBulletHiter>()) {
            // A dynamic_cast also matches derived classes, so a new zone type derived from one of
            // these three would drop out of this test.
            if (dynamic_cast<Hit_Body*>(zone) || dynamic_cast<Hit_Head*>(zone) || dynamic_cast<Hit_Chest*>(zone)) continue;
            const auto* collider = zone->GetComponentInChildren<engine::Collider>();
            // The middle of the collider's bounds is the better aim, as an object's own position
            // may lie at its foot; it serves as the fallback when no collider is found.
            const engine::Vector3 aim = collider ? collider->bounds().center : zone->transform().position();
            bool reachable = false;
            std::string blockers;
            for (const engine::Vector3& eye : covers) {
                const engine::Vector3 toward = aim - eye;
                // The extra metre carries the ray past the aimed point, so a collider whose
                // surface lies just behind it is still met. The mask is the bullet's own, so the
                // ray sees what a real shot would.
                for (const engine::RaycastHit& hit : engine::Physics::RaycastAllSorted(
                         eye, toward.normalized(), toward.magnitude() + 1.0f, AsBullet::kSweepLayerMask)) {
                    // The player's own colliders are skipped, as the ray starts where the
                    // helicopter hovers.
                    if (!hit.collider || hit.collider->gameObject().CompareTag("Player")) continue;
                    // The first hit that is not the player decides for this cover. The zone is
                    // looked up through the parents and must be this very one; a shot stopped by a
                    // neighbouring zone counts as blocked.
                    reachable = hit.collider->gameObject().GetComponentInParent<AsBulletHiter>() == zone;
                    if (!reachable) blockers += " '" + hit.collider->gameObject().name() + "'";
                    break;
                }
                // One clear line is enough. Leaving here also keeps a later, blocked cover from
                // overwriting the result.
                if (reachable) break;
            }
            EXPECT_TRUE(reachable) << name << ": '" << zone->gameObject().name()
                                   << "' cannot be shot from any cover; in the way:" << blockers;
        }
    }
}

// The quay's mine swaps the scenery round it and throws the crates beside it.
TEST_F(LevelContentTest, TheQuaysMineHidesTheStackShowsTheWreckAndThrowsTheCrates) {
    Datas::PlayerData::SetLastPlayedLevel(IndexOf("Dockyard"));
    manager->LoadLevel();
    tw.Frames(2);
    engine::Transform& level = manager->CurrentLevel->transform();
    engine::Transform* mine = level.Find("Props/MineA");
    engine::Transform* stack = level.Find("Props/QuayStack");
    engine::Transform* wreck = level.Find("Props/QuayWreck");
    engine::Transform* crate = level.Find("Props/MineCrateA");
    ASSERT_TRUE(mine && stack && wreck && crate);
    // The starting state is checked first; otherwise a stack hidden from the outset would pass the
    // checks after the blast.
    EXPECT_TRUE(stack->gameObject().activeSelf());
    EXPECT_FALSE(wreck->gameObject().activeSelf());
    const engine::Vector3 before = crate->position();
    mine->gameObject().GetComponent<Miscellaneous::ExplosionMine>()->Explode();
    // Half a second, enough for the swap and for the crate to travel the metre asked for below.
    tw.Frames(30);
    EXPECT_FALSE(stack->gameObject().activeSelf());
    EXPECT_TRUE(wreck->gameObject().activeSelf());
    EXPECT_GT(engine::Vector3::Distance(crate->position(), before), 1.0f) << "the blast throws the crate";
}

// A level that gives the rig a path of its own: while aiming, the gunner rides it round the
// camp with his sight on its heart; back in third person the ride stops. A level without one
// leaves the rig at the helicopter, without complaint.
TEST_F(LevelContentTest, TheSiegesGunnerRidesHisOrbitWhileAimingAndOtherRigsStayPut) {
    // Brings the player to the first cover of a named level, waiting at most 1200 frames (20 s),
    // and then opens the aiming view. The 70 frames give the FPSOpen coroutine a little over a
    // second to finish.
    auto aimAtFirstCover = [&](const char* name) {
        Datas::PlayerData::SetLastPlayedLevel(IndexOf(name));
        manager->LoadLevel();
        for (int frame = 0; frame < 60 * 20 && !player->isGunControl; ++frame) tw.Frames(1);
        EXPECT_TRUE(player->isGunControl) << name;
        player->StartCoroutine(player->FPSOpen(0.0f));
        tw.Frames(70);
    };
    aimAtFirstCover("Siege");
    const Behaviours::LevelBehaviour& siege = *manager->CurrentLevel;
    ASSERT_TRUE(siege.movePath);
    ASSERT_TRUE(siege.lookATMove);
    // The weapons list is indexed by weapon mode, so this is the rig of the mode with value 0.
    engine::GameObject* rig = player->weapons[0].get();
    ASSERT_NE(rig, nullptr);
    auto* ride = rig->GetComponent<engine::SplineFollower>();
    ASSERT_NE(ride, nullptr);
    EXPECT_TRUE(ride->isMoving());
    const engine::Vector3 start = rig->transform().position();
    tw.Frames(60 * 3);
    const engine::Vector3 at = rig->transform().position();
    // The distance is a straight line across a curved ride, so it comes out somewhat below the 18
    // m travelled; the tolerance of 3 covers that.
    EXPECT_NEAR(engine::Vector3::Distance(at, start), 18.0f, 3.0f) << "6 m/s for 3 s along the orbit";
    const engine::SplinePath& orbit = ride->spline();
    EXPECT_LT(engine::Vector3::Distance(at, orbit.PositionAt(orbit.NearestDistance(at))), 0.5f);
    const engine::Vector3 toHeart = (siege.lookATMove->position() - at).normalized();
    // A dot product above 0.95 between unit vectors means that the sight is within about 18
    // degrees of the target.
    EXPECT_GT(engine::Vector3::Dot(rig->transform().forward(), toHeart), 0.95f) << "the sight stays on the camp";

    // Set before OpenTps so that the player returns to third person as if there were still
    // fighting ahead.
    enemies->currentLevel_enemyCounter = 2;
    player->StartCoroutine(player->OpenTps(1.0f));
    tw.Frames(70);
    EXPECT_FALSE(ride->isMoving()) << "the ride ends with the aiming";
    player->PlayerReset();

    // Opened after the Siege part, so the warning count at the end covers the Harbor level alone.
    engine::log::Capture log;
    aimAtFirstCover("Harbor");
    // The rig belongs to the player and not to the level, so the same follower is looked at again
    // after the level has changed.
    EXPECT_FALSE(ride->isMoving());
    EXPECT_LT(engine::Vector3::Distance(rig->transform().position(), player->transform().position()), 3.0f)
        << "the rig aims from the helicopter";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(LevelContentTest, TheHelicopterFliesEachLevelCoverByCoverWithTheRigOfEachMode) {
    const int count = static_cast<int>(manager->levelNameList.size() + manager->loopedLevelNameList.size());
    for (int index = 0; index < count; ++index) {
        Datas::PlayerData::SetLastPlayedLevel(index);
        manager->LoadLevel();
        const std::vector<WeaponType> expected = CoverModes();
        auto* mover = player->GetComponent<engine::WaypointMover>();
        std::vector<WeaponType> reached;
        // Stops one short of the list, because its last entry is the dummy cover, where no rig is
        // opened: four entries mean three covers to fly to.
        for (std::size_t cover = 0; cover + 1 < expected.size(); ++cover) {
            // Waits for arrival but gives up after 1200 frames, so a helicopter that is stuck
            // fails the assertion instead of hanging the run.
            for (int frame = 0; frame < 60 * 20 && !player->isGunControl; ++frame) tw.Frames(1);
            ASSERT_TRUE(player->isGunControl) << manager->LevelNameFor(index) << " cover " << cover;
            reached.push_back(player->currentWeapon);
            player->StartCoroutine(player->FPSOpen(0.0f));
            tw.Frames(70);
            // The weapon mode doubles as the index into the rigs, so their order in the player's
            // list has to follow the enum.
            const auto& rig = player->weapons[static_cast<std::size_t>(player->currentWeapon)];
            ASSERT_TRUE(rig);
            EXPECT_TRUE(rig->activeSelf()) << "the rig of the cover's mode is in the player's hands";
            EXPECT_FALSE(player->tpsCharacter->activeSelf());
            // Counts down as the path goes on and ends at 1, not 0. With four entries (three
            // covers and the dummy) the covers get 4 - 2 - 0 + 1 = 3, then 2, then 1.
            enemies->currentLevel_enemyCounter = static_cast<int>(expected.size() - 2 - cover) + 1;
            player->StartCoroutine(player->OpenTps(1.0f));
            tw.Frames(70);
            EXPECT_FALSE(rig->activeSelf());
            // The mover may be held for a moment after the aiming view closes, so a paused path is
            // accepted as well as a moving one.
            EXPECT_TRUE(mover->isMoving() || mover->isPaused());
        }
        // The dummy is added by hand, as the loop did not visit it, so that the two lists can be
        // compared whole.
        reached.push_back(WeaponType::Default);
        EXPECT_EQ(reached, expected) << manager->LevelNameFor(index);
        player->PlayerReset();
    }
}

// Each cover's group stands in the line of fire: from the helicopter at the cover, a shot toward
// every enemy of the open group meets an enemy of that group first, not a building or a hill. (Grenade covers
// lob their shots and are let off.) The group is then cleared and the helicopter flies on, to the
// end of the path and the win.
TEST_F(LevelContentTest, FromEveryCoverItsGroupStandsInTheLineOfFire) {
    engine::Instantiate(*engine::Resources::LoadTemplate("Scene/Economy"));
    engine::Instantiate(*engine::Resources::LoadTemplate("Scene/Enemies"));
    tw.Frames(1);
    Managers::InventoryManager::Instance()->Initialize();
    Managers::ShopManager::Instance()->Initialize();
    // This test fights the live enemies of the section just added, so it reads them through the
    // manager's Instance and not through the fixture's enemies field.
    auto live = Managers::EnemyManager::Instance();
    bool won = false;
    const engine::Delegate<Models::LevelFinishedArgs> onCompleted(&won, [&](Models::LevelFinishedArgs args) { won = args.success; });
    Managers::LevelManager::LevelCompleted.Add(onCompleted);
    const int count = static_cast<int>(manager->levelNameList.size() + manager->loopedLevelNameList.size());
    for (int index = 0; index < count; ++index) {
        const std::string name = manager->LevelNameFor(index);
        Datas::PlayerData::SetLastPlayedLevel(index);
        // Cleared before each load; otherwise the win of the level before would satisfy the check
        // at the end of this one.
        won = false;
        manager->LoadLevel();
        const std::size_t covers = CoverModes().size() - 1;
        for (std::size_t cover = 0; cover < covers; ++cover) {
            // Both are waited for: gun control says that the helicopter is at the cover, not that
            // an enemy of its group has come out.
            for (int frame = 0; frame < 60 * 20 && !(player->isGunControl && !live->enemyList.empty()); ++frame)
                tw.Frames(1);
            ASSERT_TRUE(player->isGunControl) << name << " cover " << cover;
            tw.Frames(30);  // the whole group is out
            const engine::Vector3 eye = player->transform().position();
            std::vector<DamageManager*> group;
            // The list can hold empty references, so each one is tested before use; enemies
            // without a DamageManager could not be cleared below and are left out.
            for (const auto& enemy : live->enemyList)
                if (enemy)
                    if (auto* damage = enemy->GetComponent<DamageManager>()) group.push_back(damage);
            ASSERT_FALSE(group.empty()) << name << " cover " << cover;
            if (player->currentWeapon != WeaponType::GrenadeLauncher) {
                for (DamageManager* damage : group) {
                    // The spine bone stands for the chest; an enemy without that bone is aimed at
                    // by his own position.
                    engine::Transform* chest = damage->transform().Find("Hips/Spine");
                    const engine::Vector3 aim = chest ? chest->position() : damage->transform().position();
                    const engine::Vector3 toward = aim - eye;
                    const DamageManager* first = nullptr;
                    std::string blocker = "nothing";
                    for (const engine::RaycastHit& hit : engine::Physics::RaycastAllSorted(
                             eye, toward.normalized(), toward.magnitude() + 1.0f, AsBullet::kSweepLayerMask)) {
                        if (!hit.collider || hit.collider->gameObject().CompareTag("Player")) continue;
                        // Null when the thing struck is scenery. The group holds no null entries,
                        // so the search below then finds nothing and the man counts as hidden.
                        first = hit.collider->gameObject().GetComponentInParent<DamageManager>();
                        blocker = hit.collider->gameObject().name();
                        break;
                    }
                    // A comrade in front is shot first; only scenery hides a man.
                    const bool seen = std::find(group.begin(), group.end(), first) != group.end();
                    EXPECT_TRUE(seen) << name << " cover " << cover << ": '" << damage->gameObject().name()
                                      << "' is hidden behind " << blocker;
                }
            }
            // Grenade covers are cleared too, although their line of fire was not tested, because
            // the path goes on only after the group is gone.
            for (DamageManager* damage : group)
                damage->ApplyDamage(1000, engine::Vector3::forward, nullptr, 0.0f, 0);
        }
        // After the last group the helicopter still has to finish its path, so the win is given up
        // to ten seconds to arrive.
        for (int frame = 0; frame < 60 * 10 && !won; ++frame) tw.Frames(1);
        EXPECT_TRUE(won) << name << " is won once its last group is cleared";
        player->PlayerReset();
    }
    // The event is static and the handler writes to a local of this test, so it is taken off
    // before that local goes out of scope.
    Managers::LevelManager::LevelCompleted.Remove(onCompleted);
}

TEST_F(LevelContentTest, AWrongOrEmptySelectionIsRepairedToTheKindsDefaultItem) {
    engine::Instantiate(*engine::Resources::LoadTemplate("Scene/Economy"));
    tw.Frames(1);
    ASSERT_TRUE(Managers::InventoryManager::Instance());
    ASSERT_TRUE(Managers::ShopManager::Instance());
    // The selection is checked against the inventory and the shop, so both are initialized before
    // the level is asked for an item.
    Managers::InventoryManager::Instance()->Initialize();
    Managers::ShopManager::Instance()->Initialize();
    manager->LoadLevel();
    Behaviours::LevelBehaviour& level = *manager->CurrentLevel;

    Datas::PlayerData::SetSelectedGrenadeLauncher("100");  // a sniper rifle
    const Items::WeaponItem* grenade = level.GetSelectedWeapon(Enumerations::ItemType::GrenadeGun);
    // The repair is written back to the player data as well as returned, so the stored choice is
    // checked apart from the item.
    EXPECT_EQ(Datas::PlayerData::SelectedGrenadeLauncher(), "200");
    ASSERT_NE(grenade, nullptr) << "the default launcher is unlocked and owned";
    EXPECT_EQ(grenade->id, "200");

    // Two spaces rather than an empty string: a selection of nothing but blanks must be repaired
    // in the same way.
    Datas::PlayerData::SetSelectedArmor("  ");
    const Items::ArmorItem* armour = level.GetSelectedArmor(Enumerations::ItemType::Armor);
    EXPECT_EQ(Datas::PlayerData::SelectedArmor(), "300");
    EXPECT_NE(armour, nullptr);
    EXPECT_EQ(level.GetSelectedWeapon(Enumerations::ItemType::Armor), nullptr) << "armour is no weapon";
}

TEST_F(LevelContentTest, HoldingOnATargetZoomsTheSniperByItsRiflesStepAndTheShotEasesBack) {
    engine::InputSystem& input = engine::AttachInput(tw.world);
    engine::Instantiate(*engine::Resources::LoadTemplate("Scene/Economy"));
    engine::Instantiate(*engine::Resources::LoadTemplate("Scene/Enemies"));
    tw.Frames(1);
    Managers::InventoryManager::Instance()->Initialize();
    Managers::ShopManager::Instance()->Initialize();
    Datas::PlayerData::SetLastPlayedLevel(0);
    manager->LoadLevel();
    auto live = Managers::EnemyManager::Instance();
    for (int frame = 0; frame < 600 && !(player->isGunControl && !live->enemyList.empty()); ++frame) tw.Frames(1);
    ASSERT_FALSE(live->enemyList.empty());
    player->StartCoroutine(player->FPSOpen(0.0f));
    tw.Frames(70);
    auto* look = player->fpsModGameObject->GetComponent<FPSController>();
    // Asked for after the aiming view has opened, since the active gun is the one in the rig that
    // FPSOpen brings up.
    Gun* gun = Gun::ActiveGun();
    ASSERT_NE(gun, nullptr);
    ASSERT_EQ(gun->weaponType, WeaponType::SniperRifle);
    // The resting view before the finger goes down; the zoom is measured against it.
    const float rest = gun->sceneFieldOfView;

    // Called before each frame to turn the sight back onto the first enemy in the list, as he may
    // move. If he or his spine bone is gone, the sight stays where it was.
    auto aim = [&] {
        engine::GameObject* target = live->enemyList.front().get();
        engine::Transform* chest = target ? target->transform().Find("Hips/Spine") : nullptr;
        if (chest) look->FPSmain->transform().LookAt(chest->position());
    };
    const engine::Vector2 finger{960, 540};
    input.PointerDown(finger);
    // The finger stays down for 200 frames, over three seconds, so that the view has time to
    // narrow most of the way.
    for (int frame = 0; frame < 200; ++frame) {
        aim();
        tw.Frames(1);
    }
    // The selected rifle "100" zooms by 2: the view narrows from 60 toward 31 - 2 * 2 = 27 degrees.
    EXPECT_LT(gun->sceneFieldOfView, rest - 20.0f);
    // The lower bound catches a zoom that overshoots its goal. From a rest of 60, the two checks
    // together ask for a view between 27 and 40 degrees.
    EXPECT_GE(gun->sceneFieldOfView, 27.0f);
    // Lifting the finger fires the shot, and the view then gets 150 frames (2.5 s) to ease back.
    input.PointerUp(finger);
    tw.Frames(150);
    EXPECT_NEAR(gun->sceneFieldOfView, FPSInputController::kSniperRestFieldOfView, 0.5f) << "after the shot";
}

TEST_F(LevelContentTest, TheFirstLevelsSniperCoverShowsTheAimingLessonAndAimingStartsIt) {
    using Behaviours::Tutorial::SniperTutorialBehaviour;
    // A reference to the static itself and not a copy, so it shows the lesson as soon as a level
    // brings it up.
    auto& shown = SniperTutorialBehaviour::sniperTutorial;
    auto arriveAtFirstCover = [&](int index) {
        Datas::PlayerData::SetLastPlayedLevel(index);
        manager->LoadLevel();
        for (int frame = 0; frame < 60 * 20 && !player->isGunControl; ++frame) tw.Frames(1);
        ASSERT_TRUE(player->isGunControl) << manager->LevelNameFor(index);
    };

    // The level without a lesson goes first: the overlay has not been shown yet, so an empty
    // reference here is down to this level and not to an earlier cleanup.
    arriveAtFirstCover(1);
    EXPECT_FALSE(shown) << "the second level teaches nothing";
    // Sends the helicopter off from the cover and then resets it, so that the second flight does
    // not begin with gun control still on.
    player->MoveForwardFront();
    player->PlayerReset();

    arriveAtFirstCover(0);
    ASSERT_TRUE(shown) << "the lesson's overlay is on screen at the first sniper cover";
    ASSERT_TRUE(shown->holdAnimation);
    player->StartCoroutine(player->FPSOpen(0.0f));
    tw.Frames(70);
    EXPECT_TRUE(shown->holdAnimation->activeSelf()) << "aiming asks the player to hold the finger down";
    EXPECT_FALSE(shown->releaseAnimation->activeSelf());
}

TEST_F(LevelContentTest, AChestInTheFirstLevelPaysWhenTheSniperShootsItFromTheFirstCover) {
    engine::InputSystem& input = engine::AttachInput(tw.world);
    engine::Instantiate(*engine::Resources::LoadTemplate("Scene/Economy"));
    engine::Instantiate(*engine::Resources::LoadTemplate("Scene/Enemies"));
    tw.Frames(1);
    Managers::InventoryManager::Instance()->Initialize();
    Managers::ShopManager::Instance()->Initialize();
    Datas::PlayerData::SetLastPlayedLevel(0);
    manager->LoadLevel();
    engine::Transform* chest = manager->CurrentLevel->transform().Find("Props/MoneyChest");
    ASSERT_NE(chest, nullptr);
    for (int frame = 0; frame < 600 && !player->isGunControl; ++frame) tw.Frames(1);
    ASSERT_TRUE(player->isGunControl);
    player->StartCoroutine(player->FPSOpen(0.0f));
    tw.Frames(70);
    auto* look = player->fpsModGameObject->GetComponent<FPSController>();
    ASSERT_NE(look, nullptr);
    // Read just before the shot, so coins that the player already had do not count toward the
    // payment.
    const int coins = Datas::PlayerData::Coin();

    const engine::Vector2 finger{960, 540};
    input.PointerDown(finger);
    for (int frame = 0; frame < 60; ++frame) {
        // The sight is set again before each frame and 0.4 above the chest's origin, so the shot
        // meets its body and not the ground it stands on.
        look->FPSmain->transform().LookAt(chest->position() + engine::Vector3{0.0f, 0.4f, 0.0f});
        tw.Frames(1);
    }
    input.PointerUp(finger);
    tw.Frames(60);
    // An exact sum and not a minimum: a shot that paid twice would add 500 and fail.
    EXPECT_EQ(Datas::PlayerData::Coin(), coins + 250) << "the money chest pays once for the shot";
}

TEST_F(LevelContentTest, TheFollowCameraTrailsTheHelicopterStepsAsideForAimingAndFliesToTheFinishView) {
    using Miscellaneous::Camera::CameraFollow;
    CameraFollow* cam = CameraFollow::cam.get();
    ASSERT_NE(cam, nullptr);
    ASSERT_EQ(cam->camTransform.get(), &player->TpsCam->transform());
    ASSERT_NE(player->TpsCam->transform().parent(), &player->transform())
        << "the camera is not carried by the helicopter: it trails it";
    const engine::Transform& camera = player->TpsCam->transform();
    const engine::Transform* behind = cam->Target.get();
    ASSERT_NE(behind, nullptr);
    // True when the camera's forward direction is within about 8 degrees of the helicopter, since
    // the cosine of that angle is 0.99.
    auto looksAtTheHelicopter = [&] {
        const engine::Vector3 toHeli = (cam->LookAt->position() - camera.position()).normalized();
        return engine::Vector3::Dot(camera.forward(), toHeli) > 0.99f;
    };

    Datas::PlayerData::SetLastPlayedLevel(0);
    manager->LoadLevel();
    for (int frame = 0; frame < 60 * 20 && !player->isGunControl; ++frame) tw.Frames(1);
    ASSERT_TRUE(player->isGunControl);
    // The camera trails with a delay, so it gets a second to settle after the helicopter has
    // stopped.
    tw.Frames(60);
    EXPECT_LT(engine::Vector3::Distance(camera.position(), behind->position() + player->saveCamPos), 0.5f)
        << "settled behind the helicopter at the cover";
    EXPECT_TRUE(looksAtTheHelicopter());

    player->StartCoroutine(player->FPSOpen(0.0f));
    tw.Frames(240);
    // The same target serves both views and only the offset differs: saveCamPos for trailing,
    // kAimingCameraOffset while the rig is in use.
    EXPECT_LT(engine::Vector3::Distance(camera.position(),
                                        behind->position() + Controller::PlayerController::kAimingCameraOffset),
              1.0f)
        << "out of the way while aiming";

    enemies->currentLevel_enemyCounter = 2;
    player->StartCoroutine(player->OpenTps(1.0f));
    // The return gets 45 frames, three quarters of a second, which is why the tolerance is wider
    // here than for the settled view above.
    tw.Frames(45);
    EXPECT_LT(engine::Vector3::Distance(camera.position(), behind->position() + player->saveCamPos), 1.0f)
        << "back behind the helicopter for the flight to the next cover";
    EXPECT_TRUE(looksAtTheHelicopter());

    tw.Frames(30);
    player->GetComponent<engine::WaypointMover>()->Stop();  // the last cover: the path is over
    player->StartCoroutine(player->VictoryTps(true));
    tw.Frames(90);
    EXPECT_TRUE(cam->endCam);
    // Taken as a local position, because the listed places are compared in the same local terms;
    // the world position would match none of them.
    const engine::Vector3 finish = cam->finishTarget->localPosition();
    bool listed = false;
    for (const engine::Vector3& entry : cam->finishTargetList)
        listed = listed || engine::Vector3::Distance(entry, finish) < 1e-4f;
    EXPECT_TRUE(listed) << "the finish view is one of the listed places";
    EXPECT_GT(cam->Offset.y, player->saveCamPos.y + 1.0f) << "the finish view drifts up";
    // The offset keeps drifting while the camera follows it, so the camera is allowed to lag up to
    // 3 m behind.
    EXPECT_LT(engine::Vector3::Distance(camera.position(), cam->finishTarget->position() + cam->Offset), 3.0f);
    const engine::Vector3 toModel = (player->tpsCharacter->transform().position() - camera.position()).normalized();
    EXPECT_GT(engine::Vector3::Dot(camera.forward(), toModel), 0.99f) << "watching the helicopter fly away";

    // A time scale of 0 for one frame is the signal that ends the fly-away. It is set back to 1
    // straight after, as it is global and would freeze the frames that follow.
    engine::Time::set_timeScale(0.0f);  // the victory popup ends the fly-away
    tw.Frames(1);
    engine::Time::set_timeScale(1.0f);
    player->PlayerReset();
    EXPECT_FALSE(cam->endCam) << "the next level starts in the trailing view";
}

}  // namespace
