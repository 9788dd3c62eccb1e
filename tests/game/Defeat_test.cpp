// A level lost, once by each cause, through the real program: the pilot plays (or fails to) and
// the defeat popup comes up, its retry ready to be pressed. Each case says what the world was
// like at the moment the level reported its loss, so a loss by another cause does not pass.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "common/pilot/GamePilot.h"
#include "common/pilot/LevelList.h"
#include "common/pilot/LevelPilot.h"
#include "core/data/PlayerData.h"
#include "core/flow/EndControl.h"
#include "core/flow/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/levels/LevelBehaviour.h"
#include "gameplay/levels/LevelFinishedArgs.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/levels/WayPointController.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/weapons/Gun.h"

namespace hf::test {
namespace {

constexpr int kSecond = 60;
constexpr int kSplashFrames = 20 * kSecond;

using Controller::PlayerController;

// One game run up to a loss.
class DefeatRun {
public:
    explicit DefeatRun(const std::string& levelName) {
        for (const LevelEntry& level : GameLevels())
            if (level.name == levelName) index_ = level.index;
        EXPECT_GE(index_, 0) << levelName << " is not among the game's levels";
    }
    ~DefeatRun() {
        if (listening_) Managers::LevelManager::LevelCompleted.Remove(results_);
    }
    DefeatRun(const DefeatRun&) = delete;
    DefeatRun& operator=(const DefeatRun&) = delete;

    // Start-up to the game scene at the level; WHENENDED runs at the moment the level reports
    // its result (the world as it is when the level is decided).
    bool Start(std::function<void()> whenEnded) {
        if (index_ < 0 || !game.Boot()) return false;
        Datas::PlayerData::SetLastPlayedLevel(index_);
        if (!game.PlayToGame(kSplashFrames)) return false;
        whenEnded_ = std::move(whenEnded);
        Managers::LevelManager::LevelCompleted.Add(results_);
        listening_ = true;
        return true;
    }
    // Frames until the helicopter has stopped at the level's first cover.
    bool ToTheFirstCover() {
        auto enemies = Managers::EnemyManager::Instance();
        return game.RunUntil([&] { return Player().isGunControl && enemies && !enemies->enemyList.empty(); },
                             30 * kSecond);
    }
    int index() const { return index_; }
    static PlayerController& Player() { return *PlayerController::player; }
    static Behaviours::LevelBehaviour& Level() { return *Managers::LevelManager::Instance()->CurrentLevel; }

    // A box across the line from the helicopter to the open group: the fire toward them meets it.
    engine::GameObject& PlaceBetweenGunAndEnemies(const std::string& tag) {
        auto enemies = Managers::EnemyManager::Instance();
        const engine::Vector3 from = Player().transform().position();
        const engine::Vector3 to = enemies->enemyList.front()->transform().position();
        engine::GameObject& box = game.world->CreateGameObject("Blocker");
        box.set_tag(tag);
        box.transform().SetParent(&Level().transform(), false);
        box.transform().set_position(from + (to - from) * 0.5f);
        box.transform().set_rotation(engine::Quaternion::LookRotation(to - from));
        box.AddComponent<engine::BoxCollider>().set_size({40.0f, 40.0f, 0.5f});
        return box;
    }
    bool ToTheDefeatPopup(int maxFrames) {
        return pilotAtControls ? pilot.PlayLevel(maxFrames).lost
                               : pilot.Idle([&] { return game.FindButton(LevelPilot::kDefeatRetry) != nullptr; }, maxFrames);
    }

    GamePilot game;
    LevelPilot pilot{game};
    bool pilotAtControls = true;
    int results = 0;
    bool won = false;

private:
    int index_ = -1;
    std::function<void()> whenEnded_;
    bool listening_ = false;
    engine::Delegate<Models::LevelFinishedArgs> results_{this, [this](Models::LevelFinishedArgs args) {
        ++results;
        won = args.success;
        if (whenEnded_) whenEnded_();
    }};
};

// The level's timer had not run out: the loss came from elsewhere.
bool TimeLeft() { return Managers::LevelManager::Instance()->Timer > 0.0f; }
// Still at the first group: no group was cleared, so no end-of-group rule decided.
bool NoGroupCleared() {
    auto enemies = Managers::EnemyManager::Instance();
    return enemies->spawnOpenCounter == 0 && !enemies->enemyList.empty();
}

struct DefeatCase {
    const char* cause;
    const char* level;
    // Sets the scene up at the first cover and returns what must hold when the level ends.
    std::function<std::function<bool()>(DefeatRun&)> arrange;
};
void PrintTo(const DefeatCase& c, std::ostream* out) { *out << c.cause; }

const DefeatCase kCases[] = {
    // The pilot never takes aim: the timer runs out.
    {"time", "Outpost",
     [](DefeatRun& run) -> std::function<bool()> {
         run.pilotAtControls = false;
         return [] { return Managers::LevelManager::Instance()->Timer <= 0.0f; };
     }},
    // The helicopter is down to its last point of health; the pilot shoots wide until the
    // enemies' fire takes it below zero, then clears the group: the level ends there.
    {"health", "Harbor",
     [](DefeatRun& run) -> std::function<bool()> {
         DefeatRun::Player().health = 1.0f;
         run.pilot.missBy = {0.0f, 25.0f, 0.0f};
         for (int frame = 0; frame < 60 * kSecond && DefeatRun::Player().health >= 0.0f; ++frame) run.pilot.PlayFrame();
         EXPECT_LT(DefeatRun::Player().health, 0.0f) << "the enemies' fire takes the last health";
         run.pilot.missBy = {};
         const int groups = Managers::EnemyManager::Instance()->currentLevel_enemyCounter;
         return [groups] {
             return TimeLeft() && DefeatRun::Player().health < 0.0f &&
                    Managers::EnemyManager::Instance()->currentLevel_enemyCounter < groups;
         };
     }},
    // Under the clip rule, the cartridges go into a wall in front of the enemies until the clip
    // is spent with groups still left.
    {"clip rule", "Harbor",
     [](DefeatRun& run) -> std::function<bool()> {
         Managers::GameManager::Instance()->EndControl = Managers::EndControl::Clip;
         run.PlaceBetweenGunAndEnemies("Untagged");
         return [] {
             const Gun* gun = Gun::ActiveGun();
             return TimeLeft() && gun && gun->Clip <= 1 &&
                    Managers::EnemyManager::Instance()->currentLevel_enemyCounter > 0;
         };
     }},
    // A friendly vehicle stands in the line of fire; the first bullet strikes it.
    {"ally hit", "Outpost",
     [](DefeatRun& run) -> std::function<bool()> {
         run.PlaceBetweenGunAndEnemies("Ally");
         return [] { return TimeLeft() && NoGroupCleared(); };
     }},
    // The end-of-path trigger lies at the second cover's waypoint: once the pilot has cleared
    // the first group, the helicopter flies into it.
    {"end of path", "Outpost",
     [](DefeatRun&) -> std::function<bool()> {
         const auto* path = DefeatRun::Level().playerWaypoint.get();
         engine::Transform* end = DefeatRun::Level().transform().Find("EndOfPath");
         EXPECT_TRUE(path && path->waypointList.size() >= 2 && end);
         if (path && path->waypointList.size() >= 2 && end) end->set_position(path->waypointList[1]->position());
         return [end] {
             const auto* box = end ? end->gameObject().GetComponent<engine::Collider>() : nullptr;
             const auto* body = DefeatRun::Player().GetComponent<engine::Collider>();
             return TimeLeft() && box && body && box->bounds().Intersects(body->bounds());
         };
     }},
};

class Defeat : public ::testing::TestWithParam<DefeatCase> {};

TEST_P(Defeat, TheLevelIsLostByItsCauseAndTheDefeatPopupComes) {
    const DefeatCase& c = GetParam();
    DefeatRun run(c.level);
    bool causeHeld = false;
    std::function<bool()> cause;
    ASSERT_TRUE(run.Start([&] { causeHeld = cause && cause(); }));
    ASSERT_TRUE(run.ToTheFirstCover());
    cause = c.arrange(run);
    ASSERT_TRUE(run.ToTheDefeatPopup(120 * kSecond)) << "the defeat popup's retry comes up";
    EXPECT_EQ(run.results, 1);
    EXPECT_FALSE(run.won);
    EXPECT_TRUE(causeHeld) << "the level was lost by " << c.cause;
    EXPECT_EQ(Datas::PlayerData::LastPlayedLevel(), run.index()) << "the same level is played again";
}

INSTANTIATE_TEST_SUITE_P(Game, Defeat, ::testing::ValuesIn(kCases), [](const ::testing::TestParamInfo<DefeatCase>& info) {
    std::string name = info.param.cause;
    for (char& ch : name)
        if (ch == ' ') ch = '_';
    return name;
});

}  // namespace
}  // namespace hf::test
