#pragma once
// A weapon-and-armour pack's card: name, coins, price, the three pictures, stat bars and deltas
// against the base sniper rifle and armour, the no-ads badge, and the bought look.

#include <string>

#include "core/ui/ItemElement.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Registry;
namespace ui {
class Image;
class Label;
class Slider;
}  // namespace ui
}  // namespace engine
namespace Models {
class BundleItemModel;
}

namespace Elements {

class BundleItemElement : public ItemElement {
public:
    // Registers "Elements.BundleItemElement".
    static void Reflect(engine::Registry& registry);

    // Not used.
    inline static engine::Ref<BundleItemElement> instance;
    engine::Ref<engine::ui::Label> nameBundle;
    engine::Ref<engine::ui::Label> moneyAmount;
    engine::Ref<engine::ui::Label> buyAmount;
    engine::Ref<engine::ui::Image> _moneyIcon;
    engine::Ref<engine::ui::Image> _weaponIcon;
    engine::Ref<engine::ui::Image> _armorIcon;
    std::string Bundleid;
    engine::Ref<engine::ui::Slider> gunRPMValue;
    engine::Ref<engine::ui::Slider> damageValue;
    engine::Ref<engine::ui::Slider> stabilityValue;
    engine::Ref<engine::ui::Slider> heliHealthValue;
    engine::Ref<engine::ui::Slider> heliSpeedValue;
    engine::Ref<engine::ui::Label> gunRPM_text;
    engine::Ref<engine::ui::Label> damageValue_text;
    engine::Ref<engine::ui::Label> stabilityValue_text;
    engine::Ref<engine::ui::Label> heliHealthValue_text;
    engine::Ref<engine::ui::Label> heliSpeed_text;
    engine::Ref<engine::GameObject> noAdsObj;
    engine::Ref<engine::GameObject> bundleButton;
    engine::Ref<engine::GameObject> equipShow;
    // The pack shown (not serialized).
    const Models::BundleItemModel* Model = nullptr;

    void Set(const std::string& productId, const Models::BundleItemModel& pack);
    // The store's price, or "$" followed by the pack's cost.
    void BuyValueSet(const Models::BundleItemModel& pack);
    // That price text of PACK (cards and rows).
    static std::string PriceOf(const Models::BundleItemModel& pack);
    // The bought look: buy button hidden, bought mark shown.
    void BuyShow();
    // Hides the no-ads badge.
    void NoAdsState();
};

}  // namespace Elements
