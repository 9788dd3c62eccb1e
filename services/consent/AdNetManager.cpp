/*
 * Runs the ad network's consent flow once for the process. Awake settles which copy survives, and
 * Start then asks for the consent status and, from the answer's callback, lets the form load and
 * show itself if required.
 */
#include "services/consent/AdNetManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Registry.h"
#include "sdk/Services.h"
#include "sdk/consent/ConsentForm.h"

void AdNetManager::Reflect(engine::Registry& registry) { registry.Component<AdNetManager>("AdNetManager"); }

void AdNetManager::Awake() {
    if (instance && instance.get() != this) {
        // Destroying the object does not by itself rule out a later Start on this copy, so the
        // flag makes Start return before it sends a second request.
        duplicate_ = true;
        world().Destroy(gameObject());
        return;
    }
    instance = engine::Ref<AdNetManager>(this);
    world().DontDestroyOnLoad(gameObject());
}

void AdNetManager::Start() {
    if (duplicate_) return;
    engine::log::Info("[AdNetManager]: checking the ad network's consent status");
    sdk::consent::ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    parameters.consentDebugSettings.debugGeography = sdk::consent::DebugGeography::EEA;
    parameters.consentDebugSettings.testDeviceHashedIds = {"TEST-DEVICE-HASHED-ID"};
    auto& form = sdk::Services::Of(world()).consentForm();
    // The callback keeps a reference to the form, so the form object must outlive the request. A
    // failed update ends here and no form is loaded.
    form.Update(parameters, [&form](const std::optional<sdk::consent::FormError>& error) {
        if (error) {
            engine::log::Warning("[AdNetManager]: " + error->message);
            return;
        }
        form.LoadAndShowConsentFormIfRequired([](const std::optional<sdk::consent::FormError>& dismissed) {
            if (dismissed) engine::log::Warning("[AdNetManager]: " + dismissed->message);
        });
    });
}
