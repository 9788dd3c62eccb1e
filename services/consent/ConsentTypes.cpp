#include "services/consent/ConsentTypes.h"

#include "engine/data/Registry.h"
#include "services/consent/GDPRConsent.h"
#include "services/consent/GDPRPermissionView.h"
#include "services/consent/GDPRPermissionViewModel.h"

namespace Registration {

void RegisterConsentTypes(engine::Registry& registry) {
    GDPRConsent::Reflect(registry);
    GDPRPermissionView::Reflect(registry);
    ViewModels::GDPRPermissionViewModel::Reflect(registry);
}

}  // namespace Registration
