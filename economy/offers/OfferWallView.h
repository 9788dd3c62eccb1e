/*
 * Holds the references the offer popup is drawn with and adds no behaviour to AnimatedView.
 * OfferWallViewModel wires the buttons, fills the card and the stats and runs the pulse, and it
 * tests a reference before using it, so a layout may leave parts unset.
 */
#pragma once
// The offer popup's view: the card, the weapon's stat rows, the pulsing buy button and the close
// button that shows after a short delay.

#include "core/ui/AnimatedView.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Registry;
namespace ui {
class Button;
class Label;
class Slider;
}  // namespace ui
}  // namespace engine

namespace Views {

class OfferView;

class OfferWallView : public Kalmora::Views::AnimatedView {
public:
    // Registers "Views.OfferWallView".
    static void Reflect(engine::Registry& registry);

    engine::Ref<engine::GameObject> popupContentRoot;
    engine::Ref<engine::ui::Button> _closeButton;
    engine::Ref<engine::ui::Button> _buyButton;
    // Its local position is saved when the view-model binds and put back when it unbinds.
    engine::Ref<OfferView> _offerContainer;
    // The three labels show the difference from the base weapon of the same kind, not the weapon's
    // own values.
    engine::Ref<engine::ui::Label> gunStability;
    engine::Ref<engine::ui::Label> gunDamage;
    engine::Ref<engine::ui::Label> gunAmmo;
    // The sliders take the weapon's own values, even when no base weapon is found for the labels.
    engine::Ref<engine::ui::Slider> gunAmmoValue;
    engine::Ref<engine::ui::Slider> damageValue;
    engine::Ref<engine::ui::Slider> gunStabilityValue;
    // Bind shows it only for weapon offers of the defeat or victory type and hides it for other
    // offers.
    engine::Ref<engine::GameObject> weaponFeatures;

    const engine::Ref<engine::ui::Button>& CloseButton() const { return _closeButton; }
    const engine::Ref<engine::ui::Button>& BuyButton() const { return _buyButton; }
    const engine::Ref<OfferView>& OfferContainer() const { return _offerContainer; }
    const engine::Ref<engine::GameObject>& WeaponFeatures() const { return weaponFeatures; }
    const engine::Ref<engine::ui::Label>& GunStability() const { return gunStability; }
    const engine::Ref<engine::ui::Label>& GunDamage() const { return gunDamage; }
    const engine::Ref<engine::ui::Label>& GunAmmo() const { return gunAmmo; }
    const engine::Ref<engine::ui::Slider>& GunAmmoValue() const { return gunAmmoValue; }
    const engine::Ref<engine::ui::Slider>& DamageValue() const { return damageValue; }
    const engine::Ref<engine::ui::Slider>& GunStabilityValue() const { return gunStabilityValue; }
};

}  // namespace Views
