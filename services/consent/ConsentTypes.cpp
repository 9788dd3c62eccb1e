/*
 * Gathers the reflection set-up of the consent types behind one call, so a new reflected type in
 * this folder needs its own line here to reach the registry.
 */
#include "services/consent/ConsentTypes.h"

#include "engine/data/Registry.h"
#include "services/consent/AdNetManager.h"
#include "services/consent/AnalyticControl.h"
#include "services/consent/GDPRConsent.h"
#include "services/consent/GDPRPermissionView.h"
#include "services/consent/GDPRPermissionViewModel.h"

namespace Registration {

void RegisterConsentTypes(engine::Registry& registry) {
    GDPRConsent::Reflect(registry);
    AnalyticControl::Reflect(registry);
    AdNetManager::Reflect(registry);
    GDPRPermissionView::Reflect(registry);
    ViewModels::GDPRPermissionViewModel::Reflect(registry);
}

}  // namespace Registration
