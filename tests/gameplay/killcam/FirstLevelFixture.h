#pragma once
// The first level loaded from the game scene's own content (the gameplay and enemy parts of the
// game scene), with a stepped world and an in-memory preferences store, and a sniper that aims
// the open rig at the first live enemy's chest and fires.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "common/GameSceneFixture.h"
#include "core/data/PlayerData.h"
#include "core/util/ObjectPool.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "gameplay/bullets/AsSniperKit.h"
#include "gameplay/killcam/AsActionCamera.h"
#include "gameplay/levels/LevelFinishedArgs.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/weapons/FPSController.h"
#include "gameplay/weapons/GunHanddle.h"

namespace hf::test {

class FirstLevel {
public:
    FirstLevel() {
        engine::Random::InitState(3);
        Utilities::ObjectPool::ResetForTests();
        MakeGameScene(tw);
        Managers::LevelManager::LevelCompleted.Add(engine::Delegate<Models::LevelFinishedArgs>(
            this, [this](Models::LevelFinishedArgs a) { results.push_back(a.success); }));
        Datas::PlayerData::SetLastPlayedLevel(0);
        Managers::LevelManager::Instance()->LoadLevel();
        player = Controller::PlayerController::player.get();
        killCam = AsSniperKit::ActionCam.get();
    }
    ~FirstLevel() {
        Managers::LevelManager::LevelCompleted.Remove(
            engine::Delegate<Models::LevelFinishedArgs>(this, [](Models::LevelFinishedArgs) {}));
        Controller::PlayerController::player.reset();
        AsSniperKit::ActionCam.reset();
        Utilities::ObjectPool::ResetForTests();
        engine::Time::set_timeScale(1.0f);
        scene_.Leave();
    }
    FirstLevel(const FirstLevel&) = delete;
    FirstLevel& operator=(const FirstLevel&) = delete;

    Managers::EnemyManager& enemies() const { return *Managers::EnemyManager::Instance(); }

    // Steps until the player aims at a live enemy from a cover (rig open), at most MAXSECONDS of
    // frames; whether it does.
    bool ReachAim(const std::function<void()>& frame, int maxSeconds = 120) {
        return ReachAim(*player, frame, [this] { return !results.empty(); }, maxSeconds);
    }
    // The same for any game: FRAME steps it, OVER tells that the level has ended.
    static bool ReachAim(Controller::PlayerController& player, const std::function<void()>& frame,
                         const std::function<bool()>& over, int maxSeconds = 120) {
        auto enemies = Managers::EnemyManager::Instance();
        for (int second = 0; second < maxSeconds && !over(); ++second) {
            if (!player.isGunControl || enemies->enemyList.empty()) {
                for (int i = 0; i < 60; ++i) frame();
                continue;
            }
            if (!player.fpsModGameObject->activeSelf()) {
                player.StartCoroutine(player.FPSOpen(0.0f));
                for (int i = 0; i < 70; ++i) frame();
                continue;
            }
            if (enemies->enemyList.front()) return true;
            frame();
        }
        return false;
    }
    // Aims the open rig at the first live enemy's chest and fires once.
    void AimAndShoot() { AimAndShoot(*player); }
    static void AimAndShoot(Controller::PlayerController& player) {
        engine::GameObject* target = Managers::EnemyManager::Instance()->enemyList.front().get();
        engine::Transform* chest = target->transform().Find("Hips/Spine");
        auto* look = player.fpsModGameObject->GetComponent<FPSController>();
        look->FPSmain->transform().LookAt(chest ? chest->position() : target->transform().position());
        player.fpsModGameObject->GetComponent<GunHanddle>()->Shoot();
    }
    // Whether the player sees through one of its own cameras (the rig's or the third person's).
    static bool PlayerViewOn() {
        for (engine::Camera* cam : engine::Camera::AllCamerasIncludingDisabled())
            if (cam->enabled() && !cam->GetComponent<AsActionCamera>()) return true;
        return false;
    }

    TestWorld tw;
    std::vector<bool> results;
    Controller::PlayerController* player = nullptr;
    AsActionCamera* killCam = nullptr;

private:
    GameSceneState scene_{tw};
};

}  // namespace hf::test
