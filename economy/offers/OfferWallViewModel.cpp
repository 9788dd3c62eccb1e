/*
 * Drives the offer popup from the moment its view is bound until it is unbound. Bind looks up the
 * current offer by the product id that an opener stored beforehand, fills the card and, for some
 * weapon offers, the stat rows, then starts the delayed close button and the buy button's pulse.
 * Clicks go on to the model, which buys or closes. Unbind takes back the same handlers and
 * restores the card's position, so the two must stay in step.
 */
#include "economy/offers/OfferWallViewModel.h"

#include "core/data/WeaponItem.h"
#include "economy/offers/OfferView.h"
#include "economy/offers/OfferWallManager.h"
#include "economy/purchases/ShopControls.h"
#include "economy/shop/ShopItemModel.h"
#include "economy/shop/ShopManager.h"
#include "economy/shop/ShopViewModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/core/TweenHelpers.h"
#include "engine/data/Registry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"

namespace ViewModels {

namespace {

constexpr engine::Color kPulseGrey{0.75f, 0.75f, 0.75f, 1.0f};
constexpr engine::Color kPulseGreen{0.0f, 1.0f, 0.0f, 1.0f};

// Gives the shop id of the item that a weapon of this kind is compared with. Kinds without a case
// of their own share the default id.
const char* BaseOfKind(Datas::dataType kind) {
    switch (kind) {
        case Datas::dataType::Sniper: return "100";
        case Datas::dataType::Grenade: return "200";
        case Datas::dataType::Machine: return "400";
        default: return "0";
    }
}

}  // namespace

void OfferWallViewModel::Reflect(engine::Registry& registry) {
    ReflectFields(registry.Component<OfferWallViewModel>("ViewModels.OfferWallViewModel"));
}

void OfferWallViewModel::Bind() {
    Views::OfferWallView* v = View();
    if (!v) return;
    // Saved before anything can move the card, because Unbind puts it back here.
    if (v->_offerContainer) _offerPosition = v->_offerContainer->transform().localPosition();
    if (v->_closeButton) v->_closeButton->onClick += engine::Delegate<>(this, &OfferWallViewModel::OnCloseClicked);
    if (v->_buyButton) v->_buyButton->onClick += engine::Delegate<>(this, &OfferWallViewModel::OnBuyClicked);
    // NoAdsBought is static and outlives this popup, so the handler has to be removed again in
    // Unbind.
    Controls::ShopControls::NoAdsBought += engine::Delegate<bool>(this, &OfferWallViewModel::OnNoAdsBought);
    // Wherever the popup opens, it shows the current offer.
    auto offers = Managers::OfferWallManager::Instance();
    // The handlers are already in place here, so the buttons respond even when offerID matches no
    // record; the card then keeps its earlier content.
    const Items::OfferItem* offer = offers ? offers->GetOffer(offerID) : nullptr;
    if (!offer) return;
    if (v->_offerContainer) v->_offerContainer->set_Offer(*offer);
    // A weapon sold under another offer type, such as a piggy-bank offer, gets no stat rows.
    const bool weaponOffer = offer->isWeapon &&
                             (offer->offerType == Items::OfferType::defeatOffer || offer->offerType == Items::OfferType::victoryOffer);
    if (v->weaponFeatures) v->weaponFeatures->SetActive(weaponOffer);
    if (weaponOffer) FillWeaponStats(*offer);
    ShowOffer();
    PulseBuyButton();
}

void OfferWallViewModel::Unbind() {
    Views::OfferWallView* v = View();
    if (!v) return;
    if (v->_closeButton) v->_closeButton->onClick -= engine::Delegate<>(this, &OfferWallViewModel::OnCloseClicked);
    if (v->_buyButton) v->_buyButton->onClick -= engine::Delegate<>(this, &OfferWallViewModel::OnBuyClicked);
    Controls::ShopControls::NoAdsBought -= engine::Delegate<bool>(this, &OfferWallViewModel::OnNoAdsBought);
    if (v->_offerContainer) v->_offerContainer->transform().set_localPosition(_offerPosition);
}

void OfferWallViewModel::FillWeaponStats(const Items::OfferItem& offer) {
    Views::OfferWallView* v = View();
    auto shop = Managers::ShopManager::Instance();
    // The shop is searched by the offer's item id, not by the store product id that GetOffer uses.
    const Models::ShopItemModel* entry = shop ? shop->Find(offer.id) : nullptr;
    const auto* weapon = entry ? dynamic_cast<const Items::WeaponItem*>(entry->item) : nullptr;
    if (!v || !weapon) return;
    // No test of shop is needed: a weapon was found through it. Without a base item the labels
    // keep their text and only the sliders are set.
    const Models::ShopItemModel* baseEntry = shop->Find(BaseOfKind(weapon->dataType));
    if (const auto* base = baseEntry ? dynamic_cast<const Items::WeaponItem*>(baseEntry->item) : nullptr) {
        if (v->gunStability) v->gunStability->set_text(ShopViewModel::DeltaText(base->gunStability, weapon->gunStability));
        if (v->gunDamage) v->gunDamage->set_text(ShopViewModel::DeltaText(base->gunDamage, weapon->gunDamage));
        if (v->gunAmmo) v->gunAmmo->set_text(ShopViewModel::DeltaText(base->gunAmmo, weapon->gunAmmo));
    }
    if (v->gunAmmoValue) v->gunAmmoValue->set_value(static_cast<float>(weapon->gunAmmo));
    if (v->damageValue) v->damageValue->set_value(static_cast<float>(weapon->gunDamage));
    if (v->gunStabilityValue) v->gunStabilityValue->set_value(weapon->gunStability);
}

void OfferWallViewModel::ShowOffer() { StartCoroutine(ShowCloseButtonLater()); }

engine::Routine OfferWallViewModel::ShowCloseButtonLater() {
    // Real time, because the popup pauses the game and a scaled wait would not run out. The view
    // is fetched again afterwards, as it may have gone in the meantime.
    co_await engine::WaitForSecondsRealtime{0.5f};
    if (Views::OfferWallView* v = View(); v && v->_closeButton) v->_closeButton->gameObject().SetActive(true);
}

void OfferWallViewModel::PulseBuyButton() {
    Views::OfferWallView* v = View();
    engine::ui::Button* buy = v ? v->_buyButton.get() : nullptr;
    auto* graphic = buy ? buy->GetComponent<engine::ui::Image>() : nullptr;
    if (!graphic) return;
    engine::Transform& t = buy->transform();
    // The loops below have no end, so a pulse from an earlier opening may still be running. It is
    // stopped first, or two tweens would drive the same colour and scale.
    if (engine::tween::IsTweening(*graphic) || engine::tween::IsTweening(t)) {
        graphic->color = kPulseGreen;
        engine::tween::Kill(*graphic);
        engine::tween::Kill(t);
    }
    graphic->color = kPulseGrey;
    // Independent of the time scale: the popup pauses the game.
    engine::tween::ColorTo(*graphic, kPulseGreen, 0.5f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetUpdate(true);
    // Same length and easing as the colour, so the button reaches 0.95 just as it turns fully
    // green; there and back takes 1 s.
    engine::tween::Scale(t, 0.95f, 0.5f).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo).SetUpdate(true);
}

void OfferWallViewModel::OnCloseClicked() {
    if (Models::OfferWallModel* m = Model()) m->Close();
}

void OfferWallViewModel::OnBuyClicked() {
    if (Models::OfferWallModel* m = Model()) m->BuyOffer();
}

// The event reaches a bound popup whether or not it is showing, so one that isn't open ignores it.
void OfferWallViewModel::OnNoAdsBought(bool bought) {
    Views::OfferWallView* v = View();
    if (bought && v && v->IsOpened())
        if (Models::OfferWallModel* m = Model()) m->Close();
}

}  // namespace ViewModels
