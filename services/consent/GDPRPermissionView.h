#pragma once
// The consent popup's view: the agree button, a close button (hidden while the popup is up), and
// the consent text whose two links open the privacy-policy and terms-of-use pages without
// closing the popup.

#include "core/ui/AnimatedView.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"

namespace engine {
class Registry;
}

class GDPRPermissionView : public Kalmora::Views::AnimatedView, public engine::ui::PointerClickHandler {
public:
    engine::Ref<engine::ui::Button> agreeButton;
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::ui::Label> consentText;

    engine::ui::Button* AgreeButton() const { return agreeButton.get(); }
    engine::ui::Button* CloseButton() const { return closeButton.get(); }

    // A tap on the "privacy" or "terms" link of the consent text opens its page (the addresses are
    // the settings "privacy-policy-url" and "terms-of-use-url"); any other tap does nothing.
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
    // The page of link ID, as a tap on it would open it.
    void OpenLink(const std::string& id) const;

    static void Reflect(engine::Registry& registry);
};
