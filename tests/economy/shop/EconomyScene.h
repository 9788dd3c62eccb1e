#pragma once
// The economy section of the game scene, loaded from the real content over a fresh in-memory
// player-data store: the shop catalogue, the owned items and the item settings.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "common/WorldFixture.h"
#include "core/startup/GameTypes.h"
#include "economy/inventory/InventoryManager.h"
#include "economy/shop/ItemManager.h"
#include "economy/shop/ShopManager.h"
#include "engine/data/Content.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Registry.h"
#include "engine/data/Resources.h"
#include "engine/platform/Preferences.h"

namespace hftest {

class EconomyScene : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Managers::RegisterGameTypes(engine::Registry::Instance());
        const char* source = std::getenv("HF_SOURCE_DIR");
        engine::Content::SetRoot(std::string(source ? source : ".") + "/content");
    }
    void SetUp() override { engine::PlayerPrefs::Use(prefs_.get()); }
    void TearDown() override {
        world_.reset();
        engine::PlayerPrefs::Use(nullptr);
    }

    // A new game scene start over the same player data: loads the section, then the owned items
    // and the catalogue in the game set-up's order.
    void StartScene() {
        world_.reset();
        Managers::ShopManager::ResetForTests();
        Managers::InventoryManager::ResetForTests();
        Managers::ItemManager::ResetForTests();
        world_ = std::make_unique<hf::test::TestWorld>();
        BeforeSection(world_->world);
        const engine::Template* section = engine::Resources::LoadTemplate("Scene/Economy");
        ASSERT_NE(section, nullptr);
        ASSERT_NE(engine::Instantiate(*section), nullptr);
        inventory().Initialize();
        shop().Initialize();
    }
    // Runs in each new world before the section is loaded (tests install stand-ins here).
    virtual void BeforeSection(engine::World&) {}

    Managers::ShopManager& shop() { return *Managers::ShopManager::Instance(); }
    Managers::InventoryManager& inventory() { return *Managers::InventoryManager::Instance(); }

    std::unique_ptr<engine::PreferencesStore> prefs_ = engine::PreferencesStore::OpenInMemory();
    std::unique_ptr<hf::test::TestWorld> world_;
};

}  // namespace hftest
