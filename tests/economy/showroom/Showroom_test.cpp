// The showroom over the section's real layouts: opened after a purchase with the "equipped" look,
// from the shop's review button with the stats, and from the owned items' sniper-rifle and armour
// cards; it stands in for the shop and gives it back on the same page, with the shop opener's way
// back intact. And the shop's live preview: the store camera's flight per page and the page's
// model wearing the entry shown.

#include <gtest/gtest.h>

#include <cmath>

#include "ShowroomScene.h"
#include "core/data/PlayerData.h"
#include "core/ui/CustomButtonElement.h"
#include "economy/inventory/InventoryItemElement.h"
#include "economy/inventory/InventoryView.h"
#include "economy/lootbox/LootBoxModel.h"
#include "economy/lootbox/LootBoxView.h"
#include "economy/lootbox/WeaponLootBox.h"
#include "economy/shop/ShopCategoryButton.h"
#include "economy/shop/ShopModel.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"

namespace hftest {
namespace {

using Datas::PlayerData;
using Enumerations::ShopItemCategory;

class ShowroomTest : public ShowroomScene {
protected:
    bool RowShown(const engine::Ref<engine::ui::Label>& text) {
        return text && text->transform().parent()->gameObject().activeSelf();
    }
    // Names of the showroom's item models now shown.
    std::vector<std::string> ShownModels() {
        std::vector<std::string> shown;
        for (const auto& model : room().showItemList)
            if (model && model->activeSelf()) shown.push_back(model->name());
        return shown;
    }
    void Close(engine::ui::Button& button) {
        button.Press();
        world_->Frames(30);
    }
};

TEST_F(ShowroomTest, ABoughtRifleIsShownEquippedInPlaceOfTheShopWhichComesBackOnTheSamePage) {
    PlayerData::SetLastPlayedLevel(4);
    PlayerData::SetCoin(1000);
    Start();
    OpenShop();
    shopView().sniperCategoryButton->Press();
    world_->Frames(30);
    SettleOn("101");
    ASSERT_TRUE(shopView().buyButton->interactable);
    shopView().buyButton->Press();
    world_->Frames(30);

    EXPECT_EQ(PlayerData::SelectedSniperWeapon(), "101");
    EXPECT_TRUE(room().IsOpened());
    EXPECT_FALSE(shopView().IsActive()) << "the showroom replaces the shop";
    EXPECT_TRUE(room().equipObj->activeSelf());
    EXPECT_FALSE(room().featuresUIObj->activeSelf());
    EXPECT_TRUE(room().buyShowRoom->activeSelf());
    EXPECT_EQ(ShownModels(), std::vector<std::string>{"SniperRifle"});
    EXPECT_FALSE(store->gameObject().activeSelf()) << "the shop's preview rig is hidden";
    EXPECT_FLOAT_EQ(room().gunShowRoomAmmoValue->maxValue(), 25.0f);
    EXPECT_EQ(room().itemShowRoomName->text(), "Hawkeye SR") << "the shop's entry";

    Close(*room().closeButton);
    EXPECT_FALSE(room().IsActive());
    EXPECT_TRUE(shopView().IsOpened());
    EXPECT_EQ(shop->Model()->SelectedPage.Value(), ShopItemCategory::SniperGun);
    EXPECT_EQ(shop->Model()->CurrentState.Value().selectedItemId, "101");
    EXPECT_EQ(shopView().scrollSnap->currentPage(), 1);
    EXPECT_FALSE(room().buyShowRoom->activeSelf());
    EXPECT_TRUE(ShownModels().empty());
    EXPECT_TRUE(store->gameObject().activeSelf()) << "the preview is back";
}

TEST_F(ShowroomTest, TheReviewButtonShowsTheEntrysStatsAgainstItsBaseItem) {
    PlayerData::SetLastPlayedLevel(4);
    Start();
    OpenShop();
    shopView().sniperCategoryButton->Press();
    world_->Frames(30);
    SettleOn("101");
    ASSERT_TRUE(shopView().reviewWeaponButton->gameObject().activeInHierarchy());
    shopView().reviewWeaponButton->Press();
    world_->Frames(30);

    ASSERT_TRUE(room().IsOpened());
    EXPECT_FALSE(room().equipObj->activeSelf());
    EXPECT_TRUE(room().featuresUIObj->activeSelf());
    EXPECT_EQ(ShownModels(), std::vector<std::string>{"SniperRifle"});
    EXPECT_EQ(room().itemShowRoomName->text(), "Hawkeye SR");
    EXPECT_EQ(room().gunShowRoomDamage->text(), "+20");
    EXPECT_EQ(room().gunShowRoomAmmo->text(), "+1");
    EXPECT_FLOAT_EQ(room().damageShowRoomValue->value(), 120.0f);
    EXPECT_TRUE(RowShown(room().gunShowRoomDamage));
    EXPECT_FALSE(RowShown(room().heliShowRoomHealth));
    Close(*room().closeButton);
    ASSERT_TRUE(shopView().IsOpened());

    // An entry not reached yet hides the review button and every stat row of the showroom.
    const auto& entries = *shop->Model()->CurrentState.Value().items;
    SettleOn(entries.back()->item->id);
    EXPECT_FALSE(shopView().reviewWeaponButton->gameObject().activeSelf());
    EXPECT_FALSE(RowShown(room().itemShowRoomName));
    EXPECT_FALSE(RowShown(room().gunShowRoomDamage));

    // A page without a showroom model opens the showroom with no model at all.
    room().showRoomItem.erase(ShopItemCategory::SniperGun);
    showroom->BuyShowRoom(ShopItemCategory::SniperGun, false);
    EXPECT_TRUE(ShownModels().empty());
}

// The owned items' sniper-rifle and armour cards: each closes the owned items, fills its kind's
// rows against the base item of that kind, wears the record and opens the showroom.
TEST_F(ShowroomTest, AnOwnedSniperOrArmourCardOpensTheShowroomWithItsRowsAgainstTheBase) {
    struct Case {
        const char* id;
        ShopItemCategory page;
        const char* model;
        const char* texture;
    };
    for (const Case& c : {Case{"103", ShopItemCategory::SniperGun, "SniperRifle", "Weapons/Sniper_103"},
                          Case{"301", ShopItemCategory::Armor, "Helicopter", "Armor/Armor_301"}}) {
        SCOPED_TRACE(c.id);
        Start();
        inventory().AddItem(c.id, 1);
        OpenShop();
        shopView().envarterButton->Press();
        world_->Frames(30);
        ASSERT_TRUE(items->View()->IsOpened());
        Elements::InventoryItemElement* card = nullptr;
        for (engine::Transform* child : items->View()->itemsRoot->children())
            if (auto* e = child->gameObject().GetComponent<Elements::InventoryItemElement>(); e && e->Model && e->Model->id == c.id)
                card = e;
        ASSERT_NE(card, nullptr);
        card->button->Press();
        world_->Frames(30);

        EXPECT_FALSE(items->View()->IsActive());
        EXPECT_TRUE(room().IsOpened());
        EXPECT_FALSE(shopView().IsActive());
        EXPECT_TRUE(room().featuresUIObj->activeSelf());
        EXPECT_EQ(ShownModels(), std::vector<std::string>{c.model});
        EXPECT_EQ(Worn(c.page), c.texture);
        const bool armour = c.page == ShopItemCategory::Armor;
        EXPECT_EQ(RowShown(room().heliShowRoomHealth), armour);
        EXPECT_EQ(RowShown(room().gunShowRoomDamage), !armour);
        if (armour) {
            EXPECT_EQ(room().heliShowRoomHealth->text(), "+5");
            EXPECT_EQ(room().heliShowRoomSpeed->text(), "+4");
            EXPECT_FLOAT_EQ(room().heliShowRoomSpeedSlider->value(), 84.0f);
        } else {
            EXPECT_EQ(room().gunShowRoomDamage->text(), "+60");
            EXPECT_EQ(room().gunShowRoomAmmo->text(), "+2");
        }
        Close(*room().closeButton);
        EXPECT_TRUE(shopView().IsOpened());
    }
}

// The shop's opener decides where its close leads. The showroom closes the shop without its own
// closing steps and reopens it afterwards: the loot box that opened the shop must still come back
// when the player finally leaves the shop, however often the showroom came in between.
TEST_F(ShowroomTest, AShopOpenedFromALootBoxLeadsBackToTheBoxAfterTheShowroom) {
    PlayerData::SetLastPlayedLevel(4);
    PlayerData::SetCoin(1000);
    Start();
    Datas::WeaponLootBox reward;
    reward.rewardId = "101";
    reward.adRewardId = "102";
    reward.rewardedAt = 5;
    Models::LootBoxModel::LootBox(0.2f, 0.4f, &reward);
    world_->Frames(60);
    box->View()->shopButton->Press();
    world_->Frames(30);
    ASSERT_TRUE(shopView().IsOpened());

    shopView().reviewWeaponButton->Press();
    world_->Frames(30);
    ASSERT_TRUE(room().IsOpened());
    Close(*room().closeButton);
    ASSERT_TRUE(shopView().IsOpened());
    shopView().sniperCategoryButton->Press();
    world_->Frames(30);
    SettleOn("101");
    shopView().buyButton->Press();
    world_->Frames(30);
    ASSERT_TRUE(room().IsOpened()) << "bought: shown equipped";
    Close(*room().closeButton);
    ASSERT_TRUE(shopView().IsOpened());
    EXPECT_FALSE(box->View()->IsActive()) << "the box waits behind the shop";

    shopView().topCloseButton->Press();
    world_->Frames(30);
    EXPECT_FALSE(shopView().IsActive());
    EXPECT_TRUE(box->View()->IsOpened()) << "back where the player was";
    EXPECT_TRUE(box->Model()->lootboxValid);
}

TEST_F(ShowroomTest, TheStoreCameraFliesToEachPageAndThePageModelWearsTheEntryShown) {
    PlayerData::SetLastPlayedLevel(4);
    Start();
    OpenShop();
    // Drawn into the picture the preview image shows, while the shop is up.
    ASSERT_TRUE(store->gameObject().activeSelf());
    ASSERT_NE(store->storeCamera.get(), nullptr);
    EXPECT_EQ(store->storeCamera->targetTexture(), engine::Textures::GetRenderTexture(shopView().storePlayerImage->texture));
    EXPECT_EQ(Worn(ShopItemCategory::Armor), "Armor/Armor_300") << "the selected armour";

    shopView().sniperCategoryButton->Press();
    world_->Frames(30);
    engine::Transform& camera = *store->storeCameraTransform.get();
    const engine::Vector3 target = store->targetCamTransform[1]->position();
    EXPECT_GT((camera.position() - target).magnitude(), 0.5f) << "still flying after half a second";
    world_->world.time().timeScale = 0.0f;  // the shop pauses the game: the flight is in real time
    world_->Frames(45);
    EXPECT_LT((camera.position() - target).magnitude(), 0.01f);
    EXPECT_NEAR(camera.localEulerAngles().y, store->lookatCamFloats[1], 0.1f);
    world_->world.time().timeScale = 1.0f;

    SettleOn("101");
    EXPECT_EQ(Worn(ShopItemCategory::SniperGun), "Weapons/Sniper_101") << "a revealed entry is tried on";
    const auto& entries = *shop->Model()->CurrentState.Value().items;
    SettleOn(entries.back()->item->id);
    EXPECT_EQ(Worn(ShopItemCategory::SniperGun), "Weapons/Locked") << "not reached yet";
    SettleOn("100");
    EXPECT_EQ(Worn(ShopItemCategory::SniperGun), "Weapons/Sniper_100");

    shop->Model()->Close();
    world_->Frames(30);
    EXPECT_FALSE(store->gameObject().activeSelf()) << "no preview drawn behind a closed shop";
}

}  // namespace
}  // namespace hftest
