/*
 * Runs the shop popup: turns a chosen page into a list of entries with one selected id, and turns
 * taps and video results into purchases, selections and screen changes. A new SelectedPage makes
 * OnSelectedPageChanged build a new CurrentState, and OnStateChanged then wears or tries on the
 * entry it names, while the view-model redraws from the same state. Purchases and earned entries
 * leave CurrentState as it is, so they refresh the view-model by direct calls. Initialize comes
 * before an opening and Close calls Dispose; one flag per event keeps subscribing and
 * unsubscribing paired.
 */
#include "economy/shop/ShopModel.h"

#include "core/data/ItemData.h"
#include "core/data/PlayerData.h"
#include "core/flow/GameManager.h"
#include "core/startup/AppManager.h"
#include "core/ui/CustomButtonElement.h"
#include "engine/core/World.h"
#include "progression/results/TopBar.h"
#include "services/ads/AdControls.h"
#include "core/ui/UIModule.h"
#include "economy/inventory/InvertoryViewModel.h"
#include "economy/offers/BundleViewModel.h"
#include "economy/purchases/IApController.h"
#include "economy/purchases/ShopControls.h"
#include "economy/shop/RegisteredScreen.h"
#include "economy/shop/ShopItemModel.h"
#include "economy/shop/ShopManager.h"
#include "economy/shop/ShopView.h"
#include "economy/shop/ShopViewModel.h"
#include "economy/shop/StoreScene.h"
#include "economy/showroom/ShowAnimViewModel.h"
#include "core/flow/UIManager.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/levels/LevelBehaviour.h"
#include "gameplay/levels/LevelManager.h"
#include "progression/map/MapView.h"
#include "services/ads/AdManager.h"

namespace Models {

using Enumerations::ShopItemCategory;

ShopModel::ShopModel() {
    // Without a UIModule the reference stays empty, which is why the users of ViewModel() test it
    // for null.
    if (auto module = Kalmora::Core::UIModule::Instance()) _viewModel = module->Get<ViewModels::ShopViewModel>();
    SelectedPage.Subscribe(Utilities::Subject<ShopItemCategory>::SubscriptionCallback(this, &ShopModel::OnSelectedPageChanged));
    CurrentState.Subscribe(Utilities::Subject<ShopPageState>::SubscriptionCallback(this, &ShopModel::OnStateChanged));
}

// The events unsubscribed through the flags are static and outlive this model, so a delegate left
// behind would call a destroyed object. The flags make this right whether or not Dispose ran
// first.
ShopModel::~ShopModel() {
    SelectedPage.Unsubscribe(Utilities::Subject<ShopItemCategory>::SubscriptionCallback(this, &ShopModel::OnSelectedPageChanged));
    CurrentState.Unsubscribe(Utilities::Subject<ShopPageState>::SubscriptionCallback(this, &ShopModel::OnStateChanged));
    if (noAdsSubscribed_) Controls::ShopControls::NoAdsBought -= engine::Delegate<bool>(this, &ShopModel::OnNoAdsBought);
    if (packsSubscribed_) Managers::ShopManager::StorePacksWanted -= engine::Delegate<>(this, &ShopModel::OpenBundleButton);
    if (rewardedSubscribed_)
        Controls::AdControls::RewardedReadyStatusChanged -= engine::Delegate<bool>(this, &ShopModel::OnRewardedVideoStatusChanged);
    if (loadedSubscribed_) Controls::AdControls::RewardedVideoLoaded -= engine::Delegate<>(this, &ShopModel::OnRewardedVideoLoaded);
}

ViewModels::ShopViewModel* ShopModel::ViewModel() const { return _viewModel.get(); }

// Builds a page without touching the current one. With no shop manager the list pointer stays
// null, which Initialize reads as "no page yet" and tries again at the next opening; an empty
// category gives a list that is present but empty, with an empty id.
ShopModel::ShopPageState ShopModel::PageOf(ShopItemCategory category) {
    ShopPageState state;
    auto shop = Managers::ShopManager::Instance();
    if (!shop) return state;
    auto entries = shop->Search([category](const ShopItemModel& e) { return e.category == category; });
    const ShopItemModel* selected = shop->GetSelectedItem(category);
    // The category's selected id may resolve to nothing or to an entry of another category. Then
    // the first entry of the list stands in, so the selected id belongs to the page whenever the
    // page has entries that carry an item.
    bool onPage = false;
    for (const auto* e : entries) onPage = onPage || e == selected;
    if (!onPage) selected = entries.empty() ? nullptr : entries.front();
    if (selected && selected->item) state.selectedItemId = selected->item->id;
    // The list moves into shared, read-only storage only after its front was read. A fresh list
    // object per call is what makes two states of the same category compare unequal.
    state.items = std::make_shared<const std::vector<ShopItemModel*>>(std::move(entries));
    return state;
}

bool ShopModel::IsUnlocked() const {
    auto shop = Managers::ShopManager::Instance();
    return shop && shop->IsUnlocked(CurrentState.Value().selectedItemId);
}

bool ShopModel::CanUnlock() const {
    auto shop = Managers::ShopManager::Instance();
    return shop && shop->CanCoverCost(CurrentState.Value().selectedItemId);
}

// Safe to repeat: each flag keeps a second call from adding the same delegate twice. An existing
// CurrentState is kept, so a later opening returns to the page and entry left last time.
void ShopModel::Initialize() {
    CanBuyNoAds.set_Value(!Datas::PlayerData::NoAdsPurchased());
    if (!noAdsSubscribed_) {
        Controls::ShopControls::NoAdsBought += engine::Delegate<bool>(this, &ShopModel::OnNoAdsBought);
        noAdsSubscribed_ = true;
    }
    if (!packsSubscribed_) {
        Managers::ShopManager::StorePacksWanted += engine::Delegate<>(this, &ShopModel::OpenBundleButton);
        packsSubscribed_ = true;
    }
    if (!rewardedSubscribed_) {
        Controls::AdControls::RewardedReadyStatusChanged += engine::Delegate<bool>(this, &ShopModel::OnRewardedVideoStatusChanged);
        rewardedSubscribed_ = true;
    }
    // The first opening shows the armour page with the selected armour.
    if (!CurrentState.Value().items) CurrentState.set_Value(PageOf(SelectedPage.Value()));
}

// Clearing each flag lets the next Initialize subscribe again. The RewardedVideoLoaded
// subscription is not dropped here; OnRewardedVideoLoaded or the destructor removes it.
void ShopModel::Dispose() {
    CanWatchAds.set_Value(false);
    if (noAdsSubscribed_) Controls::ShopControls::NoAdsBought -= engine::Delegate<bool>(this, &ShopModel::OnNoAdsBought);
    noAdsSubscribed_ = false;
    if (packsSubscribed_) Managers::ShopManager::StorePacksWanted -= engine::Delegate<>(this, &ShopModel::OpenBundleButton);
    packsSubscribed_ = false;
    if (rewardedSubscribed_)
        Controls::AdControls::RewardedReadyStatusChanged -= engine::Delegate<bool>(this, &ShopModel::OnRewardedVideoStatusChanged);
    rewardedSubscribed_ = false;
}

void ShopModel::EnvarterOpen() {
    auto module = Kalmora::Core::UIModule::Instance();
    if (auto items = module ? module->Get<ViewModels::InvertoryViewModel>() : engine::Ref<ViewModels::InvertoryViewModel>{})
        items->Open();
}

void ShopModel::OpenBundleButton() {
    auto module = Kalmora::Core::UIModule::Instance();
    if (auto packs = module ? module->Get<ViewModels::BundleViewModel>() : engine::Ref<ViewModels::BundleViewModel>{})
        packs->Open();
}

void ShopModel::ReviewWeaponOpen() { OpenShowroom(SelectedPage.Value(), false); }

// The showroom is prepared before it opens, so it appears with the right category and look.
// BuyButton passes true for equip, the review button false.
void ShopModel::OpenShowroom(ShopItemCategory category, bool equip) {
    auto* showroom = Economy::RegisteredScreen<ViewModels::ShowAnimViewModel>();
    if (!showroom || !showroom->Model()) return;
    showroom->BuyShowRoom(category, equip);
    showroom->Open();
}

namespace {

// The current level's root, asked without making a level manager.
Behaviours::LevelBehaviour* CurrentLevel() {
    auto* levels = engine::World::Current().FindObjectOfType<Managers::LevelManager>(true);
    return levels ? levels->CurrentLevel.get() : nullptr;
}

// Returns the address of the level's own reference, so it is valid only as long as the level. The
// null result for the remaining categories makes DressPage skip the level's skin.
const engine::Ref<engine::GameObject>* LevelSkinOf(Behaviours::LevelBehaviour& level, ShopItemCategory category) {
    switch (category) {
        case ShopItemCategory::AssaultGun: return &level.playerAssaultWeaponSkin;
        case ShopItemCategory::SniperGun: return &level.playerSniperWeaponSkin;
        case ShopItemCategory::GrenadeGun: return &level.playerGrenadeWeaponSkin;
        case ShopItemCategory::MachineGun: return &level.playerMachineGunWeaponSkin;
        case ShopItemCategory::Armor: return &level.playerArmorSkin;
        default: return nullptr;
    }
}

}  // namespace

// An empty texture name leaves both models as they are. The texture goes into the renderer's
// shared material, so whatever else draws with that material changes too. The level's skin and the
// store preview are handled independently: one may be absent while the other is dressed.
void ShopModel::DressPage(ShopItemCategory category, std::string_view texture) {
    if (texture.empty()) return;
    if (Behaviours::LevelBehaviour* level = CurrentLevel())
        if (const auto* skin = LevelSkinOf(*level, category); skin && *skin)
            if (auto* renderer = (*skin)->GetComponent<engine::MeshRenderer>())
                if (engine::Material* material = renderer->sharedMaterial()) material->SetTexture("_BaseMap", texture);
    if (Views::StoreScene* store = Views::StoreScene::Current()) store->Wear(category, texture);
}

// The init call is no page switch, so it must not replace the stored state; Initialize makes the
// first page itself.
void ShopModel::OnSelectedPageChanged(bool init, ShopItemCategory page) {
    if (init) return;
    CurrentState.set_Value(PageOf(page));
}

// The category is taken from SelectedPage, not from the entry, so SelectedPage has to be the page
// the state's list was built for. An entry that is neither owned nor revealed changes neither the
// selection nor the skins.
void ShopModel::OnStateChanged(bool init, ShopPageState state) {
    if (init) return;
    auto shop = Managers::ShopManager::Instance();
    ShopItemModel* entry = shop ? shop->Find(state.selectedItemId) : nullptr;
    if (!entry || !entry->item) return;
    // Browsing to an owned entry wears it at once; a revealed one is tried on in the preview.
    const bool owned = shop->IsUnlocked(state.selectedItemId);
    if (owned) shop->SetSelected(SelectedPage.Value(), state.selectedItemId);
    if (owned || entry->item->consumable) DressPage(SelectedPage.Value(), entry->item->texture);
}

// The id is copied up front, so the purchase, the selection and the refresh all concern one entry
// even if a listener changes the state. A refused payment ends the method before any selection;
// for diamonds the shop manager has by then asked for the store packs.
void ShopModel::BuyButton() {
    auto shop = Managers::ShopManager::Instance();
    const std::string id = CurrentState.Value().selectedItemId;
    ShopItemModel* entry = shop ? shop->Find(id) : nullptr;
    if (!entry || !entry->item || entry->item->itemType == Datas::Type::purchaseItem) return;
    auto [bought, model] = shop->BuyItem(id);
    if (!bought || !model) return;
    // Selecting comes before the event, so listeners already find the new item selected in the
    // shop manager.
    shop->SetSelected(model->category, id);
    ItemUnlockedAndSelected.Invoke();
    // CurrentState did not change and therefore notifies nobody; the cards and the buy button are
    // brought up to date by hand.
    if (ViewModels::ShopViewModel* vm = ViewModel()) {
        if (CurrentState.Value().items) vm->UpdateItemList(true, *CurrentState.Value().items);
        vm->UpdateSelectedItem(true, id);
    }
    OpenShowroom(SelectedPage.Value(), true);
}

// Both conditions are checked at the tap, so a click that arrives after the purchase was granted,
// or while offline, starts nothing.
void ShopModel::BuyNoAds(const std::string& productId) {
    if (!CanBuyNoAds.Value()) return;
    auto app = Managers::AppManager::Instance();
    if (!app || app->State() != Utilities::AppState::ONLINE) return;
    if (auto controller = Controller::IApController::instance) controller->BuyProductID(productId);
}

// Restores the scene first and closes the popup last. The work after the close animation sits in
// the callback; without a view-model there is no such callback, and customCloseAction stays
// stored.
void ShopModel::Close() {
    engine::World& world = engine::World::Current();
    if (auto* ads = world.FindObjectOfType<Managers::AdManager>()) ads->ShowBanner();
    // The tried-on entries come off: the level's skins show the selected items again.
    if (Behaviours::LevelBehaviour* level = CurrentLevel()) level->InitializePlayer();
    ViewModels::ShopViewModel* vm = ViewModel();
    // Counterpart of ShopViewModel::Bind, which switches these cameras off when the popup is
    // bound.
    if (vm)
        for (const auto& camera : vm->playerCameras)
            if (camera) camera->SetActive(true);
    auto* ui = world.FindObjectOfType<Managers::UIManager>();
    // Opened from the level map, which hid itself: the player goes back to it.
    Views::MapView* map = ui ? ui->_mapView.get() : nullptr;
    // Kept in a local because showShop is cleared just below, while the close callback still needs
    // the answer. Clearing it keeps a later opening from play from returning to the map.
    const bool backToMap = map && map->showShop;
    if (backToMap) {
        map->gameObject().SetActive(true);
        map->showShop = false;
        if (Models::TopBarModel* bar = Progression::TopBar::Model()) bar->LevelIndicatorVisible.set_Value(false);
    }
    if (auto* panel = ui ? ui->InGamePanel.get() : nullptr) panel->gameObject().SetActive(true);
    Dispose();
    if (!vm) return;
    vm->Close([this, backToMap] {
        // Back in play the bar shows the money as it does during play: always, but for the kill
        // cam's slow motion (the state the settings button follows). The map hides it.
        if (Models::TopBarModel* bar = Progression::TopBar::Model())
            bar->ShowMoney.set_Value(!backToMap && bar->SettingsButtonState.Value());
        // The action is taken out of the member before it runs, so it runs once and may itself set
        // a new customCloseAction. The explicit null is needed because a moved-from std::function
        // has no specified content.
        auto action = std::move(customCloseAction);
        customCloseAction = nullptr;
        if (action) action();
    });
}

void ShopModel::OnNoAdsBought(bool success) {
    if (success) CanBuyNoAds.set_Value(false);
}

void ShopModel::OnRewardedVideoStatusChanged(bool ready) { CanWatchAds.set_Value(ready); }

bool ShopModel::RewardedVideoReady() {
    // Asked without making the ad facade: a scene without ads has no video to offer.
    auto* ads = engine::World::Current().FindObjectOfType<Controls::AdControls>();
    return ads && ads->RewardedVideoReady();
}

// Locks the popup until one of the two video callbacks releases it. The subscription to the next
// loaded video is made before the video is shown, so a load that finishes early is not missed.
void ShopModel::UnlockItemWithAd() {
    Locked.set_Value(true);
       if (!loadedSubscribed_) {
        Controls::AdControls::RewardedVideoLoaded += engine::Delegate<>(this, &ShopModel::OnRewardedVideoLoaded);
        loadedSubscribed_ = true;
    }
    // The entry shown when the video was asked for is the one it earns.
    const std::string itemId = CurrentState.Value().selectedItemId;
    // The callbacks may outlive this model. alive_ is its only strong owner and dies with it, so
    // an expired pointer tells them not to touch "this".
    std::weak_ptr<int> alive = alive_;
    // The game scene's game manager; a scene without one has no videos to show.
    auto* game = engine::World::Current().FindObjectOfType<Managers::GameManager>();
    // Goes through the failure path, because returning at once would leave Locked on and the popup
    // covered.
    if (!game) return OnVideoFailed();
    game->ShowRewardedVideo(
        [this, alive, itemId] {
            if (!alive.expired()) OnVideoWatched(itemId);
        },
        [this, alive] {
            if (!alive.expired()) OnVideoFailed();
        },
        "ShopItemRewardVideo");
}

// Counts the video toward its entry and unlocks it when the count is reached. With rewardValue 3
// the count goes 1, 2, 3 and the third video unlocks; with 0 nothing is counted and the first
// video unlocks.
void ShopModel::OnVideoWatched(const std::string& itemId) {
    auto shop = Managers::ShopManager::Instance();
    ShopItemModel* entry = shop ? shop->Find(itemId) : nullptr;
    if (entry && entry->item) {
        const int needed = entry->item->rewardValue;        if (entry->rewardAdCount < needed) {
            CanWatchAds.set_Value(RewardedVideoReady());
            ++entry->rewardAdCount;
        }
        if (entry->rewardAdCount >= needed) {
            // A further video for an entry that is already owned selects it again without adding a
            // second unit to the owned items.
            if (!shop->IsUnlocked(itemId)) shop->UnlockItem(itemId);
            shop->SetSelected(entry->category, itemId);
            ItemUnlockedAndSelected.Invoke();
        }
    }
    Locked.set_Value(false);
    if (ViewModels::ShopViewModel* vm = ViewModel()) {
        if (CurrentState.Value().items) vm->UpdateItemList(true, *CurrentState.Value().items);
        vm->UpdateSelectedItem(true, itemId);
    }
    // Has to follow UpdateSelectedItem, which sets the button by video readiness and would undo
    // this. OnRewardedVideoLoaded offers the button again.
    SetVideoButtonInteractable(false);
    Datas::PlayerData::SetCoin(Datas::PlayerData::Coin() + 10);
    // The top bar gets the balance read back from player data, so it shows the stored value and
    // not a separately kept sum.
    Progression::TopBar::SetMoney(Datas::PlayerData::Coin());
}

void ShopModel::OnVideoFailed() {
       SetVideoButtonInteractable(false);
    Locked.set_Value(false);
}

// Listens for one load only: it unsubscribes itself, and the next UnlockItemWithAd subscribes
// again. The refresh lets UpdateSelectedItem decide anew whether the video button is shown and
// enabled.
void ShopModel::OnRewardedVideoLoaded() {
       if (loadedSubscribed_) Controls::AdControls::RewardedVideoLoaded -= engine::Delegate<>(this, &ShopModel::OnRewardedVideoLoaded);
    loadedSubscribed_ = false;
    if (ViewModels::ShopViewModel* vm = ViewModel()) vm->UpdateSelectedItem(true, CurrentState.Value().selectedItemId);
}

void ShopModel::SetVideoButtonInteractable(bool interactable) {
    ViewModels::ShopViewModel* vm = ViewModel();
    Views::ShopView* v = vm ? vm->View() : nullptr;
    if (v && v->unlockRewardButton) v->unlockRewardButton->SetInteractable(interactable);
}

}  // namespace Models
