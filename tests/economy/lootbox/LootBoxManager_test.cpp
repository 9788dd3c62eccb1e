// Loot boxes: how full the next box is after each won level, and what a box pays out.

#include "economy/lootbox/LootBoxManager.h"

#include <gtest/gtest.h>

#include "economy/lootbox/ArmorLootBox.h"
#include "economy/lootbox/WeaponLootBox.h"
#include "economy/shop/EconomyScene.h"
#include "core/data/PlayerData.h"
#include "engine/core/Log.h"

namespace hftest {
namespace {

using Datas::PlayerData;
using Managers::LootBoxManager;

// Fixture for box progress and payouts. The manager singleton is reset in the BeforeSection hook,
// so a lootBoxes list that one test has replaced does not carry over to the next.
class LootBoxTest : public EconomyScene {
protected:
    void BeforeSection(engine::World&) override { LootBoxManager::ResetForTests(); }
    LootBoxManager& boxes() { return *LootBoxManager::Instance(); }
};

TEST_F(LootBoxTest, FillRisesByTheBoxSpanAndEndsAfterTheLastBox) {
    StartScene();
    Datas::WeaponLootBox at5, at12;
    at5.rewardedAt = 5;
    at12.rewardedAt = 12;
    // This replaces the manager's list with plain pointers to locals, so the boxes must outlive
    // every progress call in the test.
    boxes().lootBoxes = {&at5, &at12};
    struct Case {
        int level;
        float previous, current;
        Datas::LootBoxData* box;
    };
    // Progress is measured from the previous box, not from level 0. The second box spans 12 - 5 =
    // 7 levels, so level 7 goes from (6 - 5) / 7 to (7 - 5) / 7. Level 13 is past the last box and
    // gives zeros and a null box.
    const Case cases[] = {
        {1, 0.0f, 1.0f / 5, &at5},  {5, 4.0f / 5, 1.0f, &at5},   {6, 0.0f, 1.0f / 7, &at12},
        {7, 1.0f / 7, 2.0f / 7, &at12}, {12, 6.0f / 7, 1.0f, &at12}, {13, 0.0f, 0.0f, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        auto [previous, current, box] = boxes().GetLootBoxProgress(c.level);
        EXPECT_FLOAT_EQ(previous, c.previous);
        EXPECT_FLOAT_EQ(current, c.current);
        EXPECT_EQ(box, c.box);
    }
    EXPECT_TRUE(boxes().HasLootBox(12));
    EXPECT_FALSE(boxes().HasLootBox(11));

    // One box at 10: a tenth per win, full at the tenth.
    Datas::WeaponLootBox at10;
    at10.rewardedAt = 10;
    boxes().lootBoxes = {&at10};
    for (int level = 1; level <= 10; ++level)
        EXPECT_FLOAT_EQ(std::get<1>(boxes().GetLootBoxProgress(level)), level / 10.0f) << level;
}

TEST_F(LootBoxTest, ABoxPaysItsRewardOnceAndWarnsAboutArmourTheShopCannotSelect) {
    StartScene();
    Datas::ArmorLootBox armour;
    armour.rewardId = "301";
    armour.adRewardId = "379";  // no shop entry
    armour.quantity = 2;
    armour.Collect();
    EXPECT_EQ(inventory().GetQuantity("301"), 2);
    armour.Collect();
    EXPECT_EQ(inventory().GetQuantity("301"), 2) << "owned rewards are not granted again";
    engine::log::Capture capture;
    // The logged error concerns selection only: the two units of 379 are still added to the
    // inventory, as the quantity check below shows.
    armour.CollectWithAd();
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error,
                                 "Item with id \"379\" cannot be selected because it is not a shop item!"));
    EXPECT_EQ(inventory().GetQuantity("379"), 2);
    EXPECT_NE(PlayerData::SelectedArmor(), "301") << "a box never selects";
}

TEST_F(LootBoxTest, ShippedBoxesAscendAndRewardShopItems) {
    StartScene();
    // Starting from 0 with a strict comparison demands that the first box is at level 1 or later
    // and that no two share a level, which would leave a span of zero.
    int previous = 0;
    ASSERT_FALSE(boxes().lootBoxes.empty());
    for (const auto* box : boxes().lootBoxes) {
        EXPECT_GT(box->rewardedAt, previous);
        previous = box->rewardedAt;
        EXPECT_NE(shop().Find(box->rewardId), nullptr) << box->rewardId;
        EXPECT_NE(shop().Find(box->adRewardId), nullptr) << box->adRewardId;
    }
}

}  // namespace
}  // namespace hftest
