#pragma once
// The local ad-mediation stand-in, also the scripted fake of tests.
//
// Simulation (knobs in content/settings/services.json, "--sim-" flags):
//   sim-ads-init-latency      seconds from InitializeSdk to the initialized callback
//   sim-ads-fill-rate         chance (0 to 1) that a load fills; otherwise "No Fill"
//   sim-ads-load-latency      seconds from a load to its answer
//   sim-ads-revenue           revenue of one impression in US dollars
//   sim-ads-show-duration     seconds a full-screen ad plays (a rewarded video to its reward)
//   sim-ads-app-open-duration seconds an app-open ad plays
//   sim-ads-close-delay       seconds before the close button of an interstitial or app-open ad
//   sim-ads-player-closes     a player sits at the window: full-screen ads stay until closed
//   sim-ads-banner-refresh    seconds between banner refreshes while the banner shows
//   sim-consent-required      the region asks for a consent dialog
// Draws come from the stand-in's own seeded stream (Services::MakeGenerator("ads")).
//
// A show: not ready, or another full-screen ad on screen, answers display failed; otherwise the
// ad is taken (the unit is no longer ready), displayed and revenue paid follow, and the ad plays
// for its duration (real time, so it goes on while the game is paused) in its overlay
// (AdOverlay.h), then closes by itself unless a player closes it; CloseShowing is the player's
// close button. A rewarded video grants its reward only when it
// played to the end, before it is hidden.
//
// A banner is loaded at its creation; while it is shown it refreshes, and each load of a shown
// banner is one impression (revenue paid).
//
// Scripting: outcomes queued with ScriptLoad and ScriptShow are taken before anything is drawn,
// one per load or show of that format, in order; calls() lists every call made, in order,
// as "Name(arg, ...)" (the SDK key and user id masked), for tests to compare.

#include <any>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "sdk/Journal.h"
#include "sdk/ads/Mediation.h"

namespace sdk {
class Services;
}

namespace sdk::ads {

class SimulatedMediation : public Mediation {
public:
    explicit SimulatedMediation(Services& services);
    ~SimulatedMediation() override;

    struct LoadOutcome {
        bool fill = true;
        ErrorCode error = ErrorCode::NoFill;
        std::string networkName = "SimNetwork";
        double revenue = 0.0;
        // Seconds until the answer; negative: the knob.
        double latency = -1.0;
    };
    enum class ShowOutcome {
        // Plays to its end (the reward for a rewarded video), then closes.
        WatchToEnd,
        // The player closes it half-way: no reward.
        CloseEarly,
        // Fails to display.
        DisplayFail,
        // Stays on screen until CloseShowing (tests that look at an ad while it plays).
        Hold,
    };
    void ScriptLoad(AdFormat format, LoadOutcome outcome);
    void ScriptShow(AdFormat format, ShowOutcome outcome);
    // Makes the next SDK start report that a consent dialog applies (or not).
    void ScriptConsentDialog(bool applies);
    const std::vector<std::string>& calls() const { return calls_; }

    // The full-screen ad on screen, if any.
    struct Showing {
        AdFormat format = AdFormat::Interstitial;
        std::string adUnit;
        AdInfo info;
        ShowOutcome outcome = ShowOutcome::WatchToEnd;
        // Dispatcher time (real seconds) when it was displayed, and how long it plays.
        double displayedAt = 0.0;
        double duration = 0.0;
        int serial = 0;
        bool rewarded = false;
        bool displayed = false;
    };
    const Showing* showing() const { return showing_ ? &*showing_ : nullptr; }
    // The player's close button: the ad on screen closes (its hidden callback at the next frame);
    // a rewarded video closed before its end grants nothing.
    void CloseShowing();
    // A tap on the ad on screen: clicked callback.
    void ClickShowing();
    bool IsBannerShown(const std::string& adUnit) const;
    const std::any* ExtraParameter(AdFormat format, const std::string& adUnit, std::string_view key) const;

    // Mediation.
    void SetHasUserConsent(bool consent) override;
    void SetUserId(std::string userId) override;
    void SetSdkKey(std::string sdkKey) override;
    void InitializeSdk() override;
    bool IsInitialized() const override { return initialized_; }
    void SetCreativeDebuggerEnabled(bool enabled) override;
    void SetVerboseLogging(bool enabled) override;
    void ShowMediationDebugger() override;
    void LoadInterstitial(const std::string& adUnit) override;
    bool IsInterstitialReady(const std::string& adUnit) const override;
    void ShowInterstitial(const std::string& adUnit, const std::string& placement,
                          const std::string& customData = {}) override;
    void SetInterstitialLocalExtraParameter(const std::string& adUnit, std::string_view key, std::any value) override;
    void LoadRewardedAd(const std::string& adUnit) override;
    bool IsRewardedAdReady(const std::string& adUnit) const override;
    void ShowRewardedAd(const std::string& adUnit, const std::string& placement,
                        const std::string& customData = {}) override;
    void SetRewardedAdLocalExtraParameter(const std::string& adUnit, std::string_view key, std::any value) override;
    void CreateBanner(const std::string& adUnit, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnit, engine::Color color) override;
    void ShowBanner(const std::string& adUnit) override;
    void HideBanner(const std::string& adUnit) override;
    void SetBannerLocalExtraParameter(const std::string& adUnit, std::string_view key, std::any value) override;
    void LoadAppOpenAd(const std::string& adUnit) override;
    bool IsAppOpenAdReady(const std::string& adUnit) const override;
    void ShowAppOpenAd(const std::string& adUnit, const std::string& placement = {},
                       const std::string& customData = {}) override;

private:
    struct Unit {
        bool loading = false;
        std::optional<AdInfo> ready;
        std::map<std::string, std::any, std::less<>> extras;
    };
    struct BannerState {
        // Extra parameters may be set before the banner is created.
        bool created = false;
        bool shown = false;
        bool loading = false;
        std::optional<AdInfo> loaded;
        // Bumped by every show and hide, so a refresh scheduled for an earlier showing lapses.
        int generation = 0;
        std::map<std::string, std::any, std::less<>> extras;
    };

    void Call(std::string text);
    Unit& UnitOf(AdFormat format, const std::string& adUnit);
    const Unit* FindUnit(AdFormat format, const std::string& adUnit) const;
    FullscreenCallbacks& CallbacksOf(AdFormat format);
    void Load(AdFormat format, const std::string& adUnit);
    LoadOutcome NextLoad(AdFormat format);
    void Show(AdFormat format, const std::string& adUnit, const std::string& placement);
    void LoadBanner(const std::string& adUnit);
    void ScheduleRefresh(const std::string& adUnit);
    void Finish(int serial, bool closedByPlayer);
    double Knob(const char* key, double def) const;
    void Report(std::string_view call, const JsonLine& line);

    Services& services_;
    engine::Random::Generator random_;
    std::map<std::pair<AdFormat, std::string>, Unit> units_;
    std::map<std::string, BannerState, std::less<>> banners_;
    std::map<AdFormat, std::deque<LoadOutcome>> loadScript_;
    std::map<AdFormat, std::deque<ShowOutcome>> showScript_;
    std::optional<bool> consentScript_;
    std::optional<Showing> showing_;
    std::vector<std::string> calls_;
    bool consent_ = false;
    bool initializing_ = false;
    bool initialized_ = false;
    std::string userId_;
    std::string sdkKey_;
    int nextSerial_ = 1;
};

}  // namespace sdk::ads
