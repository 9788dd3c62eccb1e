/*
 * Exposes the popup's widgets to the registry and turns taps on the consent text into web pages,
 * going from tap position to link id to setting to address.
 */
#include "services/consent/GDPRPermissionView.h"

#include "engine/data/Registry.h"
#include "engine/platform/Application.h"
#include "sdk/Services.h"

void GDPRPermissionView::Reflect(engine::Registry& registry) {
    registry.Component<GDPRPermissionView>("GDPRPermissionView")
        .Base<Kalmora::Views::AnimatedView>()
        .Field("agreeButton", &GDPRPermissionView::agreeButton)
        .Field("closeButton", &GDPRPermissionView::closeButton)
        .Field("consentText", &GDPRPermissionView::consentText);
}

void GDPRPermissionView::OnPointerClick(engine::ui::PointerEventData& eventData) {
    if (!consentText) return;
    OpenLink(consentText->GetLinkAt(eventData.position));
}

void GDPRPermissionView::OpenLink(const std::string& id) const {
    // Link ids are matched exactly, so an unknown or empty id gives no key and nothing opens. A
    // known link whose setting is empty is ignored as well.
    const char* key = id == "privacy" ? "privacy-policy-url" : id == "terms" ? "terms-of-use-url" : nullptr;
    if (!key) return;
    const std::string url = sdk::Services::Of(world()).settings().GetString(key);
    if (!url.empty()) engine::Application::OpenURL(url);
}
