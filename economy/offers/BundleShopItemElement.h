#pragma once
// A currency pack's row: the diamonds, the price and the no-ads badge.

#include <string>

#include "core/ui/ItemElement.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Registry;
namespace ui {
class Label;
}
}  // namespace engine
namespace Models {
class BundleItemModel;
}

namespace Elements {

class BundleShopItemElement : public ItemElement {
public:
    // Registers "Elements.BundleShopItemElement".
    static void Reflect(engine::Registry& registry);

    engine::Ref<engine::ui::Label> goldAmount;
    engine::Ref<engine::ui::Label> buyAmount;
    std::string Bundleid;
    engine::Ref<engine::GameObject> noAdsObje;
    // The pack shown (not serialized).
    const Models::BundleItemModel* Model = nullptr;

    void Set(const std::string& productId, const Models::BundleItemModel& pack);
    void BuyValueSet(const Models::BundleItemModel& pack);
    void NoAdsState();
};

}  // namespace Elements
