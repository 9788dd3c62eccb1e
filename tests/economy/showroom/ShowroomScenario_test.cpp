// The real game, booted by the test pilot: after a won level the player opens the shop from the
// loot box or from the level map, looks at an item in the showroom and closes everything again;
// the game stays paused while the showroom stands in for the shop, and the player is back where
// the shop was opened from, whose continue goes on.

#include <gtest/gtest.h>

#include "common/pilot/GamePilot.h"
#include "core/flow/GameManager.h"
#include "economy/lootbox/LootBoxModel.h"
#include "economy/lootbox/LootBoxView.h"
#include "economy/lootbox/LootBoxViewModel.h"
#include "economy/shop/ShopView.h"
#include "economy/shop/ShopViewModel.h"
#include "economy/showroom/ShowAnimView.h"
#include "economy/showroom/ShowAnimViewModel.h"
#include "gameplay/levels/LevelBehaviour.h"
#include "gameplay/levels/LevelManager.h"

namespace hf::test {
namespace {

constexpr int kSecond = 60;
constexpr const char* kMapShop = "Progression/MapCanvas/LevelMap/Hud/Shop";
constexpr const char* kMapContinue = "Progression/MapCanvas/LevelMap/Hud/Continue";

// From start-up into the game, the first level won, and the victory popup's continue pressed.
void WinTheFirstLevelAndContinue(GamePilot& pilot) {
    ASSERT_TRUE(pilot.Boot());
    ASSERT_TRUE(pilot.PlayToGame(20 * kSecond));
    pilot.Frames(kSecond);
    auto& levels = *Managers::LevelManager::Instance();
    ASSERT_NE(levels.CurrentLevel.get(), nullptr);
    levels.CurrentLevel->Completed.Invoke(true);
    ASSERT_TRUE(pilot.RunUntil([&] { return pilot.FindButton("Progression/PopupCanvas/Victory/Content/Continue"); },
                               12 * kSecond));
    pilot.Frames(2 * kSecond);
    ASSERT_TRUE(pilot.Press("Progression/PopupCanvas/Victory/Content/Continue"));
}

TEST(ShowroomScenario, TheShopOpenedFromTheMapLeadsBackToTheMapThroughTheShowroom) {
    GamePilot pilot;
    ASSERT_NO_FATAL_FAILURE(WinTheFirstLevelAndContinue(pilot));
    auto& levels = *Managers::LevelManager::Instance();
    ASSERT_TRUE(pilot.ContinueToTheMap(20 * kSecond));
    pilot.Frames(kSecond);

    auto* shop = pilot.world->FindObjectOfType<ViewModels::ShopViewModel>(true);
    auto* showroom = pilot.world->FindObjectOfType<ViewModels::ShowAnimViewModel>(true);
    auto* game = pilot.world->FindObjectOfType<Managers::GameManager>(true);
    ASSERT_TRUE(shop && showroom && game);
    ASSERT_TRUE(pilot.Press(kMapShop));
    ASSERT_TRUE(pilot.RunUntil([&] { return shop->View()->IsOpened(); }, kSecond));
    EXPECT_EQ(pilot.FindButton(kMapContinue), nullptr) << "the map makes way for the shop";

    ASSERT_TRUE(pilot.Press("Economy/Shop/Content/Review"));
    ASSERT_TRUE(pilot.RunUntil([&] { return showroom->View()->IsOpened() && !shop->View()->IsActive(); }, kSecond));
    pilot.Frames(kSecond / 2);
    EXPECT_TRUE(game->Paused.Value()) << "the showroom pauses the game as the shop did";
    ASSERT_TRUE(pilot.Press("Economy/Showroom/Content/Close"));
    ASSERT_TRUE(pilot.RunUntil([&] { return shop->View()->IsOpened() && !showroom->View()->IsActive(); }, kSecond));
    EXPECT_TRUE(game->Paused.Value());

    ASSERT_TRUE(pilot.Press("Economy/Shop/Content/Close"));
    ASSERT_TRUE(pilot.RunUntil([&] { return pilot.FindButton(kMapContinue) != nullptr; }, 2 * kSecond))
        << "back on the map";
    pilot.Frames(kSecond / 2);
    int loaded = 0;
    const engine::Delegate<> countLoads{&loaded, [&loaded] { ++loaded; }};
    Managers::LevelManager::LevelLoaded.Add(countLoads);
    ASSERT_TRUE(pilot.Press(kMapContinue));
    const bool nextLoaded = pilot.RunUntil([&] { return loaded > 0 && levels.CurrentLevel.get(); }, 10 * kSecond);
    Managers::LevelManager::LevelLoaded.Remove(countLoads);
    EXPECT_TRUE(nextLoaded) << "the map's continue starts the next level";
}

TEST(ShowroomScenario, TheShopOpenedFromTheLootBoxLeadsBackToTheBoxThroughTheShowroom) {
    GamePilot pilot;
    ASSERT_NO_FATAL_FAILURE(WinTheFirstLevelAndContinue(pilot));
    // The first box fills a little with every won level: its popup comes before the map.
    auto* box = pilot.world->FindObjectOfType<ViewModels::LootBoxViewModel>(true);
    auto* shop = pilot.world->FindObjectOfType<ViewModels::ShopViewModel>(true);
    auto* showroom = pilot.world->FindObjectOfType<ViewModels::ShowAnimViewModel>(true);
    auto* game = pilot.world->FindObjectOfType<Managers::GameManager>(true);
    ASSERT_TRUE(box && shop && showroom && game);
    ASSERT_TRUE(pilot.RunUntil([&] { return box->View()->IsOpened(); }, 10 * kSecond));
    pilot.Frames(kSecond);
    ASSERT_TRUE(pilot.Press("Economy/LootBox/Content/Shop"));
    ASSERT_TRUE(pilot.RunUntil([&] { return shop->View()->IsOpened(); }, kSecond));

    ASSERT_TRUE(pilot.Press("Economy/Shop/Content/Review"));
    ASSERT_TRUE(pilot.RunUntil([&] { return showroom->View()->IsOpened() && !shop->View()->IsActive(); }, kSecond));
    EXPECT_TRUE(game->Paused.Value());
    pilot.Frames(kSecond / 2);
    ASSERT_TRUE(pilot.Press("Economy/Showroom/Content/Close"));
    ASSERT_TRUE(pilot.RunUntil([&] { return shop->View()->IsOpened() && !showroom->View()->IsActive(); }, kSecond));
    EXPECT_FALSE(box->View()->IsActive());

    ASSERT_TRUE(pilot.Press("Economy/Shop/Content/Close"));
    ASSERT_TRUE(pilot.RunUntil([&] { return box->View()->IsOpened(); }, 2 * kSecond)) << "back on the loot box";
    EXPECT_TRUE(box->Model()->lootboxValid);
    EXPECT_TRUE(game->Paused.Value()) << "the box is a popup too";
    ASSERT_TRUE(pilot.ContinueToTheMap(20 * kSecond)) << "the box's continue goes on to the map";
}

}  // namespace
}  // namespace hf::test
