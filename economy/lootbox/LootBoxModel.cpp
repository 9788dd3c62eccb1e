/*
 * This model drives the loot-box popup from the won level to the next one. LootBox fills the
 * registered screen's model and opens it, and the view-model reacts to the subjects as they
 * change. From there the player claims with a video, continues or visits the shop. The flag
 * lootboxValid ties these together: it is set when a box is shown and cleared by Continue, and
 * late video callbacks check it before they touch the screen or grant anything.
 */
#include "economy/lootbox/LootBoxModel.h"

#include <cmath>
#include <limits>

#include "core/flow/GameManager.h"
#include "core/flow/UIManager.h"
#include "economy/lootbox/LootBoxData.h"
#include "economy/lootbox/LootBoxViewModel.h"
#include "economy/shop/RegisteredScreen.h"
#include "economy/shop/ShopManager.h"
#include "economy/shop/ShopModel.h"
#include "economy/shop/ShopViewModel.h"
#include "engine/core/World.h"
#include "gameplay/levels/LevelManager.h"
#include "progression/results/TopBar.h"
#include "services/ads/AdManager.h"

namespace Models {

namespace {

// The engine's approximate float comparison.
bool Approximately(float a, float b) {
    // The tolerance is relative but never below 1e-6, so values near 1 may differ by about a
    // millionth.
    const float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::max(1e-6f * std::max(scale, 1.0f), std::numeric_limits<float>::min() * 8.0f);
}

ViewModels::LootBoxViewModel* Screen() { return Economy::RegisteredScreen<ViewModels::LootBoxViewModel>(); }

}  // namespace

bool LootBoxModel::RewardedReady() {
    auto* ads = engine::World::Current().FindObjectOfType<Managers::AdManager>();
    // No ad manager, or no status entry for rewarded videos, counts as not ready.
    if (!ads) return false;
    auto it = ads->adStatus.find(Managers::AdManager::AdType::Rewarded);
    return it != ads->adStatus.end() && it->second;
}

void LootBoxModel::LootBox(float progressPrevious, float progressNow, Datas::LootBoxData* lootBox) {
    ViewModels::LootBoxViewModel* vm = Screen();
    LootBoxModel* m = vm ? vm->Model() : nullptr;
    if (!lootBox || !m) return;
    m->lootboxValid = true;
    if (Models::TopBarModel* bar = Progression::TopBar::Model()) bar->ShowMoney.set_Value(true);
    m->Locked.set_Value(false);
    m->RewardId.set_Value(lootBox->adRewardId);
    m->RewardQuantity.set_Value(lootBox->quantity);
    // The old fill, the container switch and the unlocked flag must be in place before Open,
    // because the view-model's Bind reads them to lay out the screen.
    m->FillPercentage.set_Value(progressPrevious);
    m->ShowAdContainer.set_Value(Approximately(progressNow, 1.0f));
    auto shop = Managers::ShopManager::Instance();
    m->rewardIsAlreadyUnlocked = shop && shop->IsUnlocked(lootBox->adRewardId);
    m->rewardedLootBox = lootBox;
    m->CanWatchAd.set_Value(RewardedReady());
    engine::Ref<ViewModels::LootBoxViewModel> self(vm);
    // Setting the new fill only after opening makes it a change the subscribed view-model can
    // animate; for example the bar runs from 2/5 to 3/5.
    vm->Open([self, progressNow] {
        if (self && self->Model()) self->Model()->FillPercentage.set_Value(progressNow);
    });
}

void LootBoxModel::ClaimWithAd() {
    if (!lootboxValid) return;
    // Locked before the request, so the screen is blocked while the video is pending; each failing
    // path unlocks it through the same lambda.
    Locked.set_Value(true);
    // After a success the video's close still reports: by then the box has been left, and the
    // screen must not unlock again during the fade to the next level.
    auto failure = [this] {
        if (lootboxValid) Locked.set_Value(false);
    };
    auto* ads = engine::World::Current().FindObjectOfType<Managers::AdManager>();
    if (!ads) return failure();
    ads->ShowRewardedVideo(
        [this, failure](bool rewarded) {
            if (!rewarded) return failure();
            if (!lootboxValid) return;
            // The reward is granted before Continue, which ends the box's validity; a second
            // success report then stops at the check above.
            if (rewardedLootBox) rewardedLootBox->CollectWithAd();
            Continue();
        },
        [failure](bool) { failure(); }, "LootBoxRewardVideo");
}

void LootBoxModel::Continue() {
    // Cleared first, so a video callback that arrives during the fade neither unlocks the screen
    // nor grants again.
    lootboxValid = false;
    if (Models::TopBarModel* bar = Progression::TopBar::Model()) bar->ShowMoney.set_Value(false);
    CanWatchAd.set_Value(RewardedReady());
    auto ui = Managers::UIManager::Instance();
    ViewModels::LootBoxViewModel* vm = Screen();
    if (!ui) {
        // Without a UI manager there is no fade to wait for, so the popup closes at once and the
        // level steps below are not run.
        if (vm) vm->CloseImmediate();
        return;
    }
    engine::Ref<ViewModels::LootBoxViewModel> self(vm);
    ui->FadeIn({}, [self] {
        // The old level goes first, then the popup, and only then does the game move on.
        if (auto levels = Managers::LevelManager::Instance()) levels->DisposeLevel();
        if (self) self->CloseImmediate();
        if (auto game = Managers::GameManager::Instance()) game->TransitionToNextLevel();
    }, 1.0f);
}

void LootBoxModel::OpenShop() {
    CanWatchAd.set_Value(RewardedReady());
    ViewModels::LootBoxViewModel* vm = Screen();
    auto* shop = Economy::RegisteredScreen<ViewModels::ShopViewModel>();
    // Checked before the popup closes, so a missing shop leaves the player on the loot box.
    if (!vm || !shop || !shop->Model()) return;
    engine::Ref<ViewModels::LootBoxViewModel> self(vm);
    vm->CloseImmediate();
    shop->Model()->Initialize();
    // Back from the shop, the player is where they were: on this loot box.
    shop->Model()->customCloseAction = [self] {
        Progression::TopBar::ShowMoney();
        if (self) self->Open();
    };
    shop->Open();
}

}  // namespace Models
