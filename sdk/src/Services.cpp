#include "sdk/Services.h"

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "sdk/ads/SimulatedMediation.h"
#include "sdk/analytics/SimulatedAnalytics.h"
#include "sdk/attribution/SimulatedAttribution.h"
#include "sdk/bidding/SimulatedHeaderBidding.h"
#include "sdk/consent/SimulatedConsentForm.h"
#include "sdk/crash/SimulatedCrashReport.h"
#include "sdk/notifications/SimulatedLocalNotifications.h"
#include "sdk/remoteconfig/SimulatedRemoteConfig.h"
#include "sdk/review/SimulatedReview.h"

namespace sdk {

// The world takes ownership of the instance created here, so a returned reference must not be kept
// beyond the world's life.
Services& Services::Of(engine::World& world) {
    if (Services* s = world.GetService<Services>()) return *s;
    return world.OwnService(std::make_unique<Services>(world));
}

Services& Services::Current() { return Of(engine::World::Current()); }

// The settings are read once, here: flags accepted by ApplySimulationFlags later on do not reach
// an instance that already exists.
Services::Services(engine::World& world)
    : world_(world),
      settings_(SimulationSettings::Load()),
      dispatcher_(std::make_unique<Dispatcher>(world)),
      journal_(std::make_unique<Journal>(
          engine::files::Combine(engine::Application::persistentDataPath(), "services.jsonl"))) {}

// The stand-ins go first: they may still hold posted callbacks' owners and world systems.
Services::~Services() {
    // Members are destroyed only after this body ends, so dispatcher_, journal_ and settings_ are
    // still alive while each service's destructor runs, whatever the order of declaration. For a
    // service nobody asked for, reset() does nothing.
    notifications_.reset();
    review_.reset();
    attribution_.reset();
    remoteConfig_.reset();
    crash_.reset();
    analytics_.reset();
    consentForm_.reset();
    bidding_.reset();
    ads_.reset();
}

// The frame count and real time are taken at the moment of the call, so report an event when it
// happens, not when it is scheduled.
void Services::Report(std::string_view sdkName, std::string_view call, const JsonLine& line) {
    journal_->Write(sdkName, call, line, world_.time().frameCount, world_.time().realtimeExact);
}

engine::Random::Generator Services::MakeGenerator(std::string_view name) const {
    // FNV-1a of the name, mixed with the seed: each stand-in gets its own stream.
    std::uint32_t h = 2166136261u;
    // Without the unsigned cast, a character above 127 would be sign-extended where char is
    // signed, and the hash would differ between platforms.
    for (char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    // Converting a negative double straight to an unsigned type is undefined, hence the step
    // through int64: -1.0 becomes 4294967295. Fractions are cut off, so 1.9 counts as 1.
    const auto seed = static_cast<std::uint32_t>(static_cast<std::int64_t>(settings_.GetDouble("sim-seed", 1.0)));
    return engine::Random::Generator(h ^ (seed * 2654435761u));
}

ads::Mediation& Services::ads() {
    if (!ads_) ads_ = std::make_unique<ads::SimulatedMediation>(*this);
    return *ads_;
}
bidding::HeaderBidding& Services::bidding() {
    if (!bidding_) bidding_ = std::make_unique<bidding::SimulatedHeaderBidding>(*this);
    return *bidding_;
}
consent::ConsentForm& Services::consentForm() {
    if (!consentForm_) consentForm_ = std::make_unique<consent::SimulatedConsentForm>(*this);
    return *consentForm_;
}
analytics::Analytics& Services::analytics() {
    if (!analytics_) analytics_ = std::make_unique<analytics::SimulatedAnalytics>(*this);
    return *analytics_;
}
crash::CrashReport& Services::crash() {
    if (!crash_) crash_ = std::make_unique<crash::SimulatedCrashReport>(*this);
    return *crash_;
}
remoteconfig::RemoteConfig& Services::remoteConfig() {
    if (!remoteConfig_) remoteConfig_ = std::make_unique<remoteconfig::SimulatedRemoteConfig>(*this);
    return *remoteConfig_;
}
attribution::Attribution& Services::attribution() {
    if (!attribution_) attribution_ = std::make_unique<attribution::SimulatedAttribution>(*this);
    return *attribution_;
}
review::Review& Services::review() {
    if (!review_) review_ = std::make_unique<review::SimulatedReview>(*this);
    return *review_;
}
notifications::LocalNotifications& Services::notifications() {
    if (!notifications_) notifications_ = std::make_unique<notifications::SimulatedLocalNotifications>(*this);
    return *notifications_;
}

void Services::Put(std::unique_ptr<ads::Mediation> s) { ads_ = std::move(s); }
void Services::Put(std::unique_ptr<bidding::HeaderBidding> s) { bidding_ = std::move(s); }
void Services::Put(std::unique_ptr<consent::ConsentForm> s) { consentForm_ = std::move(s); }
void Services::Put(std::unique_ptr<analytics::Analytics> s) { analytics_ = std::move(s); }
void Services::Put(std::unique_ptr<crash::CrashReport> s) { crash_ = std::move(s); }
void Services::Put(std::unique_ptr<remoteconfig::RemoteConfig> s) { remoteConfig_ = std::move(s); }
void Services::Put(std::unique_ptr<attribution::Attribution> s) { attribution_ = std::move(s); }
void Services::Put(std::unique_ptr<review::Review> s) { review_ = std::move(s); }
void Services::Put(std::unique_ptr<notifications::LocalNotifications> s) { notifications_ = std::move(s); }

// The world is looked up anew at each call, so a reference kept from here does not follow a change
// of current world.
ads::Mediation& Ads() { return Services::Current().ads(); }
bidding::HeaderBidding& Bidding() { return Services::Current().bidding(); }
consent::ConsentForm& ConsentForm() { return Services::Current().consentForm(); }
analytics::Analytics& Analytics() { return Services::Current().analytics(); }
crash::CrashReport& Crash() { return Services::Current().crash(); }
remoteconfig::RemoteConfig& RemoteConfig() { return Services::Current().remoteConfig(); }
attribution::Attribution& Attribution() { return Services::Current().attribution(); }
review::Review& Review() { return Services::Current().review(); }
notifications::LocalNotifications& Notifications() { return Services::Current().notifications(); }

}  // namespace sdk
