/*
 * Carries the consent check from request to answer. Initialize starts analytics and then a
 * coroutine, which fills a Reply from the setting or over HTTP, waits until it is done and hands
 * it to OnReply. From there each path either sets Initialized at once or opens the popup, whose
 * close callback sets it.
 */
#include "services/consent/AnalyticControl.h"

#include "core/ui/SplashUIModule.h"
#include "core/util/EngineExtensions.h"
#include "engine/core/Log.h"
#include "engine/data/Registry.h"
#include "engine/platform/Http.h"
#include "sdk/Services.h"
#include "sdk/crash/CrashReport.h"
#include "services/analytics/AnalyticsZel.h"
#include "services/consent/AdZelHelpers.h"
#include "services/consent/GDPRConsent.h"
#include "services/consent/GDPRPermissionViewModel.h"

using Extensions::EngineExtensions;

// Filled by the request and polled by the coroutine; ok, body and error mean something only once
// done is true.
struct AnalyticControl::Reply {
    bool done = false;
    bool ok = false;
    std::string body;
    std::string error;
};

namespace {

// What of an unreadable reply goes to the crash log: enough to see what came back.
constexpr std::size_t kLoggedReplyBytes = 256;

}  // namespace

void AnalyticControl::Reflect(engine::Registry& registry) {
    registry.Component<AnalyticControl>("AnalyticControl").Field("Initialized", &AnalyticControl::Initialized);
}

void AnalyticControl::Initialize() {
    Controls::AnalyticsZel* analytics = Controls::AnalyticsZel::Instance.get();
    if (!analytics) {
        EngineExtensions::LogError(*this, "no analytics component on the ad-and-analytics object; consent is not checked");
        return;
    }
    analytics->Initialize();
    StartCoroutine(WaitForGDPR());
}

engine::Routine AnalyticControl::WaitForGDPR() {
    // Shared with the HTTP callback, which holds its own reference, so a response that arrives
    // after the routine is gone still writes to live memory.
    auto reply = std::make_shared<Reply>();
    const sdk::SimulationSettings& cfg = sdk::Services::Of(world()).settings();
    // A simulated reply is marked done at once and skips the request, but goes through the same
    // OnReply handling as a real one.
    if (cfg.Has("sim-consent-reply") && !cfg.GetString("sim-consent-reply").empty()) {
        reply->done = true;
        reply->ok = true;
        reply->body = cfg.GetString("sim-consent-reply");
    } else {
        engine::http::Options options;
        options.connectTimeoutSeconds = kConnectTimeout;
        options.totalTimeoutSeconds = kTotalTimeout;
        options.maxBodyBytes = GDPRConsent::kMaxBytes;
        engine::http::Get(cfg.GetString("consent-config-url"), options, [reply](const engine::http::Response& r) {
            reply->ok = r.ok;
            reply->body = r.body;
            reply->error = r.error;
            // Set last, after the other fields are filled, because this is the flag the waiting
            // routine tests.
            reply->done = true;
        });
    }
    // A plain pointer in the predicate: the reply lives in this routine's frame (see the note on
    // GCC 12 in RateUsReviewController.cpp).
    const Reply* answer = reply.get();
    co_await engine::WaitUntil{[answer] { return answer->done; }};
    OnReply(*reply);
}

void AnalyticControl::OnReply(const Reply& reply) {
    if (!reply.ok) {
        // A warning, not an error: no network is an ordinary state of a phone.
        engine::log::Warning("[AnalyticControl]: consent configuration request failed: " + reply.error);
        // A failed request leaves the stored region flag and consent answer untouched, so values
        // from an earlier run stay in force.
        Initialized = true;
        return;
    }
    GDPRConsent consent;
    std::string error;
    if (!GDPRConsent::Parse(reply.body, consent, &error)) {
        // Only the first 256 bytes are logged; substr accepts a shorter body and takes all of it.
        sdk::Services::Of(world()).crash().Log("GDPR_Json: " + reply.body.substr(0, kLoggedReplyBytes));
        engine::log::Warning("[AnalyticControl]: unreadable consent configuration (" + error + ")");
        Initialized = true;
        return;
    }
    engine::log::Info(std::string("is_request_in_eea_or_unknown: ") + (consent.is_request_in_eea_or_unknown ? "True" : "False"));
    AdSettings::AdZelHelpers::SetIsGDPRApplicable(consent.is_request_in_eea_or_unknown);
    // The popup depends only on whether an answer is stored. The region flag is recorded but does
    // not suppress it, so a player outside the region who has never answered is asked too.
    if (AdSettings::AdZelHelpers::HasAdConsentAnswer()) {
        Initialized = true;
        return;
    }
    ShowConsentPopup();
}

void AnalyticControl::ShowConsentPopup() {
    auto module = Kalmora::Core::SplashUIModule::Instance();
    auto vm = module ? module->Get<ViewModels::GDPRPermissionViewModel>() : nullptr;
    if (!vm || !vm->Model()) {
        // Without the popup the player cannot answer; start-up goes on as after a failed check.
        EngineExtensions::LogError(*this, "the consent popup is not in the splash registry");
        Initialized = true;
        return;
    }
    // The callback may run long after this call, so it holds a Ref and checks it instead of
    // capturing a bare this.
    engine::Ref<AnalyticControl> self(this);
    // Must be set before Open, since closing the popup is what runs it and start-up waits for the
    // flag it sets.
    vm->Model()->CloseAction = [self] {
        if (self) self->Initialized = true;
    };
    vm->Open();
}
