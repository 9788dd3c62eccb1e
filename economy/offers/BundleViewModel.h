#pragma once
// The store-packs popup: weapon-and-armour packs as cards with stat comparisons, currency packs as
// rows, sorted by price. A tap starts the store purchase of that pack. The grant is the purchase
// controller's (by the delivered product id, whichever card was tapped last, also for a pack
// delivered again at a later start); the popup then shows it.

#include <string>
#include <string_view>
#include <vector>

#include "core/ui/ViewModel.h"
#include "economy/offers/BundleModel.h"
#include "economy/offers/BundleView.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Registry;
namespace ui {
class Button;
}
}  // namespace engine
namespace Elements {
class BundleItemElement;
class BundleShopItemElement;
class ItemElement;
}  // namespace Elements
namespace Models {
class BundleItemModel;
}

namespace ViewModels {

class BundleViewModel : public Kalmora::Core::ViewModel<Views::BundleView, Models::BundleModel> {
public:
    // Registers "ViewModels.BundleViewModel".
    static void Reflect(engine::Registry& registry);

    // Template card and row (inactive objects cloned per pack).
    engine::Ref<Elements::BundleItemElement> _bundleGroupElementPrefab;
    engine::Ref<Elements::BundleShopItemElement> _singleShopEntryElementPrefab;
    // Live cards and rows (run time; kept for the life of the scene).
    std::vector<engine::Ref<Elements::ItemElement>> elements;
    // The button tapped last and its card or row.
    engine::Ref<engine::ui::Button> currentButton;
    engine::Ref<Elements::ItemElement> currentElement;

    // Remembers the tap and starts the store purchase of the element's pack.
    void OnButton(const engine::Ref<engine::ui::Button>& button, const engine::Ref<Elements::ItemElement>& element);
    // Shows the purchase of the pack PRODUCTID, once the purchase controller has granted it: the
    // card's bought look, the no-ads badges gone when ads are off, coins or diamonds flying from
    // the card or row. False when the popup shows no such pack.
    bool OnPurchaseComplate(std::string_view productId);
    // Builds cards and rows for the packs not shown yet.
    void AddBundleList(bool init, const std::vector<const Models::BundleItemModel*>& packs);

protected:
    void Bind() override;
    void Unbind() override;

private:
    void OnState(bool init, Models::BundleModel::BundlePageState state);
    void OnCloseClicked();
    Elements::ItemElement* ElementOf(std::string_view productId) const;
    void AddElement(const Models::BundleItemModel& pack);

    engine::Ref<engine::GameObject> currencyContainer_;
    // The click handlers added by the last Bind, so Unbind removes exactly those.
    std::vector<std::pair<engine::Ref<engine::ui::Button>, engine::Ref<Elements::ItemElement>>> bound_;
};

}  // namespace ViewModels
