/*
 * Plays the part of an ad mediation SDK: timers, knobs and scripted outcomes decide how ads load,
 * show and end, and the results arrive as callbacks. A full-screen ad goes from Load to a ready
 * unit; Show moves it into showing_, the one slot shared by those formats, and Finish empties the
 * slot and announces the end. Banners stay outside that slot and reload on a repeating timer.
 * Delayed steps go through the dispatcher and look their state up again when they run, because it
 * may have changed meanwhile. Loads are ignored until InitializeSdk has completed.
 */
#include "sdk/ads/SimulatedMediation.h"

#include "engine/core/Log.h"
#include "sdk/ads/AdOverlay.h"
#include "sdk/Services.h"

namespace sdk::ads {

// The switch has no default, so compilers can warn when a new code lacks a name; the final return
// covers values outside the enum.
const char* ToString(ErrorCode code) {
    switch (code) {
        case ErrorCode::Unspecified: return "UNSPECIFIED";
        case ErrorCode::NoFill: return "NO_FILL";
        case ErrorCode::AdLoadFailed: return "AD_LOAD_FAILED";
        case ErrorCode::NetworkError: return "NETWORK_ERROR";
        case ErrorCode::NetworkTimeout: return "NETWORK_TIMEOUT";
        case ErrorCode::NoNetwork: return "NO_NETWORK";
        case ErrorCode::FullscreenAdAlreadyShowing: return "FULLSCREEN_AD_ALREADY_SHOWING";
        case ErrorCode::FullscreenAdNotReady: return "FULLSCREEN_AD_NOT_READY";
        case ErrorCode::SdkNotInitialized: return "SDK_NOT_INITIALIZED";
    }
    return "UNSPECIFIED";
}

const char* ToString(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::Banner: return "banner";
        case AdFormat::AppOpen: return "app-open";
    }
    return "unknown";
}

namespace {

// Codes without a text of their own, such as NetworkError, share the default one.
std::string Message(ErrorCode code) {
    switch (code) {
        case ErrorCode::NoFill: return "No Fill";
        case ErrorCode::FullscreenAdAlreadyShowing: return "Another full-screen ad is showing";
        case ErrorCode::FullscreenAdNotReady: return "Ad not ready";
        case ErrorCode::NoNetwork: return "No network";
        case ErrorCode::NetworkTimeout: return "Network timeout";
        default: return "Ad load failed";
    }
}

}  // namespace

SimulatedMediation::SimulatedMediation(Services& services)
    : services_(services), random_(services.MakeGenerator("ads")) {}

SimulatedMediation::~SimulatedMediation() = default;

// Records calls as text in the order they arrive. Load and CreateBanner record before their
// checks, so ignored calls appear too.
void SimulatedMediation::Call(std::string text) { calls_.push_back(std::move(text)); }

void SimulatedMediation::Report(std::string_view call, const JsonLine& line) { services_.Report("ads", call, line); }

double SimulatedMediation::Knob(const char* key, double def) const { return services_.settings().GetDouble(key, def); }

// Scripted outcomes wait in one queue per format, whatever the ad unit, and are used first in,
// first out.
void SimulatedMediation::ScriptLoad(AdFormat format, LoadOutcome outcome) { loadScript_[format].push_back(outcome); }
void SimulatedMediation::ScriptShow(AdFormat format, ShowOutcome outcome) { showScript_[format].push_back(outcome); }
void SimulatedMediation::ScriptConsentDialog(bool applies) { consentScript_ = applies; }

void SimulatedMediation::SetHasUserConsent(bool consent) {
    consent_ = consent;
    Call(std::string("SetHasUserConsent(") + (consent ? "true" : "false") + ")");
}

void SimulatedMediation::SetUserId(std::string userId) {
    // The text has to be built before the next line moves userId away.
    Call("SetUserId(" + Redacted(userId) + ")");
    userId_ = std::move(userId);
}

void SimulatedMediation::SetSdkKey(std::string sdkKey) {
    Call("SetSdkKey(" + Redacted(sdkKey) + ")");
    sdkKey_ = std::move(sdkKey);
}

void SimulatedMediation::InitializeSdk() {
    Call("InitializeSdk()");
    // A repeated call is recorded but starts nothing, so OnSdkInitialized fires once. After a
    // missing key neither flag is set, and a new attempt can follow SetSdkKey.
    if (initializing_ || initialized_) return;
    if (sdkKey_.empty()) {
        engine::log::Error("[SimulatedMediation]: no SDK key; the ad SDK does not start");
        return;
    }
    initializing_ = true;
    // A scripted answer wins over the knob. The choice is made now and captured, so later changes
    // do not affect this start.
    const bool dialog = consentScript_ ? *consentScript_ : services_.settings().GetBool("sim-consent-required", false);
    Report("Initialize", JsonLine().AddSecret("sdkKey", sdkKey_).AddSecret("userId", userId_).Add("consent", consent_));
    services_.dispatcher().Post(
        [this, dialog] {
            // The flags change before the event, so a listener can load ads straight from
            // OnSdkInitialized.
            initializing_ = false;
            initialized_ = true;
            OnSdkInitialized.Invoke(SdkConfiguration{dialog});
        },
        Knob("sim-ads-init-latency", 0.5));
}

void SimulatedMediation::SetCreativeDebuggerEnabled(bool enabled) {
    Call(std::string("SetCreativeDebuggerEnabled(") + (enabled ? "true" : "false") + ")");
}
void SimulatedMediation::SetVerboseLogging(bool enabled) {
    Call(std::string("SetVerboseLogging(") + (enabled ? "true" : "false") + ")");
}
void SimulatedMediation::ShowMediationDebugger() { Call("ShowMediationDebugger()"); }

// Meant for the full-screen formats; the banner code uses Banner directly, since AdFormat::Banner
// would end up at Interstitial here.
FullscreenCallbacks& SimulatedMediation::CallbacksOf(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded: return Rewarded;
        case AdFormat::AppOpen: return AppOpen;
        default: return Interstitial;
    }
}

// Creates the unit if it is new. The key joins format and id, so one id used for two formats gives
// two separate units.
SimulatedMediation::Unit& SimulatedMediation::UnitOf(AdFormat format, const std::string& adUnit) {
    return units_[{format, adUnit}];
}

// Looks up without creating, so asking whether an ad is ready leaves the map unchanged.
const SimulatedMediation::Unit* SimulatedMediation::FindUnit(AdFormat format, const std::string& adUnit) const {
    auto it = units_.find({format, adUnit});
    return it == units_.end() ? nullptr : &it->second;
}

// A scripted outcome is returned as it stands and takes no random number, so scripting a load also
// changes which draw later unscripted loads receive.
SimulatedMediation::LoadOutcome SimulatedMediation::NextLoad(AdFormat format) {
    auto& script = loadScript_[format];
    if (!script.empty()) {
        LoadOutcome o = script.front();
        script.pop_front();
        return o;
    }
    LoadOutcome o;
    const double rate = Knob("sim-ads-fill-rate", 0.9);
    // At the default rate of 0.9 a draw of 0.42 fills and one of 0.95 does not. A rate of 1 or
    // more fills without drawing.
    o.fill = rate >= 1.0 || random_.value() < rate;
    o.revenue = Knob("sim-ads-revenue", 0.002);
    return o;
}

// A load while one of the same unit is in flight is the same request: the SDK answers once.
void SimulatedMediation::Load(AdFormat format, const std::string& adUnit) {
    Call(std::string("Load(") + ToString(format) + ")");
    if (!initialized_) {
        engine::log::Warning(std::string("[SimulatedMediation]: ") + ToString(format) +
                             " load before the SDK is initialized; ignored");
        return;
    }
    Unit& unit = UnitOf(format, adUnit);
    // Returns before NextLoad, so a repeated request does not use up a scripted outcome.
    if (unit.loading) return;
    unit.loading = true;
    const LoadOutcome outcome = NextLoad(format);
    Report("Load", JsonLine().Add("format", ToString(format)).AddSecret("adUnit", adUnit).Add("fill", outcome.fill));
    // The outcome was fixed before the wait, so random draws follow the order of the loads, not of
    // their answers. A latency of 0 or more in the outcome is used as it is; a negative one means
    // the sim-ads-load-latency knob.
    services_.dispatcher().Post(
        [this, format, adUnit, outcome] {
            Unit& u = UnitOf(format, adUnit);
            // Cleared before the callbacks, so a listener that loads again after a failure is not
            // turned away as a duplicate.
            u.loading = false;
            if (outcome.fill) {
                // A fill replaces an ad that was already ready, while a failed load leaves that ad
                // in place.
                u.ready = AdInfo{adUnit, outcome.networkName, {}, outcome.revenue, "estimated"};
                CallbacksOf(format).OnAdLoaded.Invoke(adUnit, *u.ready);
            } else {
                CallbacksOf(format).OnAdLoadFailed.Invoke(adUnit, ErrorInfo{outcome.error, Message(outcome.error)});
            }
        },
        outcome.latency >= 0.0 ? outcome.latency : Knob("sim-ads-load-latency", 1.0));
}

void SimulatedMediation::Show(AdFormat format, const std::string& adUnit, const std::string& placement) {
    Call(std::string("Show(") + ToString(format) + ", " + placement + ")");
    // The scripted outcome is taken before the checks below, so a show that is refused still uses
    // one up.
    auto& script = showScript_[format];
    ShowOutcome outcome = ShowOutcome::WatchToEnd;
    if (!script.empty()) {
        outcome = script.front();
        script.pop_front();
    }
    Unit& unit = UnitOf(format, adUnit);
    // Unspecified stands for "no refusal". The tests run in order: a showing ad blocks first, then
    // a missing ad, and a scripted DisplayFail counts only when the ad could otherwise have been
    // shown.
    ErrorCode refusal = ErrorCode::Unspecified;
    if (showing_) refusal = ErrorCode::FullscreenAdAlreadyShowing;
    else if (!unit.ready) refusal = ErrorCode::FullscreenAdNotReady;
    else if (outcome == ShowOutcome::DisplayFail) refusal = ErrorCode::AdLoadFailed;
    if (refusal != ErrorCode::Unspecified) {
        // With no ad ready there is nothing to describe, so the listener gets an info that carries
        // little more than the unit and placement.
        AdInfo info = unit.ready ? *unit.ready : AdInfo{adUnit, {}, placement, 0.0, "undefined"};
        info.placement = placement;
        // A display that fails uses the ad up, as the SDK's does.
        if (refusal == ErrorCode::AdLoadFailed) unit.ready.reset();
        Report("ShowFailed", JsonLine().Add("format", ToString(format)).Add("error", ToString(refusal)));
        // Posted rather than invoked here, so a refusal reaches the caller through the dispatcher,
        // just as a successful display does.
        services_.dispatcher().Post([this, format, adUnit, refusal, info] {
            CallbacksOf(format).OnAdDisplayFailed.Invoke(adUnit, ErrorInfo{refusal, Message(refusal)}, info);
        });
        return;
    }
    Showing s;
    s.format = format;
    s.adUnit = adUnit;
    s.info = *unit.ready;
    s.info.placement = placement;
    s.outcome = outcome;
    s.rewarded = format == AdFormat::Rewarded;
    // The serial ties posted steps to this showing. If the player closes ad 1 after 4 of its 5
    // seconds and ad 2 starts, the timer of ad 1 finds another serial and leaves ad 2 alone.
    s.serial = nextSerial_++;
    s.duration = Knob(format == AdFormat::AppOpen ? "sim-ads-app-open-duration" : "sim-ads-show-duration",
                      format == AdFormat::AppOpen ? 3.0 : 5.0);
    // The ad is used up and the slot taken before anything is displayed, so a second Show right
    // after this one is refused as already showing.
    unit.ready.reset();
    showing_ = s;
    services_.dispatcher().Post([this, serial = s.serial] {
        if (!showing_ || showing_->serial != serial) return;
        showing_->displayed = true;
        showing_->displayedAt = services_.dispatcher().now();
        // The rest works on a copy, so it does not depend on showing_ staying unchanged while
        // listeners run.
        const Showing now = *showing_;
        Report("Impression", JsonLine()
                                 .Add("format", ToString(now.format))
                                 .Add("placement", now.info.placement)
                                 .Add("network", now.info.networkName)
                                 .Add("revenue", now.info.revenue));
        // The overlay gets the same start time and duration as this showing, so its bar agrees
        // with the time Finish measures.
        AdOverlay::Of(services_.world())
            .ShowFullscreen(now.format, now.info.networkName, now.displayedAt, now.duration,
                            Knob("sim-ads-close-delay", 3.0), [this] { CloseShowing(); });
        CallbacksOf(now.format).OnAdDisplayed.Invoke(now.adUnit, now.info);
        CallbacksOf(now.format).OnAdRevenuePaid.Invoke(now.adUnit, now.info);
        // With a player at the window the ad stays until its close button is pressed.
        if (now.outcome == ShowOutcome::Hold || services_.settings().GetBool("sim-ads-player-closes", false)) return;
        // With a duration of 5, CloseEarly ends the ad after 2.5 seconds. Finish is told the
        // player did not close it, yet the outcome alone rules out a reward.
        const double playFor = now.outcome == ShowOutcome::CloseEarly ? now.duration / 2.0 : now.duration;
        services_.dispatcher().Post([this, serial] { Finish(serial, false); }, playFor);
    });
}

void SimulatedMediation::CloseShowing() {
    if (!showing_) return;
    // Pressing close twice posts two Finish calls with one serial; the second finds the slot empty
    // or taken by another ad and returns.
    services_.dispatcher().Post([this, serial = showing_->serial] { Finish(serial, true); });
}

void SimulatedMediation::ClickShowing() {
    // A click counts only once the ad is on screen. The copy lets the event go out even if the ad
    // ends before it is delivered.
    if (!showing_ || !showing_->displayed) return;
    const Showing s = *showing_;
    services_.dispatcher().Post([this, s] { CallbacksOf(s.format).OnAdClicked.Invoke(s.adUnit, s.info); });
}

// The end of a showing: by itself after its time, or by the player's close. A rewarded video
// earns its reward only when it ran its whole duration.
void SimulatedMediation::Finish(int serial, bool closedByPlayer) {
    if (!showing_ || showing_->serial != serial) return;
    const Showing s = *showing_;
    // The slot is emptied before the events go out, so a listener of OnAdHidden can show the next
    // ad at once.
    showing_.reset();
    AdOverlay::Of(services_.world()).HideFullscreen();
    // Closing a 5-second ad at 4 seconds gives false and at 6 gives true, a case that arises when
    // sim-ads-player-closes keeps the ad open. Hold and CloseEarly never count as watched.
    const bool watched = s.outcome == ShowOutcome::WatchToEnd &&
                         (!closedByPlayer || services_.dispatcher().now() - s.displayedAt >= s.duration);
    // The reward is announced before OnAdHidden, so a listener already knows the result when the
    // ad goes away.
    if (s.rewarded && watched) {
        Report("Reward", JsonLine().Add("placement", s.info.placement));
        Rewarded.OnAdReceivedReward.Invoke(s.adUnit, Reward{"reward", 1}, s.info);
    }
    Report("Hidden", JsonLine().Add("format", ToString(s.format)).Add("watched", watched));
    CallbacksOf(s.format).OnAdHidden.Invoke(s.adUnit, s.info);
}

void SimulatedMediation::LoadInterstitial(const std::string& adUnit) { Load(AdFormat::Interstitial, adUnit); }
// Show takes the ad out of the unit, so the answer is false from then on until another load fills.
bool SimulatedMediation::IsInterstitialReady(const std::string& adUnit) const {
    const Unit* u = FindUnit(AdFormat::Interstitial, adUnit);
    return u && u->ready;
}
void SimulatedMediation::ShowInterstitial(const std::string& adUnit, const std::string& placement, const std::string&) {
    Show(AdFormat::Interstitial, adUnit, placement);
}
// May come before the first load, since the unit is created on demand. The extras belong to the
// unit, not to one ad, so they stay through later loads and shows.
void SimulatedMediation::SetInterstitialLocalExtraParameter(const std::string& adUnit, std::string_view key, std::any value) {
    UnitOf(AdFormat::Interstitial, adUnit).extras[std::string(key)] = std::move(value);
}

void SimulatedMediation::LoadRewardedAd(const std::string& adUnit) { Load(AdFormat::Rewarded, adUnit); }
bool SimulatedMediation::IsRewardedAdReady(const std::string& adUnit) const {
    const Unit* u = FindUnit(AdFormat::Rewarded, adUnit);
    return u && u->ready;
}
void SimulatedMediation::ShowRewardedAd(const std::string& adUnit, const std::string& placement, const std::string&) {
    Show(AdFormat::Rewarded, adUnit, placement);
}
void SimulatedMediation::SetRewardedAdLocalExtraParameter(const std::string& adUnit, std::string_view key, std::any value) {
    UnitOf(AdFormat::Rewarded, adUnit).extras[std::string(key)] = std::move(value);
}

void SimulatedMediation::LoadAppOpenAd(const std::string& adUnit) { Load(AdFormat::AppOpen, adUnit); }
bool SimulatedMediation::IsAppOpenAdReady(const std::string& adUnit) const {
    const Unit* u = FindUnit(AdFormat::AppOpen, adUnit);
    return u && u->ready;
}
void SimulatedMediation::ShowAppOpenAd(const std::string& adUnit, const std::string& placement, const std::string&) {
    Show(AdFormat::AppOpen, adUnit, placement);
}

void SimulatedMediation::CreateBanner(const std::string& adUnit, BannerPosition) {
    Call("CreateBanner()");
    if (!initialized_) {
        engine::log::Warning("[SimulatedMediation]: banner created before the SDK is initialized; ignored");
        return;
    }
    BannerState& banner = banners_[adUnit];
    // The flag is tested because SetBannerLocalExtraParameter may have made the entry before the
    // banner itself was created.
    if (banner.created) return;
    banner.created = true;
    LoadBanner(adUnit);
}

void SimulatedMediation::SetBannerBackgroundColor(const std::string&, engine::Color) { Call("SetBannerBackgroundColor()"); }

void SimulatedMediation::SetBannerLocalExtraParameter(const std::string& adUnit, std::string_view key, std::any value) {
    banners_[adUnit].extras[std::string(key)] = std::move(value);
}

// One banner load. A load that fills while the banner is shown is an impression.
void SimulatedMediation::LoadBanner(const std::string& adUnit) {
    BannerState& b = banners_[adUnit];
    // One load at a time for each banner: a refresh that falls due during a load is dropped.
    if (b.loading) return;
    b.loading = true;
    const LoadOutcome outcome = NextLoad(AdFormat::Banner);
    services_.dispatcher().Post(
        [this, adUnit, outcome] {
            BannerState& banner = banners_[adUnit];
            banner.loading = false;
            if (!outcome.fill) {
                // Unlike a full-screen unit, a banner loses its earlier ad when a load fails. The
                // shown flag stays set, so the next fill brings the strip back.
                banner.loaded.reset();
                AdOverlay::Of(services_.world()).SetBannerVisible(false);
                Banner.OnAdLoadFailed.Invoke(adUnit, ErrorInfo{outcome.error, Message(outcome.error)});
                return;
            }
            banner.loaded = AdInfo{adUnit, outcome.networkName, {}, outcome.revenue, "estimated"};
            if (banner.shown) AdOverlay::Of(services_.world()).SetBannerVisible(true);
            Banner.OnAdLoaded.Invoke(adUnit, *banner.loaded);
            if (banner.shown) {
                Report("Impression", JsonLine().Add("format", "banner").Add("revenue", outcome.revenue));
                Banner.OnAdRevenuePaid.Invoke(adUnit, *banner.loaded);
            }
        },
        outcome.latency >= 0.0 ? outcome.latency : Knob("sim-ads-load-latency", 1.0));
}

void SimulatedMediation::ScheduleRefresh(const std::string& adUnit) {
    // Hiding and showing both raise the generation. Shown at 1, hidden at 2 and shown again at 3,
    // the timer from 1 stops at the test below; otherwise two timer chains would refresh the
    // banner side by side.
    const int generation = banners_[adUnit].generation;
    services_.dispatcher().Post(
        [this, adUnit, generation] {
            BannerState& b = banners_[adUnit];
            if (!b.shown || b.generation != generation) return;
            LoadBanner(adUnit);
            // Books the next round without waiting for the load's answer, so a failed load does
            // not stop the refreshing.
            ScheduleRefresh(adUnit);
        },
        Knob("sim-ads-banner-refresh", 30.0));
}

void SimulatedMediation::ShowBanner(const std::string& adUnit) {
    Call("ShowBanner()");
    auto it = banners_.find(adUnit);
    if (it == banners_.end() || !it->second.created) return;
    BannerState& b = it->second;
    // A repeated call stops here, before it could count another impression or start a second
    // refresh chain.
    if (b.shown) return;
    b.shown = true;
    ++b.generation;
    // An ad that is already loaded makes its impression now; otherwise LoadBanner counts it when a
    // load fills.
    if (b.loaded) {
        AdOverlay::Of(services_.world()).SetBannerVisible(true);
        const AdInfo info = *b.loaded;
        Report("Impression", JsonLine().Add("format", "banner").Add("revenue", info.revenue));
        services_.dispatcher().Post([this, adUnit, info] { Banner.OnAdRevenuePaid.Invoke(adUnit, info); });
    }
    ScheduleRefresh(adUnit);
}

void SimulatedMediation::HideBanner(const std::string& adUnit) {
    Call("HideBanner()");
    auto it = banners_.find(adUnit);
    if (it == banners_.end()) return;
    // The loaded ad is kept, so a later ShowBanner can display it at once.
    it->second.shown = false;
    ++it->second.generation;
    AdOverlay::Of(services_.world()).SetBannerVisible(false);
}

// Tells whether the banner was asked to show; it can be true while no ad has loaded.
bool SimulatedMediation::IsBannerShown(const std::string& adUnit) const {
    auto it = banners_.find(adUnit);
    return it != banners_.end() && it->second.shown;
}

// Returns null for an unknown unit or key. The pointer leads into the stored map, so setting the
// same key again changes the value behind it.
const std::any* SimulatedMediation::ExtraParameter(AdFormat format, const std::string& adUnit, std::string_view key) const {
    const std::map<std::string, std::any, std::less<>>* extras = nullptr;
    if (format == AdFormat::Banner) {
        auto it = banners_.find(adUnit);
        if (it != banners_.end()) extras = &it->second.extras;
    } else if (const Unit* u = FindUnit(format, adUnit)) {
        extras = &u->extras;
    }
    if (!extras) return nullptr;
    auto it = extras->find(key);
    return it == extras->end() ? nullptr : &it->second;
}

}  // namespace sdk::ads
