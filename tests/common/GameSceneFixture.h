#pragma once
// Shared set-up of the tests that play the game scene and of those that draw it in a real window:
// the game's types registered, an in-memory preferences store, the test world's clock as the wall
// clock, the level and enemy managers reset; a small hidden window for the pictures, and a way to
// keep each picture for a look.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "common/WorldFixture.h"
#include "core/startup/GameTypes.h"
#include "engine/core/Clock.h"
#include "engine/core/Text.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Registry.h"
#include "engine/data/Resources.h"
#include "engine/platform/Preferences.h"
#include "engine/window/Screenshot.h"
#include "engine/window/Window.h"
#include "engine/window/WindowFixture.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/levels/LevelBehaviour.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/player/PlayerController.h"

namespace hf::test {

// The options of a hidden WIDTH x HEIGHT window without vsync, as the picture tests open it.
inline engine::WindowOptions HiddenWindow(int width, int height) {
    engine::WindowOptions options;
    options.width = width;
    options.height = height;
    options.hidden = true;
    options.vsync = false;
    return options;
}

// With HF_LEVEL_SHOTS=<folder> set, SHOT is written there as <NAME>.png, to look at.
inline void KeepShot(const engine::Screenshot& shot, const std::string& name) {
    const char* dir = std::getenv("HF_LEVEL_SHOTS");
    if (dir && *dir) shot.SavePng(engine::text::Concat({dir, "/", name, ".png"}));
}

// What the game scene needs before it is made: the game's types registered, an in-memory
// preferences store, TW's clock as the wall clock, and the level, enemy and level-behaviour
// managers reset. Leave (or the destructor) lets go of the player and of the store and clock.
class GameSceneState {
public:
    explicit GameSceneState(TestWorld& tw) {
        Managers::RegisterGameTypes(engine::Registry::Instance());
        store_ = engine::PreferencesStore::OpenInMemory();
        engine::PlayerPrefs::Use(store_.get());
        engine::SetActiveWallClock(&tw.clock());
        Managers::LevelManager::ResetForTests();
        Managers::EnemyManager::ResetForTests();
        Behaviours::LevelBehaviour::ResetForTests();
    }
    ~GameSceneState() { Leave(); }
    GameSceneState(const GameSceneState&) = delete;
    GameSceneState& operator=(const GameSceneState&) = delete;

    void Leave() {
        if (!store_) return;
        Controller::PlayerController::player.reset();
        engine::SetActiveWallClock(nullptr);
        engine::PlayerPrefs::Use(nullptr);
        store_.reset();
    }

private:
    std::unique_ptr<engine::PreferencesStore> store_;
};

// The gameplay and enemy parts of the game scene, made and stepped one frame.
inline void MakeGameScene(TestWorld& tw) {
    engine::Instantiate(*engine::Resources::LoadTemplate("Scene/Gameplay"));
    engine::Instantiate(*engine::Resources::LoadTemplate("Scene/Enemies"));
    tw.Frames(1);
}

// The gameplay part of the game scene with a bare enemy manager in place of the enemies' part.
inline void MakeGameplayScene(TestWorld& tw) {
    engine::Instantiate(*engine::Resources::LoadTemplate("Scene/Gameplay"));
    tw.Make("Enemies").AddComponent<Managers::EnemyManager>();
}

// The game scene in a hidden 640 x 360 window (skipped without a display), with an enemy manager
// of its own, for pictures of the levels.
class GameSceneWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        HF_REQUIRE_DISPLAY();
        // A display whose OpenGL context cannot be made (a busy virtual display) draws nothing to check.
        if (!window.Open(HiddenWindow(640, 360))) GTEST_SKIP() << "no OpenGL window on this display";
        scene_ = std::make_unique<GameSceneState>(tw);
        MakeGameplayScene(tw);
    }
    void TearDown() override {
        scene_.reset();
        window.Close();
    }

    static void Keep(const engine::Screenshot& shot, const std::string& name) { KeepShot(shot, name); }

    TestWorld tw;
    engine::Window window;

private:
    std::unique_ptr<GameSceneState> scene_;
};

}  // namespace hf::test
