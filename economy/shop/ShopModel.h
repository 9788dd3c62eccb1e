#pragma once
// The shop popup's model: the selected page, the page's entries with the selected id, and the
// popup's switches (no-ads button, rewarded-video readiness, input lock), with the operations of its
// buttons. Created once with its view-model; it lives for the game scene.
//
// Entries paid with real money (purchaseItem) are not sold here: the store sells no product per
// item, so their buy button stays disabled and a tap does nothing; they come with store packs and
// offers.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/ShopItemCategory.h"
#include "core/util/Subject.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Models {
class ShopItemModel;
}
namespace ViewModels {
class ShopViewModel;
}

namespace Models {

class ShopModel {
public:
    // The entries of a page in carousel order and the selected id. Equal only for the same list
    // object and the same id, so every page switch notifies.
    struct ShopPageState {
        std::shared_ptr<const std::vector<Models::ShopItemModel*>> items;
        std::string selectedItemId;

        bool operator==(const ShopPageState& other) const {
            return items == other.items && selectedItemId == other.selectedItemId;
        }
    };

    // Subscribes to its own SelectedPage and CurrentState; finds its view-model in the screen
    // registry.
    ShopModel();
    ~ShopModel();
    ShopModel(const ShopModel&) = delete;
    ShopModel& operator=(const ShopModel&) = delete;

    // Raised after an entry was bought or earned and selected.
    engine::Event<> ItemUnlockedAndSelected;
    // Run once when the popup has closed; set by the opener.
    std::function<void()> customCloseAction;
    Utilities::Subject<Enumerations::ShopItemCategory> SelectedPage{Enumerations::ShopItemCategory::Armor};
    Utilities::Subject<ShopPageState> CurrentState;
    Utilities::Subject<bool> CanBuyNoAds{true};
    Utilities::Subject<bool> CanWatchAds{false};
    // While true the screen blocker covers the popup.
    Utilities::Subject<bool> Locked{false};

    // The state's selected id is owned / can be paid now.
    bool IsUnlocked() const;
    bool CanUnlock() const;

    // Before every opening: CanBuyNoAds from player data, and the subscriptions to the no-ads grant
    // and to a diamond entry's call for the store packs.
    void Initialize();
    // CanWatchAds off; drops the subscriptions Initialize made.
    void Dispose();
    // Pays for the selected entry and selects it (coins or diamonds).
    void BuyButton();
    // Starts the store purchase of PRODUCTID while CanBuyNoAds holds and the game is online.
    void BuyNoAds(const std::string& productId);
    // Opens the owned-items popup.
    void EnvarterOpen();
    // The showroom for the selected page, with its stats (not the "equipped" look).
    void ReviewWeaponOpen();
    // The showroom in place of the shop for CATEGORY: prepared with or without the "equipped"
    // look, then opened. Nothing when the scene has no showroom.
    static void OpenShowroom(Enumerations::ShopItemCategory category, bool equip);
    // The player's skin of the page wears TEXTURE: the current level's skin and the store's
    // preview model of the page (the two share their material in the shipped content).
    static void DressPage(Enumerations::ShopItemCategory category, std::string_view texture);
    // Opens the store-packs popup (the bundle button, and a diamond entry bought with too few
    // diamonds).
    void OpenBundleButton();
    // Closes the popup: the banner back, the level's skins re-applied, the player's cameras on,
    // the level map again when the shop was opened from it, the in-game panel; customCloseAction
    // runs once when it has closed.
    void Close();
    void OnNoAdsBought(bool success);
    void OnRewardedVideoStatusChanged(bool ready);
    // A rewarded video toward the selected entry: each watched video counts one and pays 10 coins;
    // the entry's count of videos unlocks and selects it. The count lives for this game start.
    void UnlockItemWithAd();
    // Whether the ad facade has a rewarded video to show.
    static bool RewardedVideoReady();

    // The page of CATEGORY: its entries by reveal level, with the category's selected entry (or
    // the first one).
    static ShopPageState PageOf(Enumerations::ShopItemCategory category);

private:
    void OnSelectedPageChanged(bool init, Enumerations::ShopItemCategory page);
    void OnStateChanged(bool init, ShopPageState state);
    ViewModels::ShopViewModel* ViewModel() const;
    void OnVideoWatched(const std::string& itemId);
    void OnVideoFailed();
    // The next rewarded video has loaded: the video button is offered again.
    void OnRewardedVideoLoaded();
    void SetVideoButtonInteractable(bool interactable);

    engine::Ref<ViewModels::ShopViewModel> _viewModel;
    bool noAdsSubscribed_ = false;
    bool packsSubscribed_ = false;
    bool rewardedSubscribed_ = false;
    bool loadedSubscribed_ = false;
    // Watched by the video's callbacks, which may answer after this model was replaced.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Models
