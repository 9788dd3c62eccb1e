// The loot-box popup over its real layout: the fill counted up from before the level, a full box
// opening to its reward with the video claim and a delayed no-thanks, an owned reward, and the
// shop opened on top and left again.

#include <gtest/gtest.h>

#include "core/data/ItemData.h"
#include "core/ui/UIModule.h"
#include "economy/lootbox/LootBoxBehaviour.h"
#include "economy/lootbox/LootBoxModel.h"
#include "economy/lootbox/LootBoxViewModel.h"
#include "economy/lootbox/WeaponLootBox.h"
#include "economy/shop/EconomyScene.h"
#include "economy/shop/GameAds.h"
#include "economy/shop/ShopViewModel.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"

namespace hftest {
namespace {

// Fixture that puts the real loot-box and shop popups under one UI module and drives them with a
// box owned by the test. Each test first calls StartWithPopup, which sets the view-model pointers,
// and then starts the popup through the static LootBoxModel::LootBox with the fill before the
// level, the fill after it and the box.
class LootBoxPopupTest : public EconomyScene {
protected:
    void BeforeSection(engine::World&) override { Kalmora::Core::UIModule::ResetForTests(); }
    void StartWithPopup() {
        StartScene();
        engine::GameObject* popup = engine::Instantiate(*engine::Resources::LoadTemplate("UI/Economy/LootBox"));
        engine::GameObject* shopPopup = engine::Instantiate(*engine::Resources::LoadTemplate("UI/Economy/Shop"));
        ASSERT_TRUE(popup && shopPopup);
        vm = popup->GetComponent<ViewModels::LootBoxViewModel>();
        shopVm = shopPopup->GetComponent<ViewModels::ShopViewModel>();
        auto& module = world_->Make("UI").AddComponent<Kalmora::Core::UIModule>();
        // The shop is registered beside the loot box because the popup's shop button has to find
        // it. Both must be in the list before InitializeModule runs.
        module.viewModels = {engine::Ref<Kalmora::Core::ViewModel<>>(shopVm), engine::Ref<Kalmora::Core::ViewModel<>>(vm)};
        ASSERT_TRUE(module.InitializeModule());
        // The plain and the video reward differ on purpose, so a test can tell from the inventory
        // which of the two was granted.
        box.rewardId = "101";
        box.adRewardId = "102";
        box.rewardedAt = 5;
    }
    Views::LootBoxView& view() { return *vm->View(); }
    // The hierarchy check matters: a button that is active itself still counts as hidden while its
    // container is switched off. An empty reference counts as hidden too.
    bool Shown(const engine::Ref<engine::ui::Button>& b) { return b && b->gameObject().activeInHierarchy(); }

    Datas::WeaponLootBox box;
    ViewModels::LootBoxViewModel* vm = nullptr;
    ViewModels::ShopViewModel* shopVm = nullptr;
};

TEST_F(LootBoxPopupTest, AFillingBoxCountsUpFromBeforeTheLevel) {
    StartWithPopup();
    Models::LootBoxModel::LootBox(0.2f, 0.4f, &box);
    world_->Frames(2);
    // The count has already begun after two frames, hence the tolerance of 0.05 around the
    // starting fill. The final value below is compared as an exact float.
    EXPECT_NEAR(view().uiFillMask->fillAmount(), 0.2f, 0.05f) << "starts where the last level left it";
    world_->Frames(60);
    EXPECT_FLOAT_EQ(view().uiFillMask->fillAmount(), 0.4f);
    EXPECT_EQ(view().topTextView->text(), "Loot\n40%");
    EXPECT_TRUE(view().defaultButtonsContainer->activeInHierarchy());
    EXPECT_FALSE(view().adButtonsContainer->activeInHierarchy());
    EXPECT_FALSE(view().thumbnail->gameObject().activeInHierarchy());
    // Percent is called directly with ties: 12.5 goes down to 12 and 13.5 goes up to 14, so
    // ordinary rounding of halves upwards would fail the first check.
    EXPECT_EQ(ViewModels::LootBoxViewModel::Percent(0.125f), 12) << "halves to even";
    EXPECT_EQ(ViewModels::LootBoxViewModel::Percent(0.135f), 14);
}

TEST_F(LootBoxPopupTest, AFullBoxOpensToItsRewardAndOffersTheVideoThenNoThanksLater) {
    StartWithPopup();
    vm->noThanksButtonDelay = 3.0f;
    // With the time scale at zero, the opening animation and the button delay can only finish if
    // they run on unscaled time. A change to scaled time would leave the claim button hidden for
    // good.
    world_->world.time().timeScale = 0.0f;  // the popup pauses the game
    Models::LootBoxModel::LootBox(0.8f, 1.0f, &box);
    ASSERT_TRUE(view().lootBox->lootBoxAnimator) << "the box opens by its animation's event";
    // The waits add up from the start of the popup: the box is still shut at 40 frames, open with
    // no-thanks hidden at 150, and no-thanks is there by 190.
    world_->Frames(40);
    EXPECT_FALSE(Shown(view().claimWithAdButton)) << "still opening";
    world_->Frames(110);
    EXPECT_TRUE(view().adButtonsContainer->activeInHierarchy());
    EXPECT_TRUE(Shown(view().claimWithAdButton)) << "the box opened";
    // A full box advertises the video reward 102, not the plain reward 101, in both the picture
    // and the title.
    EXPECT_EQ(view().thumbnail->sprite, inventory().GetItemData("102")->thumbnail);
    EXPECT_TRUE(view().thumbnail->gameObject().activeInHierarchy());
    std::string name = inventory().GetItemData("102")->itemName;
    // The cast to unsigned char is required because std::toupper has undefined behaviour for
    // negative char values other than EOF.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(view().topTextView->text(), name);
    EXPECT_FALSE(Shown(view().simpleClaimButton)) << "no-thanks waits three seconds";
    world_->Frames(40);
    EXPECT_TRUE(Shown(view().simpleClaimButton));
    world_->world.time().timeScale = 1.0f;
    // Without a rewarded video the claim fails and the screen unlocks again; nothing is granted.
    vm->Model()->ClaimWithAd();
    EXPECT_FALSE(vm->Model()->Locked.Value());
    EXPECT_FALSE(inventory().CheckInventory("102"));
    view().simpleClaimButton->Press();
    world_->Frames(5);
    // The plain claim clears lootboxValid, and the late ClaimWithAd below must then leave the
    // screen unlocked rather than start another claim.
    EXPECT_FALSE(vm->Model()->lootboxValid);
    vm->Model()->ClaimWithAd();
    EXPECT_FALSE(vm->Model()->Locked.Value()) << "a left box is claimed no more";
}

TEST_F(LootBoxPopupTest, AnOwnedRewardOpensWithAContinueInsteadOfTheVideo) {
    StartWithPopup();
    // Only the video reward is added, and that before the box opens. Owning 102 is enough to turn
    // the offer into a plain continue.
    inventory().AddItem("102", 1);
    Models::LootBoxModel::LootBox(0.8f, 1.0f, &box);
    world_->Frames(150);
    EXPECT_FALSE(Shown(view().claimWithAdButton));
    EXPECT_TRUE(Shown(view().simpleClaimButton));
    EXPECT_EQ(view().simpleClaimButtonText->text(), "CONTINUE");
}

TEST_F(LootBoxPopupTest, TheShopOpensOnTopAndItsCloseBringsTheBoxBack) {
    StartWithPopup();
    Models::LootBoxModel::LootBox(0.2f, 0.4f, &box);
    world_->Frames(60);
    view().shopButton->Press();
    world_->Frames(30);
    // Opening the shop deactivates the box view without ending the box: lootboxValid is still true
    // at the end, which lets the same box come back when the shop closes.
    EXPECT_FALSE(view().IsActive());
    EXPECT_TRUE(shopVm->View()->IsOpened());
    shopVm->Model()->Close();
    world_->Frames(30);
    EXPECT_FALSE(shopVm->View()->IsActive());
    EXPECT_TRUE(view().IsOpened()) << "back where the player was";
    EXPECT_TRUE(vm->Model()->lootboxValid);
}

// The video claim over the game's own ad stack, with the mediation stand-in scripted to fill the
// rewarded video: a video watched to the end grants the box's video reward once and leaves the box,
// and the video's close afterwards does not unlock the screen again.
class LootBoxVideoTest : public LootBoxPopupTest {
protected:
    // The ad state is reset before the base class sets up and again before it tears down, so a
    // scripted video from one test cannot be ready in another.
    void SetUp() override {
        GameAds::Reset();
        LootBoxPopupTest::SetUp();
    }
    void TearDown() override {
        GameAds::Reset();
        LootBoxPopupTest::TearDown();
    }
    GameAds ads;
};

TEST_F(LootBoxVideoTest, AWatchedVideoGrantsTheVideoRewardOnceAndLeavesTheBox) {
    StartWithPopup();
    // The ads need the running world, so they start after the scene, and they must be ready before
    // the box opens for the video claim to be on offer.
    ads.Start(*world_);
    ASSERT_TRUE(ads.VideoReady());
    Models::LootBoxModel::LootBox(0.8f, 1.0f, &box);
    world_->Frames(150);
    ASSERT_TRUE(Shown(view().claimWithAdButton));
    EXPECT_TRUE(vm->Model()->CanWatchAd.Value());
    view().claimWithAdButton->Press();
    EXPECT_TRUE(vm->Model()->Locked.Value()) << "locked while the video plays";
    EXPECT_FALSE(inventory().CheckInventory("102")) << "nothing before the video ends";
    // Simulated seconds are used here instead of a frame count, long enough for the video to play
    // to its end and close.
    world_->world.RunFor(6.0f);
    EXPECT_EQ(inventory().GetQuantity("102"), 1);
    EXPECT_FALSE(inventory().CheckInventory("101")) << "the video reward, not the plain one";
    EXPECT_FALSE(vm->Model()->lootboxValid);
    // The lock has to outlast the video because the popup is now on its way out. Unlocking on
    // close would let the player press buttons during the fade.
    EXPECT_TRUE(vm->Model()->Locked.Value()) << "the video's close after the reward does not unlock";
    world_->world.RunFor(2.0f);
    EXPECT_FALSE(view().IsActive()) << "left for the next level behind the fade";
    vm->Model()->ClaimWithAd();
    // The repeated claim gets the same six seconds as the first, so a second video would have had
    // time to grant a second unit.
    world_->world.RunFor(6.0f);
    EXPECT_EQ(inventory().GetQuantity("102"), 1) << "a left box is claimed no more";
}

}  // namespace
}  // namespace hftest
