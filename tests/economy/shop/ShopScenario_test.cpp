// The real game, booted by the test pilot: coins earned by a won level buy a sniper rifle in the
// shop popup, browsing selects it, and the next level starts with the rifle's stats; a pack is
// bought on the store's purchase sheet. The popups are registered as the screen registry does it.

#include <gtest/gtest.h>

#include "common/pilot/GamePilot.h"
#include "core/data/PlayerData.h"
#include "core/ui/CustomButtonElement.h"
#include "core/ui/UIModule.h"
#include "economy/offers/BundleShopItemElement.h"
#include "economy/offers/BundleViewModel.h"
#include "economy/purchases/IApController.h"
#include "economy/purchases/PurchaseSheet.h"
#include "economy/shop/ShopCategoryButton.h"
#include "economy/shop/ShopItemModel.h"
#include "economy/shop/ShopManager.h"
#include "economy/shop/ShopModel.h"
#include "economy/shop/ShopView.h"
#include "economy/shop/ShopViewModel.h"
#include "economy/showroom/ShowAnimView.h"
#include "economy/showroom/ShowAnimViewModel.h"
#include "gameplay/levels/LevelBehaviour.h"
#include "sdk/purchasing/SimulatedStore.h"
#include "sdk/purchasing/Store.h"
#include "gameplay/levels/LevelManager.h"
#include "engine/input/WorldInput.h"
#include "engine/ui/PageCarousel.h"
#include "engine/ui/RectTransform.h"

namespace hf::test {
namespace {

constexpr int kSecond = 60;

// A tap in the middle of OBJECT, as a finger would: for targets that are not found by one path
// (cards and rows share their names) or are not buttons (the page tabs).
void Tap(GamePilot& pilot, engine::GameObject& object) {
    const engine::Rect r = engine::ui::RectOf(object)->screenRect();
    const engine::Vector2 middle(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    engine::InputSystem& input = engine::AttachInput(*pilot.world);
    input.PointerDown(middle);
    pilot.Step();
    input.PointerUp(middle);
    pilot.Step();
}

TEST(ShopScenario, CoinsFromAWonLevelBuyARifleThatTheNextLevelUses) {
    GamePilot pilot;
    ASSERT_TRUE(pilot.Boot());
    ASSERT_TRUE(pilot.PlayToGame(20 * kSecond));
    pilot.Frames(kSecond);
    auto& levels = *Managers::LevelManager::Instance();
    ASSERT_NE(levels.CurrentLevel.get(), nullptr);

    // Win the first level and collect its coins through the victory chain.
    const int coinsBefore = Datas::PlayerData::Coin();
    levels.CurrentLevel->Completed.Invoke(true);
    ASSERT_TRUE(pilot.RunUntil([&] { return pilot.FindButton("Progression/PopupCanvas/Victory/Content/Continue"); },
                               12 * kSecond));
    pilot.Frames(2 * kSecond);
    ASSERT_TRUE(pilot.Press("Progression/PopupCanvas/Victory/Content/Continue"));
    ASSERT_TRUE(pilot.ContinueToTheMap(20 * kSecond));
    EXPECT_GT(Datas::PlayerData::Coin(), coinsBefore) << "the level paid coins";

    // The shop popup of the economy section, registered as the screen registry does it.
    auto* popup = pilot.world->Find("Economy/Shop");
    ASSERT_NE(popup, nullptr);
    auto* shopScreen = popup->GetComponent<ViewModels::ShopViewModel>();
    auto module = Kalmora::Core::UIModule::Instance();
    module->vmDictionary.emplace(typeid(ViewModels::ShopViewModel), engine::Ref<Kalmora::Core::ViewModel<>>(shopScreen));
    shopScreen->Initialize();
    shopScreen->Model()->Initialize();
    shopScreen->Open();
    pilot.Frames(kSecond);
    engine::GameObject* tab = pilot.world->Find("Economy/Shop/Content/Tabs/Sniper");
    ASSERT_NE(tab, nullptr);
    Tap(pilot, *tab);
    pilot.Frames(kSecond);
    ASSERT_EQ(shopScreen->Model()->SelectedPage.Value(), Enumerations::ShopItemCategory::SniperGun);
    // Swipe to the rifle "101" with the carousel's next button, then buy it.
    const auto& entries = *shopScreen->Model()->CurrentState.Value().items;
    int page = 0;
    while (page < static_cast<int>(entries.size()) && entries[static_cast<std::size_t>(page)]->item->id != "101") ++page;
    ASSERT_LT(page, static_cast<int>(entries.size()));
    for (int i = 0; i < page; ++i) {
        ASSERT_TRUE(pilot.Press("Economy/Shop/Content/Carousel/Next"));
        pilot.Frames(kSecond / 2);
    }
    ASSERT_EQ(shopScreen->Model()->CurrentState.Value().selectedItemId, "101");
    const int coins = Datas::PlayerData::Coin();
    ASSERT_TRUE(pilot.Press("Economy/Shop/Content/Price/Buy"));
    pilot.Frames(kSecond / 2);
    EXPECT_EQ(Datas::PlayerData::Coin(), coins - Managers::ShopManager::Instance()->Find("101")->cost);
    EXPECT_EQ(Datas::PlayerData::SelectedSniperWeapon(), "101");
    // The bought rifle is presented in the showroom, "equipped", in place of the shop; its close
    // brings the shop back on the same page.
    engine::GameObject* showroomObject = pilot.world->Find("Economy/Showroom");
    ASSERT_NE(showroomObject, nullptr);
    auto* showroom = showroomObject->GetComponent<ViewModels::ShowAnimViewModel>();
    ASSERT_TRUE(showroom->View()->IsActive());
    EXPECT_TRUE(showroom->View()->equipObj->activeSelf());
    EXPECT_FALSE(showroom->View()->featuresUIObj->activeSelf());
    ASSERT_TRUE(pilot.RunUntil([&] { return !shopScreen->View()->IsActive(); }, kSecond));
    pilot.Frames(kSecond / 2);
    ASSERT_TRUE(pilot.Press("Economy/Showroom/Content/Close"));
    ASSERT_TRUE(pilot.RunUntil([&] { return shopScreen->View()->IsOpened(); }, kSecond));
    EXPECT_FALSE(showroom->View()->IsActive());
    EXPECT_EQ(shopScreen->Model()->SelectedPage.Value(), Enumerations::ShopItemCategory::SniperGun);
    EXPECT_EQ(shopScreen->Model()->CurrentState.Value().selectedItemId, "101");
    ASSERT_TRUE(pilot.Press("Economy/Shop/Content/Close"));
    pilot.Frames(kSecond);

    // The next level plays with the rifle: its damage and clip are the ones gameplay reads.
    // Counted by the load event: the next level's root may reuse the first one's address.
    int loaded = 0;
    const engine::Delegate<> countLoads{&loaded, [&loaded] { ++loaded; }};
    Managers::LevelManager::LevelLoaded.Add(countLoads);
    ASSERT_TRUE(pilot.Press("Progression/MapCanvas/LevelMap/Hud/Continue"));
    const bool nextLoaded = pilot.RunUntil([&] { return loaded > 0 && levels.CurrentLevel.get(); }, 10 * kSecond);
    Managers::LevelManager::LevelLoaded.Remove(countLoads);
    ASSERT_TRUE(nextLoaded);
    pilot.Frames(kSecond);
    EXPECT_EQ(Datas::PlayerData::GunDamage(), 120);
    EXPECT_EQ(Datas::PlayerData::SniperAmmo(), 6);
    EXPECT_EQ(Datas::PlayerData::SelectedSniperWeapon(), "101");
}

TEST(ShopScenario, APackIsBoughtOnThePurchaseSheetAndGranted) {
    GamePilot pilot;
    ASSERT_TRUE(pilot.Boot());
    ASSERT_TRUE(pilot.PlayToGame(20 * kSecond));
    pilot.Frames(2 * kSecond);  // the store has initialized
    ASSERT_TRUE(Controller::IApController::instance && Controller::IApController::instance->IsInitialized());
    // A player at the window confirms on the sheet (the test runs on the step driver).
    Controller::PurchaseSheet::InstallOn(Purchasing::Store::Of(*pilot.world));

    auto* packs = pilot.world->Find("Economy/Packs")->GetComponent<ViewModels::BundleViewModel>();
    auto module = Kalmora::Core::UIModule::Instance();
    module->vmDictionary.emplace(typeid(ViewModels::BundleViewModel), engine::Ref<Kalmora::Core::ViewModel<>>(packs));
    packs->Initialize();
    packs->Open();
    pilot.Frames(kSecond);
    // The row of 550 diamonds: its own button.
    engine::GameObject* row = nullptr;
    for (const auto& element : packs->elements)
        if (auto* r = dynamic_cast<Elements::BundleShopItemElement*>(element.get()); r && r->Bundleid == "diamonds_550")
            row = &r->gameObject();
    ASSERT_NE(row, nullptr);
    const int diamonds = Datas::PlayerData::Diamond();
    Tap(pilot, *row);
    pilot.Frames(kSecond);
    auto* sheet = pilot.world->FindObjectOfType<Controller::PurchaseSheet>();
    ASSERT_NE(sheet, nullptr) << "the store asks the player";
    EXPECT_EQ(Datas::PlayerData::Diamond(), diamonds);
    ASSERT_TRUE(pilot.Press(sheet->gameObject().name() + "/Sheet/Confirm"));
    pilot.Frames(kSecond);
    EXPECT_EQ(Datas::PlayerData::Diamond(), diamonds + 550);
    EXPECT_EQ(pilot.world->FindObjectOfType<Controller::PurchaseSheet>(), nullptr);
}

}  // namespace
}  // namespace hf::test
