/*
 * Holds the references to the popup's switches and buttons and has no behaviour of its own.
 * SettingsViewModel sets the switches and attaches its handlers in Bind, and detaches them in
 * Unbind. It tests each reference it uses, so an element left unset only loses its function.
 */
#pragma once
// The settings popup's view: the three switches (sound, music, vibration) and the buttons
// (privacy policy, close, restore purchases, restart the level, open the shop).

#include "core/ui/AnimatedView.h"
#include "core/ui/ModernToggleElement.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace engine {
class Registry;
}

namespace Views {

class SettingsView : public Kalmora::Views::AnimatedView {
public:
    static void Reflect(engine::Registry& registry);

    // Changes of this switch reach only the model's LocalAudio; the other two are stored as soon
    // as they change.
    engine::Ref<Elements::ModernToggleElement> audioToggle;
    engine::Ref<Elements::ModernToggleElement> musicToggle;
    engine::Ref<Elements::ModernToggleElement> vibrationToggle;
    // Nothing is bound to it.
    engine::Ref<engine::ui::Button> pravicyPolitice;
    engine::Ref<engine::ui::Button> bottomCloseButton;
    // SettingsModel::RestorePurchase deactivates this button's object, and Bind does not activate
    // it again.
    engine::Ref<engine::ui::Button> restorePurchaseButton;
    engine::Ref<engine::ui::Button> restartButton;
    engine::Ref<engine::ui::Button> shopButton;

    // The accessors return the view's own handle, not a copy, so the reference is valid only as
    // long as the view.
    const engine::Ref<Elements::ModernToggleElement>& AudioToggle() const { return audioToggle; }
    const engine::Ref<Elements::ModernToggleElement>& MusicToggle() const { return musicToggle; }
    const engine::Ref<Elements::ModernToggleElement>& VibrationToggle() const { return vibrationToggle; }
    const engine::Ref<engine::ui::Button>& PravicyPolitice() const { return pravicyPolitice; }
    const engine::Ref<engine::ui::Button>& BottomCloseButton() const { return bottomCloseButton; }
    const engine::Ref<engine::ui::Button>& RestorePurchaseButton() const { return restorePurchaseButton; }
    const engine::Ref<engine::ui::Button>& RestartButton() const { return restartButton; }
    const engine::Ref<engine::ui::Button>& ShopButton() const { return shopButton; }
};

}  // namespace Views
