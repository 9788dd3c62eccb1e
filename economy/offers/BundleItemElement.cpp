/*
 * Fills a weapon-and-armour card from a catalogue entry and switches it between its buyable and
 * bought looks. Set does the whole job: it remembers the pack, writes texts and pictures, compares
 * the stats with base items looked up in the shop, and ends with the price. Label, slider and
 * object references are checked before use, so a card that lacks some of them still shows the
 * rest. PriceOf is static because the currency rows use the same price text.
 */
#include "economy/offers/BundleItemElement.h"

#include <charconv>
#include <cmath>

#include "core/data/ArmorItem.h"
#include "core/data/PlayerData.h"
#include "core/data/WeaponItem.h"
#include "economy/offers/BundleGroupItem.h"
#include "economy/offers/BundleItemElement.h"
#include "economy/offers/BundleItemModel.h"
#include "economy/purchases/IApController.h"
#include "economy/shop/ShopManager.h"
#include "economy/shop/ShopViewModel.h"
#include "engine/core/Text.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace Elements {

namespace {

void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label) label->set_text(text);
}

void SetSlider(const engine::Ref<engine::ui::Slider>& slider, float value) {
    if (slider) slider->set_value(value);
}

}  // namespace

// The store's own price wins. The fallback is used when there is no controller, no pack record or
// no price for the product. to_chars writes the shortest text that reads back as the same float,
// without regard to locale: a cost of 4.99 gives "$4.99", and 5.0 gives "$5" with no decimals.
std::string BundleItemElement::PriceOf(const Models::BundleItemModel& pack) {
    if (auto controller = Controller::IApController::instance)
        if (pack.bundle)
            if (auto price = controller->GetItemPrice(pack.bundle->purchaseID)) return *price;
    char buffer[32];
    // to_chars adds no terminating zero, so the text's length has to come from the returned end
    // pointer.
    auto end = std::to_chars(buffer, buffer + sizeof buffer, pack.cost).ptr;
    return engine::text::Concat({"$", std::string_view(buffer, static_cast<std::size_t>(end - buffer))});
}

namespace {

// Looks up a shop item as record type R. The result is null when the shop is absent, the id is
// unknown or the item is of another type, and Set then leaves out the deltas that need it.
template <class R>
const R* BaseRecord(const char* id) {
    auto shop = Managers::ShopManager::Instance();
    const Models::ShopItemModel* entry = shop ? shop->Find(id) : nullptr;
    return entry ? dynamic_cast<const R*>(entry->item) : nullptr;
}

}  // namespace

void BundleItemElement::Reflect(engine::Registry& registry) {
    registry.Component<BundleItemElement>("Elements.BundleItemElement")
        .Base<ItemElement>()
        .Field("nameBundle", &BundleItemElement::nameBundle)
        .Field("moneyAmount", &BundleItemElement::moneyAmount)
        .Field("buyAmount", &BundleItemElement::buyAmount)
        .Field("_moneyIcon", &BundleItemElement::_moneyIcon)
        .Field("_weaponIcon", &BundleItemElement::_weaponIcon)
        .Field("_armorIcon", &BundleItemElement::_armorIcon)
        .Field("gunRPMValue", &BundleItemElement::gunRPMValue)
        .Field("damageValue", &BundleItemElement::damageValue)
        .Field("stabilityValue", &BundleItemElement::stabilityValue)
        .Field("heliHealthValue", &BundleItemElement::heliHealthValue)
        .Field("heliSpeedValue", &BundleItemElement::heliSpeedValue)
        .Field("gunRPM_text", &BundleItemElement::gunRPM_text)
        .Field("damageValue_text", &BundleItemElement::damageValue_text)
        .Field("stabilityValue_text", &BundleItemElement::stabilityValue_text)
        .Field("heliHealthValue_text", &BundleItemElement::heliHealthValue_text)
        .Field("heliSpeed_text", &BundleItemElement::heliSpeed_text)
        .Field("noAdsObj", &BundleItemElement::noAdsObj)
        .Field("bundleButton", &BundleItemElement::bundleButton)
        .Field("equipShow", &BundleItemElement::equipShow);
}

void BundleItemElement::Set(const std::string& productId, const Models::BundleItemModel& pack) {
    using ViewModels::ShopViewModel;
    // The entry is kept by address, so it must outlive the card. Model and Bundleid are stored
    // before the type check, so the product id is known even when the pack is no weapon-and-armour
    // pack and the rest is skipped.
    Model = &pack;
    Bundleid = productId;
    const auto* group = dynamic_cast<const Items::BundleGroupItem*>(pack.bundle);
    if (!group) return;
    if (thumbnail) thumbnail->sprite = group->thumbnail;
    SetText(nameBundle, pack.titleName);
    SetText(moneyAmount, engine::text::Concat({"+", std::to_string(group->inGameMoney)}));
    const Items::WeaponItem* weapon = group->weaponData;
    const Items::ArmorItem* armour = group->ArmorData;
    if (_weaponIcon && weapon) _weaponIcon->sprite = weapon->thumbnail;
    if (_armorIcon && armour) _armorIcon->sprite = armour->thumbnail;
    // Shop item "100" is the rifle the pack's weapon is compared with, and "300" below is the
    // armour. Without the base record the delta labels keep their present text, while the bars
    // further down are still set.
    if (const auto* base = BaseRecord<Items::WeaponItem>("100"); base && weapon) {
        SetText(stabilityValue_text, ShopViewModel::DeltaText(base->gunStability, weapon->gunStability));
        SetText(damageValue_text, ShopViewModel::DeltaText(base->gunDamage, weapon->gunDamage));
        SetText(gunRPM_text, ShopViewModel::DeltaText(base->gunRPM, weapon->gunRPM));
    }
    if (const auto* base = BaseRecord<Items::ArmorItem>("300"); base && armour) {
        SetText(heliHealthValue_text, ShopViewModel::DeltaText(base->helicopterHealth, armour->helicopterHealth));
        // Speed is shown at four times the record's value, in both the delta and the bar, so the
        // two must change together. A base of 1.5 against a pack's 2.0 is compared as 6 against 8,
        // and the bar is set to 8.
        SetText(heliSpeed_text, ShopViewModel::DeltaText(4.0 * base->heliSpeed, 4.0 * armour->heliSpeed));
    }
    if (weapon) {
        SetSlider(gunRPMValue, static_cast<float>(weapon->gunRPM));
        SetSlider(damageValue, static_cast<float>(weapon->gunDamage));
        SetSlider(stabilityValue, weapon->gunStability);
    }
    if (armour) {
        SetSlider(heliHealthValue, armour->helicopterHealth);
        SetSlider(heliSpeedValue, 4.0f * armour->heliSpeed);
    }
    // The badge shows only while it still offers something: the pack must remove ads and the
    // player must not have that already.
    if (noAdsObj) noAdsObj->SetActive(pack.noAdsState && !Datas::PlayerData::NoAdsPurchased());
    BuyValueSet(pack);
}

void BundleItemElement::BuyValueSet(const Models::BundleItemModel& pack) { SetText(buyAmount, PriceOf(pack)); }

void BundleItemElement::BuyShow() {
    if (bundleButton) bundleButton->SetActive(false);
    if (equipShow) equipShow->SetActive(true);
}

void BundleItemElement::NoAdsState() {
    if (noAdsObj) noAdsObj->SetActive(false);
}

}  // namespace Elements
