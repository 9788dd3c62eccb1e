#pragma once
// What the progression screens' tests share: a stepped world with an in-memory preferences store
// and the world's manual wall clock as the active clock, the game's types and content (the source
// tree's, found through HF_SOURCE_DIR, which CTest sets; the working folder's otherwise), a
// fresh screen registry and game manager, and a builder
// of a popup (view-model and view on one object, the content as a child) registered and
// initialized the way the screen manager does it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "common/WorldFixture.h"
#include "core/flow/GameManager.h"
#include "core/flow/UIManager.h"
#include "core/startup/GameTypes.h"
#include "core/ui/UIModule.h"
#include "engine/core/Clock.h"
#include "engine/data/Content.h"
#include "engine/data/Registry.h"
#include "engine/platform/Preferences.h"

namespace hf::test::progression {

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot_ = engine::Content::Root();
        if (const char* source = std::getenv("HF_SOURCE_DIR")) engine::Content::SetRoot(std::string(source) + "/content");
        Managers::RegisterGameTypes(engine::Registry::Instance());
        store_ = engine::PreferencesStore::OpenInMemory();
        engine::PlayerPrefs::Use(store_.get());
        engine::SetActiveWallClock(tw.world.manualWallClock());
        Kalmora::Core::UIModule::ResetForTests();
        Managers::GameManager::ResetForTests();
        Managers::UIManager::ResetForTests();
        module = &tw.Make("UI").AddComponent<Kalmora::Core::UIModule>();
        // The game manager builds the game as it wakes (the screen registry included): made
        // first, so it does that once, before the test lists its screens.
        game = &tw.Make("Game").AddComponent<Managers::GameManager>();
    }
    void TearDown() override {
        Kalmora::Core::UIModule::ResetForTests();
        Managers::GameManager::ResetForTests();
        Managers::UIManager::ResetForTests();
        engine::SetActiveWallClock(nullptr);
        engine::PlayerPrefs::Use(nullptr);
        engine::Content::SetRoot(previousRoot_);
    }

    // A popup of view-model VM and view V named NAME: VM and V on the root, the content as the
    // child "Content". Listed in the screen registry; InitializeScreens then initializes every
    // listed screen in order, as the screen manager does at game start.
    template <class VM, class V>
    VM& MakeScreen(const std::string& name) {
        engine::GameObject& root = tw.Make(name);
        engine::GameObject& content = tw.Make("Content", &root);
        V& view = root.AddComponent<V>();
        view.contentRoot = &content;
        VM& vm = root.AddComponent<VM>();
        vm.view = &view;
        module->viewModels.emplace_back(&vm);
        return vm;
    }
    void InitializeScreens() { ASSERT_TRUE(module->InitializeModule()); }

    engine::ManualWallClock& clock() { return *tw.world.manualWallClock(); }
    // Runs frames for SECONDS of (unscaled) frame time.
    void Seconds(float seconds) { tw.Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    TestWorld tw;
    Kalmora::Core::UIModule* module = nullptr;
    Managers::GameManager* game = nullptr;

private:
    std::string previousRoot_;
    std::unique_ptr<engine::PreferencesStore> store_;
};

}  // namespace hf::test::progression
