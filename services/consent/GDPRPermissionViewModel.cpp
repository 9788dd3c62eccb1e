/*
 * Connects the popup's agree button to the stored consent answer. Bind and Unbind attach and
 * detach the handler, and a press saves the answer and then closes through the model, which passes
 * on the opener's callback.
 */
#include "services/consent/GDPRPermissionViewModel.h"

#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "services/consent/AdZelHelpers.h"

namespace ViewModels {

void GDPRPermissionViewModel::Reflect(engine::Registry& registry) {
    ReflectFields(registry.Component<GDPRPermissionViewModel>("ViewModels.GDPRPermissionViewModel"))
        .Method("OnAgreeButtonPressed", &GDPRPermissionViewModel::OnAgreeButtonPressed);
}

void GDPRPermissionViewModel::Bind() {
    GDPRPermissionView* v = View();
    if (auto* agree = v->AgreeButton()) agree->onClick.Add({this, &GDPRPermissionViewModel::OnAgreeButtonPressed});
    if (auto* close = v->CloseButton()) close->gameObject().SetActive(false);
}

void GDPRPermissionViewModel::Unbind() {
    // Removal names the same object and method pair that Bind added; keep the two in step.
    if (auto* agree = View()->AgreeButton()) agree->onClick.Remove({this, &GDPRPermissionViewModel::OnAgreeButtonPressed});
}

void GDPRPermissionViewModel::OnAgreeButtonPressed() {
    // Stored before closing, so the opener's callback already finds the answer in the preferences.
    AdSettings::AdZelHelpers::SetAdConsent(true);
    if (auto* m = Model()) m->Close();
}

void GDPRPermissionViewModel::OnCloseButtonPressed() {
    AdSettings::AdZelHelpers::SetAdConsent(false);
    if (auto* m = Model()) m->Close();
}

}  // namespace ViewModels
