#pragma once
// The shop popup. Five page tabs (the cockpit kinds have none), a snapping carousel with one card
// per entry of the page and a dot per card, a price-and-state area, a stats panel comparing the
// entry with the base item of its kind. Browsing to an owned entry selects it at once; there is no
// separate equip button.

#include <string>
#include <string_view>
#include <vector>

#include "core/data/ShopItemCategory.h"
#include "core/data/WeaponItem.h"
#include "core/ui/ViewModel.h"
#include "economy/shop/ShopItemModel.h"
#include "economy/shop/ShopModel.h"
#include "economy/shop/ShopView.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Registry;
}  // namespace engine
namespace Behaviours {
class LevelBehaviour;
}
namespace Elements {
class PageIndicatorElement;
class ShopItemElement;
}  // namespace Elements

namespace ViewModels {

class ShopViewModel : public Kalmora::Core::ViewModel<Views::ShopView, Models::ShopModel> {
public:
    // Registers "ViewModels.ShopViewModel".
    static void Reflect(engine::Registry& registry);

    // Template card and dot (inactive objects cloned for each entry).
    engine::Ref<Elements::ShopItemElement> shopEntryElementPrefab;
    engine::Ref<Elements::PageIndicatorElement> pageIndicatorElementPrefab;
    // Price text colours.
    engine::Color positiveFeedbackColor{0.49f, 0.86f, 0.38f, 1.0f};
    engine::Color negativeFeedbackColor{0.88f, 0.28f, 0.28f, 1.0f};
    // Coin and diamond sprites of the price area.
    std::string inGameMoneyTexture;
    std::string inGameDiamondTexture;
    // The gameplay cameras hidden while the shop is open.
    std::vector<engine::Ref<engine::GameObject>> playerCameras;
    // Live cards and dots (run time).
    std::vector<engine::Ref<Elements::ShopItemElement>> elements;
    std::vector<engine::Ref<Elements::PageIndicatorElement>> indicators;
    bool recoverScrollerOutOfRange = false;
    bool internalPageChange = false;
    // Shown on the card of an entry not yet revealed.
    Models::ShopItemModel dummyModel;

    // The carousel's current page.
    int CurrentPage() const;

    // Refreshes the price-and-state area and the dots for ITEMID.
    void UpdateSelectedItem(bool init, std::string_view itemId);
    // Reuses, adds and removes cards so the carousel shows ENTRIES.
    void UpdateItemList(bool init, const std::vector<Models::ShopItemModel*>& entries);
    // A settled carousel page.
    void OnSelectionChangeEnd(int index);
    // The stats panel for ENTRY.
    void ItemStatsData(Models::ShopItemModel& entry);

    // The top bar's vision label for LEVEL's vision mode: "THERMAL VISION ACTIVE" on a thermal
    // level, "NIGHT VISION ACTIVE" on a night-vision level, hidden on a day or night level; a
    // high-light level leaves it as it is. Called by the level's set-up.
    static void ItemVisionOnLevel(const Behaviours::LevelBehaviour& level);

    // The delta text of two stat values: " " when their difference prints as "0", else "+" and
    // the absolute difference in its shortest decimal text (a weaker item also shows a "+").
    static std::string DeltaText(double a, double b);

    // The preview rig the store camera draws (the view's, else the scene's store), shown while
    // the shop is up.
    engine::GameObject* PreviewRig() const;

protected:
    void Bind() override;
    void Unbind() override;

private:
    void OnLocked(bool init, bool locked);
    void OnCanBuyNoAds(bool init, bool canBuy);
    void OnSelectedPage(bool init, Enumerations::ShopItemCategory page);
    void OnCurrentState(bool init, Models::ShopModel::ShopPageState state);
    void OnTabSelected(Enumerations::ShopItemCategory category);
    void OnItemUnlockedAndSelected();
    void OnBuyClicked();
    void OnUnlockWithAdClicked();
    void OnNoAdsClicked();
    void OnBundleClicked();
    void OnInventoryClicked();
    void OnReviewClicked();
    void ShowPreview(bool show);
    // The store's locked look for an entry not reached yet.
    void ShowLook(const Models::ShopItemModel& entry);
    void OnCloseClicked();
    void FillCard(Elements::ShopItemElement& card, Models::ShopItemModel& entry);
};

}  // namespace ViewModels
