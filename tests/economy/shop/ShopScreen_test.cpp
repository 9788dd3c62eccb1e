// The shop popup over the shipped catalogue and its real layout: the first page, switching tabs,
// browsing to owned and unrevealed entries, buying and closing.

#include <gtest/gtest.h>

#include "EconomyScene.h"
#include "economy/shop/GameAds.h"
#include "economy/shop/ShopManager.h"
#include "core/data/PlayerData.h"
#include "core/ui/CustomButtonElement.h"
#include "core/ui/PageIndicatorElement.h"
#include "core/ui/UIModule.h"
#include "economy/offers/BundleView.h"
#include "economy/offers/BundleViewModel.h"
#include "economy/shop/ShopCategoryButton.h"
#include "economy/shop/ShopItemElement.h"
#include "economy/shop/ShopModel.h"
#include "economy/shop/ShopView.h"
#include "economy/shop/ShopViewModel.h"
#include "gameplay/hud/TopBarModel.h"
#include "gameplay/hud/TopBarViewModel.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/PageCarousel.h"
#include "engine/ui/Selectable.h"

namespace hftest {
namespace {

using Datas::PlayerData;
using Enumerations::ShopItemCategory;

class ShopScreenTest : public EconomyScene {
protected:
    void BeforeSection(engine::World&) override { Kalmora::Core::UIModule::ResetForTests(); }

    // The popup as the screen manager opens it: registered, initialized, then opened.
    void OpenShop() {
        StartScene();
        engine::GameObject* popup = engine::Instantiate(*engine::Resources::LoadTemplate("UI/Economy/Shop"));
        ASSERT_NE(popup, nullptr);
        vm = popup->GetComponent<ViewModels::ShopViewModel>();
        auto& module = world_->Make("UI").AddComponent<Kalmora::Core::UIModule>();
        module.viewModels = {engine::Ref<Kalmora::Core::ViewModel<>>(vm)};
        ASSERT_TRUE(module.InitializeModule());
        BeforeOpen();
        vm->Model()->Initialize();
        vm->Open();
        world_->Frames(30);
    }
    // Runs once the screens are registered, before the shop opens.
    virtual void BeforeOpen() {}
    Models::ShopModel& model() { return *vm->Model(); }
    Views::ShopView& view() { return *vm->View(); }
    const std::string& selectedId() { return model().CurrentState.Value().selectedItemId; }
    int LitDot() {
        for (std::size_t i = 0; i < vm->indicators.size(); ++i)
            if (vm->indicators[i]->indicator->activeSelf()) return static_cast<int>(i);
        return -1;
    }
    void SettleOn(std::string_view id) {
        const auto& items = *model().CurrentState.Value().items;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i]->item->id == id) {
                view().scrollSnap->ChangePage(static_cast<int>(i));
                world_->Frames(30);
                return;
            }
        FAIL() << "no entry " << id << " on the page";
    }

    ViewModels::ShopViewModel* vm = nullptr;
};

TEST_F(ShopScreenTest, TheFirstOpeningShowsTheSelectedArmourCentredAndSelected) {
    OpenShop();
    EXPECT_EQ(model().SelectedPage.Value(), ShopItemCategory::Armor);
    EXPECT_EQ(selectedId(), "300");
    EXPECT_EQ(vm->elements.size(), 5u);
    EXPECT_EQ(view().scrollSnap->currentPage(), 0);
    EXPECT_EQ(LitDot(), 0);
    EXPECT_EQ(view().moneyTextDisplay->text(), "Selected");
    EXPECT_FALSE(view().buyButton->gameObject().activeSelf()) << "owned: nothing to buy";
    EXPECT_TRUE(view().armorCategoryButton->selected);
    EXPECT_TRUE(view().armorStats->activeSelf());
    EXPECT_FALSE(view().weaponStats->activeSelf());
}

TEST_F(ShopScreenTest, BrowsingAndBuyingOnTheSniperPage) {
    PlayerData::SetLastPlayedLevel(4);  // reveals the entries up to level 4
    OpenShop();
    view().sniperCategoryButton->Press();
    world_->Frames(30);
    EXPECT_EQ(model().SelectedPage.Value(), ShopItemCategory::SniperGun);
    EXPECT_EQ(selectedId(), "100");
    EXPECT_TRUE(view().sniperCategoryButton->selected);
    EXPECT_FALSE(view().armorCategoryButton->selected);

    // An entry not reached yet shows the stand-in card and its level.
    const auto& items = *model().CurrentState.Value().items;
    ASSERT_EQ(items.size(), 7u);
    SettleOn(items.back()->item->id);
    EXPECT_EQ(vm->elements.back()->thumbnail->sprite, "Icons/Lock");
    EXPECT_TRUE(view().unlockLevelDisplay->gameObject().activeSelf());
    EXPECT_NE(view().unlockLevelDisplay->text().find("Level"), std::string::npos);

    // A revealed coin entry: its price, a comparison with the base rifle, then bought and worn.
    SettleOn("101");
    EXPECT_EQ(selectedId(), "101");
    EXPECT_EQ(view().moneyTextDisplay->text(), "800");
    EXPECT_EQ(view().gunDamage->text(), "+20");
    EXPECT_EQ(view().sniperZoomValue->text(), "x4");
    EXPECT_TRUE(view().buyButton->interactable);
    view().buyButton->Press();
    world_->Frames(2);
    EXPECT_EQ(PlayerData::Coin(), 200);
    EXPECT_EQ(PlayerData::SelectedSniperWeapon(), "101");
    EXPECT_EQ(PlayerData::GunDamage(), 120);
    EXPECT_EQ(view().moneyTextDisplay->text(), "Selected");

    // Back to an owned entry: worn at once.
    SettleOn("100");
    EXPECT_EQ(PlayerData::SelectedSniperWeapon(), "100");
    EXPECT_EQ(PlayerData::GunDamage(), 100);

    // Too few coins: the buy button is off and a tap changes nothing.
    SettleOn("103");
    EXPECT_FALSE(view().buyButton->interactable);
    view().buyButton->Press();
    EXPECT_EQ(PlayerData::Coin(), 200);
}

// A fresh player on the first level: the next rifle is a locked card that says where it opens,
// with nothing of the entry before it left showing and nothing to pay or buy.
TEST_F(ShopScreenTest, AnEntryNotReachedYetShowsOnlyItsRevealLevel) {
    OpenShop();
    view().sniperCategoryButton->Press();
    world_->Frames(30);
    const auto& items = *model().CurrentState.Value().items;
    const Models::ShopItemModel* locked = nullptr;
    for (const auto& entry : items)
        if (entry->showLevelId > PlayerData::LastPlayedLevel()) {
            locked = entry;
            break;
        }
    ASSERT_NE(locked, nullptr) << "the sniper page has an entry beyond the first level";
    const int revealAt = locked->showLevelId;
    SettleOn(locked->item->id);
    ASSERT_EQ(selectedId(), locked->item->id);
    EXPECT_EQ(view().unlockLevelDisplay->text(), "Level " + std::to_string(revealAt + 1))
        << "revealed after winning level " << revealAt << ", so on the next one";
    EXPECT_FALSE(view().itemName->gameObject().activeSelf()) << "no name of another entry";
    EXPECT_FALSE(view().moneyImageDisplay->gameObject().activeSelf()) << "no currency without a price";
    EXPECT_FALSE(view().moneyTextDisplay->gameObject().activeSelf());
    EXPECT_FALSE(view().buyButton->gameObject().activeSelf()) << "nothing to buy before it is reached";
    EXPECT_FALSE(view().unlockRewardButton->gameObject().activeSelf());
    EXPECT_FALSE(view().reviewWeaponButton->gameObject().activeSelf());

    // The entry before it is revealed: its name, price and buy button are back.
    SettleOn(items.front()->item->id);
    EXPECT_TRUE(view().itemName->gameObject().activeSelf());
    EXPECT_FALSE(view().unlockLevelDisplay->gameObject().activeSelf());
}

// The shop opened from the top bar during play: closing it gives the bar its money counter back,
// except while the kill cam's slow motion hides the bar's buttons.
TEST_F(ShopScreenTest, ClosingBackIntoPlayShowsTheMoneyAgain) {
    for (const bool killCamSlowMotion : {false, true}) {
        SCOPED_TRACE(killCamSlowMotion ? "during the kill cam" : "in play");
        StartScene();
        engine::GameObject* popup = engine::Instantiate(*engine::Resources::LoadTemplate("UI/Economy/Shop"));
        engine::GameObject* topBar = engine::Instantiate(*engine::Resources::LoadTemplate("UI/Hud/TopBar"));
        ASSERT_TRUE(popup && topBar);
        vm = popup->GetComponent<ViewModels::ShopViewModel>();
        auto* barVm = topBar->GetComponent<ViewModels::TopBarViewModel>();
        auto& module = world_->Make("UI").AddComponent<Kalmora::Core::UIModule>();
        module.viewModels = {engine::Ref<Kalmora::Core::ViewModel<>>(vm), engine::Ref<Kalmora::Core::ViewModel<>>(barVm)};
        ASSERT_TRUE(module.InitializeModule());
        Models::TopBarModel& bar = *barVm->Model();
        bar.SettingsButtonState.set_Value(!killCamSlowMotion);
        bar.OpenShop();  // the bar's shop button, as a player taps it
        vm->Model()->Initialize();
        vm->Open();
        world_->Frames(30);
        model().Close();
        world_->Frames(30);
        EXPECT_EQ(bar.ShowMoney.Value(), !killCamSlowMotion);
        Kalmora::Core::UIModule::ResetForTests();
    }
}

TEST_F(ShopScreenTest, ClosingRunsTheOpenersActionOnce) {
    OpenShop();
    int closed = 0;
    model().customCloseAction = [&] { ++closed; };
    view().topCloseButton->Press();
    world_->Frames(30);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(view().IsOpened());
    vm->Open();
    world_->Frames(30);
    model().Close();
    world_->Frames(30);
    EXPECT_EQ(closed, 1);
}

TEST_F(ShopScreenTest, ADiamondEntryWithTooFewDiamondsOpensTheStorePacks) {
    PlayerData::SetLastPlayedLevel(10);
    StartScene();
    engine::GameObject* shopPopup = engine::Instantiate(*engine::Resources::LoadTemplate("UI/Economy/Shop"));
    engine::GameObject* packsPopup = engine::Instantiate(*engine::Resources::LoadTemplate("UI/Economy/Packs"));
    ASSERT_TRUE(shopPopup && packsPopup);
    vm = shopPopup->GetComponent<ViewModels::ShopViewModel>();
    auto* packs = packsPopup->GetComponent<ViewModels::BundleViewModel>();
    auto& module = world_->Make("UI").AddComponent<Kalmora::Core::UIModule>();
    module.viewModels = {engine::Ref<Kalmora::Core::ViewModel<>>(vm), engine::Ref<Kalmora::Core::ViewModel<>>(packs)};
    ASSERT_TRUE(module.InitializeModule());
    model().Initialize();
    vm->Open();
    world_->Frames(30);
    view().sniperCategoryButton->Press();
    world_->Frames(30);
    SettleOn("104");
    PlayerData::SetDiamond(shop().Find("104")->cost - 1);
    vm->UpdateSelectedItem(true, "104");
    EXPECT_TRUE(view().buyButton->interactable) << "a diamond entry can always be tapped";
    view().buyButton->Press();
    world_->Frames(30);
    EXPECT_TRUE(packs->View()->IsOpened());
    EXPECT_EQ(PlayerData::Diamond(), shop().Find("104")->cost - 1);
    EXPECT_FALSE(inventory().CheckInventory("104"));
}

TEST(ShopDeltaTest, DifferencesPrintShortestWithAPlusOrABlank) {
    using ViewModels::ShopViewModel;
    EXPECT_EQ(ShopViewModel::DeltaText(2.0, 2.0), " ");
    EXPECT_EQ(ShopViewModel::DeltaText(2.0, 2.5), "+0.5");
    EXPECT_EQ(ShopViewModel::DeltaText(100, 80), "+20") << "a weaker item also shows a plus";
    EXPECT_EQ(ShopViewModel::DeltaText(2.0f, 2.2f), "+0.20000005") << "single-precision stats";
}

// Earning an entry with rewarded videos over the game's ad stack: each watched video counts one
// and pays 10 coins, the button waits for the next video, and the third video unlocks and selects
// the sniper rifle that needs three.
class ShopVideoTest : public ShopScreenTest {
protected:
    void SetUp() override {
        GameAds::Reset();
        ShopScreenTest::SetUp();
    }
    void TearDown() override {
        GameAds::Reset();
        ShopScreenTest::TearDown();
    }
    void BeforeOpen() override { ads.Start(*world_); }
    GameAds ads;
};

TEST_F(ShopVideoTest, ThreeWatchedVideosEarnTheRifleAndTenCoinsEach) {
    PlayerData::SetLastPlayedLevel(4);  // reveals rifle 102
    OpenShop();
    view().sniperCategoryButton->Press();
    world_->Frames(30);
    SettleOn("102");
    ASSERT_TRUE(view().unlockRewardButton);
    Elements::CustomButtonElement& video = *view().unlockRewardButton;
    ASSERT_TRUE(video.gameObject().activeInHierarchy());
    auto shop = Managers::ShopManager::Instance();
    const int coins = PlayerData::Coin();
    for (int watched = 1; watched <= 3; ++watched) {
        SCOPED_TRACE(watched);
        ASSERT_TRUE(ads.VideoReady());
        EXPECT_TRUE(video.interactable);
        video.Press();
        EXPECT_TRUE(model().Locked.Value()) << "covered while the video plays";
        world_->world.RunFor(6.0f);
        EXPECT_FALSE(model().Locked.Value());
        EXPECT_EQ(PlayerData::Coin(), coins + 10 * watched);
        EXPECT_EQ(shop->Find("102")->rewardAdCount, watched);
        EXPECT_EQ(inventory().CheckInventory("102"), watched == 3);
        if (watched < 3) {
            EXPECT_FALSE(video.interactable) << "until the next video has loaded";
            // The open shop pauses the game; the next video loads while it is closed, and the
            // count is still there when it opens again.
            model().Close();
            world_->Frames(30);
            ads.LoadVideo();
            model().Initialize();
            vm->Open();
            world_->Frames(30);
            SettleOn("102");
        }
    }
    EXPECT_EQ(shop->GetSelectedItem(ShopItemCategory::SniperGun)->item->id, "102");
    EXPECT_FALSE(video.gameObject().activeSelf()) << "owned: nothing left to earn";
    EXPECT_EQ(view().moneyTextDisplay->text(), "Selected");
}

TEST_F(ShopScreenTest, OnlyARevealedVideoEntryOffersTheVideoAndAMissingVideoUnlocksTheScreen) {
    PlayerData::SetLastPlayedLevel(4);
    OpenShop();
    view().sniperCategoryButton->Press();
    world_->Frames(30);
    const int coins = PlayerData::Coin();
    SettleOn("101");  // a coin entry
    EXPECT_FALSE(view().unlockRewardButton->gameObject().activeSelf());
    SettleOn("102");
    ASSERT_TRUE(view().unlockRewardButton->gameObject().activeSelf());
    EXPECT_FALSE(view().unlockRewardButton->interactable) << "no video loaded in a scene without ads";
    model().UnlockItemWithAd();
    EXPECT_FALSE(model().Locked.Value());
    EXPECT_EQ(Managers::ShopManager::Instance()->Find("102")->rewardAdCount, 0);
    EXPECT_EQ(PlayerData::Coin(), coins);
}

}  // namespace
}  // namespace hftest
