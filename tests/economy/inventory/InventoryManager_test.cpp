// The owned items: the saved text exactly as written, adding and removing, and a damaged text.

#include "economy/inventory/InventoryManager.h"

#include <gtest/gtest.h>

#include "common/WorldFixture.h"
#include "core/data/PlayerData.h"
#include "economy/inventory/InventoryTypes.h"
#include "engine/core/Log.h"
#include "engine/data/Registry.h"
#include "engine/platform/Preferences.h"

namespace {

using Datas::PlayerData;
using Managers::InventoryManager;

// Runs every test against its own in-memory preferences, so the saved text starts out missing and
// nothing reaches the real store.
class InventoryManagerTest : public hf::test::WorldTest {
protected:
    static void SetUpTestSuite() { Registration::RegisterInventoryTypes(engine::Registry::Instance()); }
    void SetUp() override { engine::PlayerPrefs::Use(store_.get()); }
    // Detaches the store before the fixture, which owns it, is destroyed.
    void TearDown() override { engine::PlayerPrefs::Use(nullptr); }

    // Makes a new manager on a new object and loads it from the saved text. A second call within a
    // test therefore acts like a restart of the game.
    InventoryManager& Fresh() {
        auto& m = tw.Make("Inventory").AddComponent<InventoryManager>();
        m.Initialize();
        return m;
    }

    std::unique_ptr<engine::PreferencesStore> store_ = engine::PreferencesStore::OpenInMemory();
};

TEST_F(InventoryManagerTest, AddingWritesTheExactTextInFirstAddedOrder) {
    auto& m = Fresh();
    EXPECT_TRUE(m.inventory.list.empty());
    m.AddItem("100", 1);
    m.AddItem("300", 1);
    // Compared as a whole string, so the field names, their order and the lack of spaces are all
    // part of the saved format.
    EXPECT_EQ(PlayerData::Inventory(), R"({"list":[{"itemId":"100","quantity":1},{"itemId":"300","quantity":1}]})");
    m.AddItem("100", 1);
    EXPECT_EQ(PlayerData::Inventory(), R"({"list":[{"itemId":"100","quantity":2},{"itemId":"300","quantity":1}]})");
    m.AddItem("300", 0);
    EXPECT_EQ(PlayerData::Inventory(), R"({"list":[{"itemId":"100","quantity":2},{"itemId":"300","quantity":1}]})");
    m.AddItem("300", -3);  // added unchanged: the entry stays, no longer owned
    // 1 + 0 - 3 = -2: the quantity is not clamped at zero, and the entry can still be looked up.
    EXPECT_EQ(m.GetQuantity("300"), -2);
    EXPECT_FALSE(m.CheckInventory("300"));
    EXPECT_TRUE(m.GetBundleData("300"));
    EXPECT_FALSE(m.GetBundleData("400"));

    auto& again = Fresh();
    EXPECT_EQ(again.GetQuantity("100"), 2);
    EXPECT_EQ(again.GetQuantity("missing"), 0);
}

TEST_F(InventoryManagerTest, RemovingTakesAtMostWhatIsHeld) {
    auto& m = Fresh();
    m.AddItem("100", 2);
    m.AddItem("200", 3);
    EXPECT_EQ(m.RemoveItem("200", 1), 1);
    EXPECT_EQ(m.GetQuantity("200"), 2);
    // Five are asked for but two are held, so two are reported as removed. Nothing remains, and
    // the entry itself goes too.
    EXPECT_EQ(m.RemoveItem("100", 5), 2);
    EXPECT_FALSE(m.GetBundleData("100"));
    EXPECT_EQ(PlayerData::Inventory(), R"({"list":[{"itemId":"200","quantity":2}]})");
    const std::string before = PlayerData::Inventory();
    // Removing an unknown item reports 0 and leaves the saved text as it was.
    EXPECT_EQ(m.RemoveItem("900", 1), 0);
    EXPECT_EQ(PlayerData::Inventory(), before);
    EXPECT_TRUE(m.AddItemIfNotExist("100"));
    EXPECT_FALSE(m.AddItemIfNotExist("100"));
    EXPECT_EQ(m.GetQuantity("100"), 1);
}

TEST_F(InventoryManagerTest, ADamagedTextIsKeptAsideAndReportedOnce) {
    // Cut off after the last colon, so it cannot be parsed as JSON.
    const std::string damaged = R"({"list":[{"itemId":"100","quantity":)";
    PlayerData::SetInventory(damaged);
    {
        engine::log::Capture capture;
        auto& m = Fresh();
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
        // Adding saves over the normal key, so the damaged text survives only because loading had
        // already copied it to another one.
        m.AddItem("300", 1);
    }
    EXPECT_EQ(engine::PlayerPrefs::GetString("Inventory.corrupt-1"), damaged);
    EXPECT_EQ(PlayerData::Inventory(), R"({"list":[{"itemId":"300","quantity":1}]})");
    // A new capture starts from zero. This load reads the valid text saved above, so it neither
    // reports an error nor sets a second copy aside.
    engine::log::Capture capture;
    Fresh();
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Inventory.corrupt-2"));
}

}  // namespace
