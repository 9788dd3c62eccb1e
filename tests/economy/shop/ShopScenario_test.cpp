// The real game, booted by the test pilot: coins earned by a won level buy a sniper rifle in the
// shop popup, browsing selects it, and the next level starts with the rifle's stats.

#include <gtest/gtest.h>

#include "common/pilot/GamePilot.h"
#include "core/data/PlayerData.h"
#include "core/ui/CustomButtonElement.h"
#include "core/ui/UIModule.h"
#include "economy/shop/ShopCategoryButton.h"
#include "economy/shop/ShopItemModel.h"
#include "economy/shop/ShopManager.h"
#include "economy/shop/ShopModel.h"
#include "economy/shop/ShopView.h"
#include "economy/shop/ShopViewModel.h"
#include "gameplay/levels/LevelBehaviour.h"
#include "gameplay/levels/LevelManager.h"
#include "engine/input/WorldInput.h"
#include "engine/ui/PageCarousel.h"
#include "engine/ui/RectTransform.h"

namespace hf::test {
namespace {

constexpr int kSecond = 60;

TEST(ShopScenario, CoinsFromAWonLevelBuyARifleThatTheNextLevelUses) {
    GamePilot pilot;
    ASSERT_TRUE(pilot.Boot());
    ASSERT_TRUE(pilot.RunUntilScene("Game", 20 * kSecond * 60));
    pilot.Frames(kSecond);
    auto& levels = *Managers::LevelManager::Instance();
    ASSERT_NE(levels.CurrentLevel.get(), nullptr);
    Behaviours::LevelBehaviour* firstLevel = levels.CurrentLevel.get();

    // Win the first level and collect its coins through the victory chain.
    const int coinsBefore = Datas::PlayerData::Coin();
    levels.CurrentLevel->Completed.Invoke(true);
    ASSERT_TRUE(pilot.RunUntil([&] { return pilot.FindButton("Progression/PopupCanvas/Victory/Content/Continue"); },
                               12 * kSecond));
    pilot.Frames(2 * kSecond);
    ASSERT_TRUE(pilot.Press("Progression/PopupCanvas/Victory/Content/Continue"));
    ASSERT_TRUE(pilot.RunUntil([&] { return pilot.FindButton("Progression/MapCanvas/LevelMap/Hud/Continue"); },
                               10 * kSecond));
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
    // The tabs are tap targets of their own (not buttons): a tap in the middle, as a finger would.
    {
        engine::GameObject* tab = pilot.world->Find("Economy/Shop/Content/Tabs/Sniper");
        ASSERT_NE(tab, nullptr);
        const engine::Rect r = engine::ui::RectOf(*tab)->screenRect();
        const engine::Vector2 middle(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
        engine::InputSystem& input = engine::AttachInput(*pilot.world);
        input.PointerDown(middle);
        pilot.Step();
        input.PointerUp(middle);
        pilot.Step();
    }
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
    ASSERT_TRUE(pilot.Press("Economy/Shop/Content/Close"));
    pilot.Frames(kSecond);

    // The next level plays with the rifle: its damage and clip are the ones gameplay reads.
    ASSERT_TRUE(pilot.Press("Progression/MapCanvas/LevelMap/Hud/Continue"));
    ASSERT_TRUE(pilot.RunUntil([&] { return levels.CurrentLevel.get() && levels.CurrentLevel.get() != firstLevel; },
                               10 * kSecond));
    pilot.Frames(kSecond);
    EXPECT_EQ(Datas::PlayerData::GunDamage(), 120);
    EXPECT_EQ(Datas::PlayerData::SniperAmmo(), 6);
    EXPECT_EQ(Datas::PlayerData::SelectedSniperWeapon(), "101");
}

}  // namespace
}  // namespace hf::test
