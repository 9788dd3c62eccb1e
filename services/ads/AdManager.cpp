/*
 * Gates loads and shows of the three ad types on their way down to AdZel, and turns the events
 * coming back up into ready flags, analytics and revenue. Initialize has to run once
 * AdZel::Instance is set, because the subscribed handlers feed adStatus, which the shows read. For
 * interstitials and rewarded videos the ready event stores an eCPM, and the show event reports it
 * and sets it back to 0; a banner's is reported as soon as it is ready. Reports go through the
 * eCPM ladder and the saved cumulative total.
 */
#include "services/ads/AdManager.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "core/data/PlayerData.h"
#include "core/startup/AppManager.h"
#include "core/startup/AppSettings.h"
#include "engine/core/Log.h"
#include "engine/data/Registry.h"
#include "engine/platform/Preferences.h"
#include "sdk/Services.h"
#include "services/ads/AdZel.h"
#include "services/analytics/AnalyticsZel.h"
#include "services/analytics/AttribZelControl.h"

namespace Managers {

using Controls::AdZel;
using Utilities::AppConsumableState;
using Utilities::AppSettings;
using Utilities::AppState;
using Utilities::AppSubsState;

namespace {

// Null when no analytics control exists; the callers here test for that and drop the event
// silently.
Controls::AnalyticsZel* Analytics() { return Controls::AnalyticsZel::Instance.get(); }

void Track(std::string_view name) {
    if (auto* a = Analytics()) a->Analytics_TrackEvent(name);
}

void Track(std::string_view name, std::string_view key, std::string_view value) {
    if (auto* a = Analytics()) a->Analytics_TrackEvent(name, key, value);
}

AppManager* App() { return AppManager::Instance().get(); }

}  // namespace

void AdManager::Reflect(engine::Registry& registry) { registry.Component<AdManager>("Managers.AdManager"); }

// ReportLadder stops at the first threshold not passed, so the pairs must stay in ascending order.
// Thresholds are in hundredths of a dollar, names in dollars: 5000.0 belongs to
// "CPMgreaterthan50".
const std::vector<std::pair<double, std::string>>& AdManager::Ladder() {
    static const std::vector<std::pair<double, std::string>> ladder = {
        {1000.0, "CPMgreaterthan10"},   {5000.0, "CPMgreaterthan50"},   {10000.0, "CPMgreaterthan100"},
        {30000.0, "CPMgreaterthan300"}, {50000.0, "CPMgreaterthan500"}, {100000.0, "CPMgreaterthan1000"},
    };
    return ladder;
}

// Only the space character becomes '_': "No Fill" gives "no_fill". The cast to unsigned char is
// needed because std::tolower is undefined for a negative char.
std::string AdManager::NormalizeError(std::string_view error) {
    std::string out(error);
    for (char& c : out) c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string AdManager::NormalizeNetwork(std::string_view network) {
    std::string out(network);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Subscribed at start-up, before the facade, so this handler of an event always runs first.
void AdManager::Initialize() {
    adStatus[AdType::Banner] = false;
    adStatus[AdType::Interstitial] = false;
    adStatus[AdType::Rewarded] = false;
    Subscribe(true);
}

void AdManager::OnDestroy() {
    Subscribe(false);
    MonoSingleton<AdManager>::OnDestroy();
}

// One list serves both directions, so a handler added here is also taken off in OnDestroy.
// subscribed_ makes a repeated call do nothing, which keeps an ad event from being counted twice.
// Without an AdZel the flag stays as it was, so a later call can still subscribe.
void AdManager::Subscribe(bool on) {
    AdZel* zel = AdZel::Instance.get();
    if (!zel || on == subscribed_) return;
    subscribed_ = on;
    auto hook = [on](auto& event, auto delegate) {
        if (on) event.Add(delegate);
        else event.Remove(delegate);
    };
    using S = engine::Delegate<const std::string&>;
    using R = engine::Delegate<const std::string&, double>;
    using N = engine::Delegate<>;
    hook(zel->VOnBannerReady, R(this, &AdManager::OnBannerReady));
    hook(zel->VOnBannerFail, S(this, &AdManager::OnBannerFail));
    hook(zel->VOnBannerClick, S(this, &AdManager::OnBannerClick));
    hook(zel->VOnInterstitialReady, R(this, &AdManager::OnInterstitialReady));
    hook(zel->VOnInterstitialFail, S(this, &AdManager::OnInterstitialFail));
    hook(zel->VOnInterstitialShow, N(this, &AdManager::OnInterstitialShow));
    hook(zel->VOnInterstitialFailToShow, S(this, &AdManager::OnInterstitialFailToShow));
    hook(zel->VOnInterstitialClick, S(this, &AdManager::OnInterstitialClick));
    hook(zel->VOnInterstitialDismiss, N(this, &AdManager::OnInterstitialDismiss));
    hook(zel->VOnRewardedReady, R(this, &AdManager::OnVideoReady));
    hook(zel->VOnRewardedFail, S(this, &AdManager::OnVideoFail));
    hook(zel->VOnRewardedShow, N(this, &AdManager::OnVideoShow));
    hook(zel->VOnRewardedClick, S(this, &AdManager::OnVideoClick));
    hook(zel->VOnRewardedDismiss, N(this, &AdManager::OnVideoDismiss));
    hook(zel->VOnRewardedComplete, N(this, &AdManager::OnVideoComplete));
    hook(zel->VOnRewardedFailToShow, S(this, &AdManager::OnVideoFailToShow));
}

// Without an AppManager both this and Online answer false: loads are then refused, but an ad that
// is already ready can still be shown.
bool AdManager::AdsRemoved() const {
    AppManager* app = App();
    return app && (app->SubsState() == AppSubsState::SUBSCRIBED || app->ConsumableState() == AppConsumableState::REMOVEADS);
}

bool AdManager::Online() const {
    AppManager* app = App();
    return app && app->State() == AppState::ONLINE;
}

bool AdManager::Pending(AdType type) const {
    return std::find(adRequests.begin(), adRequests.end(), type) != adRequests.end();
}

// Erases the first match only. After two accepted loads of a type, one removal still leaves
// Pending true.
void AdManager::RemovePending(AdType type) {
    if (auto it = std::find(adRequests.begin(), adRequests.end(), type); it != adRequests.end()) adRequests.erase(it);
}

// The banner gate is the strict one: its switch on and nothing pending.
void AdManager::LoadBanner() {
    if (AdsRemoved() || !Online() || !AppSettings::BannerAdEnabled || Pending(AdType::Banner)) return;
    if (AdZel* zel = AdZel::Instance.get()) zel->LoadBanner();
    adRequests.push_back(AdType::Banner);
}

void AdManager::LoadInterstitial() {
    if (AdsRemoved() || !Online()) return;
    // With the switch on, a request goes out even while another is pending, so adRequests can hold
    // the type twice. With it off, one goes out only when none is pending.
    if (!AppSettings::InterstitialAdEnabled && Pending(AdType::Interstitial)) return;
    if (AdZel* zel = AdZel::Instance.get()) zel->LoadInterstitial();
    adRequests.push_back(AdType::Interstitial);
}

// There is no AdsRemoved test: rewarded videos stay available to players who paid to remove ads.
void AdManager::LoadRewardedVideo() {
    if (!Online()) return;
    if (!AppSettings::RewardedAdEnabled && Pending(AdType::Rewarded)) return;
    if (AdZel* zel = AdZel::Instance.get()) zel->LoadRewardedVideo();
    adRequests.push_back(AdType::Rewarded);
}

void AdManager::ShowBanner() {
    if (AdsRemoved()) return;
    // operator[] enters a missing type as false, so a call before Initialize counts as not ready.
    if (adStatus[AdType::Banner]) {
        if (AdZel* zel = AdZel::Instance.get()) zel->ShowBanner();
        return;
    }
    Track("Banner_Fail");
    engine::log::Debug("Show Banner - Not Ready - Return");
}

void AdManager::HideBanner() {
    if (AdZel* zel = AdZel::Instance.get()) zel->HideBanner();
}

// Either AdZel takes over the callback, or it gets false before this method returns. With ads
// removed that answer comes without a failure event, since no ad was due.
void AdManager::ShowInterstitial(std::function<void(bool)> callback, const std::string& tag) {
    const bool removed = AdsRemoved();
    AdZel* zel = AdZel::Instance.get();
    if (!removed && adStatus[AdType::Interstitial] && zel) {
        zel->ShowInterstitial(std::move(callback), tag);
        return;
    }
    if (!removed) {
        Track("Interstitial_Ready_Fail");
        engine::log::Debug("Show Interstitial - Not Ready - Return");
    }
    if (callback) callback(kEditorFlag);
}

// When no video is ready both callbacks run at once with false, so a grant callback must test its
// argument before it gives the reward. A show that fails later, inside AdZel, runs only the
// dismiss callback.
void AdManager::ShowRewardedVideo(std::function<void(bool)> grantCallback, std::function<void(bool)> dismissCallback,
                                  const std::string& tag) {
    AdZel* zel = AdZel::Instance.get();
    if (adStatus[AdType::Rewarded] && zel) {
        zel->ShowRewardedVideo(std::move(grantCallback), std::move(dismissCallback), tag);
        return;
    }
    Track("Rewarded_Ready_Fail");
    engine::log::Info("Show RewardedVideo - Not Ready - Return");
    if (grantCallback) grantCallback(kEditorFlag);
    if (dismissCallback) dismissCallback(kEditorFlag);
}

void AdManager::SetAttributionData(const std::string& adId) {
    try {
        if (AdZel* zel = AdZel::Instance.get()) zel->SetAttributionData(adId);
    } catch (const std::exception& e) {
        engine::log::Info(e.what());
    }
}

// The first event counts the failure; the second carries the reason and is left out when the text
// is empty. Load and show failures of an interstitial or a rewarded video share the second name,
// so only the first tells them apart.
void AdManager::SendFailure(std::string_view first, std::string_view second, std::string_view error) {
    Track(first);
    if (!error.empty()) Track(second, "Error", NormalizeError(error));
}

void AdManager::SendClick(std::string_view first, std::string_view second, std::string_view network) {
    Track(first);
    if (!network.empty()) Track(second, "Network", NormalizeNetwork(network));
}

// No banner show event is subscribed to, so the ready event stands for the impression and books
// its revenue at once. An eCPM of 25000 adds 0.25 dollars to the cumulative total and reports the
// first three ladder steps.
void AdManager::OnBannerReady(const std::string&, double ecpm) {
    adStatus[AdType::Banner] = true;
    Track("Banner_Show");
    ecpmBanner = std::max(ecpm, 0.0);
    engine::log::Debug("<MED> <OnBannerReady> ecpm: $" + std::to_string(ecpmBanner));
    if (ecpmBanner > 0.0 && ecpmBanner <= kMaxReportedEcpm) {
        CalculateCumulativeRevenue(ecpmBanner);
        ReportLadder(ecpmBanner);
    }
    ecpmBanner = 0.0;
}

void AdManager::OnBannerFail(const std::string& error) {
    adStatus[AdType::Banner] = false;
    SendFailure("Banner_Show_Fail", "Banner_Fail", error);
}

void AdManager::OnBannerClick(const std::string& network) { SendClick("Banner_Click", "Banner_Clicked_Network", network); }

// Only stores the value. Another ready event before the show replaces it, so an ad that is loaded
// but not shown adds no revenue.
void AdManager::OnInterstitialReady(const std::string&, double ecpm) {
    adStatus[AdType::Interstitial] = true;
    ecpmInter = std::max(ecpm, 0.0);
}

void AdManager::OnInterstitialFail(const std::string& error) {
    adStatus[AdType::Interstitial] = false;
    RemovePending(AdType::Interstitial);
    SendFailure("Interstitial_Sdk_Fail", "Interstitial_Fail", error);
}

void AdManager::OnInterstitialShow() {
    // AdZel::ShowInterstitial set isRetryInters if the show had the retry-level tag. Flag and eCPM
    // are passed by reference, and the report resets both.
    ReportDisplayRevenue(ecpmInter, isRetryInters, "<MED> <OnInterstitialShow> ecpm: $");
    Track("Interstitial_Show");
}

void AdManager::OnInterstitialFailToShow(const std::string& error) {
    AdZel* zel = AdZel::Instance.get();
    // Asks the adapter again instead of assuming false, so an ad that is still loaded after the
    // failed show stays available.
    adStatus[AdType::Interstitial] = zel && zel->IsInterstitialReady();
    RemovePending(AdType::Interstitial);
    SendFailure("Interstitial_Show_fail", "Interstitial_Fail", error);
}

void AdManager::OnInterstitialClick(const std::string& network) {
    SendClick("Interstitial_Click", "Interstitial_Click_Network", network);
}

void AdManager::OnInterstitialDismiss() {
    adStatus[AdType::Interstitial] = false;
    RemovePending(AdType::Interstitial);
}

void AdManager::OnVideoReady(const std::string&, double ecpm) {
    adStatus[AdType::Rewarded] = true;
    ecpmRewarded = std::max(ecpm, 0.0);
}

void AdManager::OnVideoFail(const std::string& error) {
    adStatus[AdType::Rewarded] = false;
    RemovePending(AdType::Rewarded);
    SendFailure("Rewarded_Sdk_Fail", "Rewarded_Fail", error);
}

void AdManager::OnVideoShow() {
    ReportDisplayRevenue(ecpmRewarded, isGetMoreBulletRw, "<MED> <OnRewardedVideoShow> ecpm: $");
    Track("Rewarded_Show");
}

void AdManager::OnVideoFailToShow(const std::string& error) {
    adStatus[AdType::Rewarded] = false;
    RemovePending(AdType::Rewarded);
    SendFailure("Rewarded_Show_Fail", "Rewarded_Fail", error);
}

void AdManager::OnVideoClick(const std::string& network) { SendClick("Rewarded_Click", "Rewarded_Click_Network", network); }

// The reward has been granted by now: AdZel runs the grant callback before it raises this event.
void AdManager::OnVideoComplete() { RemovePending(AdType::Rewarded); }

void AdManager::OnVideoDismiss() {
    // Must come before the reload: with the rewarded switch off, LoadRewardedVideo refuses while
    // an entry is pending.
    RemovePending(AdType::Rewarded);
    LoadRewardedVideo();
}

// The eCPM of the latest ready event of the type: a second display without a new ready event
// reports 0.
void AdManager::ReportDisplayRevenue(double& ecpm, bool& retryFlag, std::string_view logLine) {
    // This step skips the ladder's range check, so it goes out even with an eCPM of 0. Clearing
    // the flag keeps the next display from being counted as tagged too.
    if (retryFlag) {
        ReportLadderStep("retryinters_getmorebulletrw", ecpm);
        retryFlag = false;
    }
    // Sent for each display, even with 0 or a value above kMaxReportedEcpm; that limit holds back
    // only the cumulative total and the ladder.
    Controls::AttribZelControl::Instance()->SendAdRevenueToAnalytics(ecpm);
    engine::log::Debug(std::string(logLine) + std::to_string(ecpm));
    if (ecpm > 0.0 && ecpm <= kMaxReportedEcpm) {
        CalculateCumulativeRevenue(ecpm);
        ReportLadder(ecpm);
    }
    ecpm = 0.0;
}

// Reports each step the value passes, lowest first. 12000 passes 1000, 5000 and 10000 and stops at
// 30000, so three steps go out; exactly 10000 gives two, as the comparison is strict. The negated
// range test also turns away NaN.
void AdManager::ReportLadder(double ecpm) {
    if (!(ecpm > 0.0 && ecpm <= kMaxReportedEcpm)) return;
    for (const auto& [threshold, step] : Ladder()) {
        if (!(ecpm > threshold)) break;
        ReportLadderStep(step, ecpm);
    }
}

void AdManager::ReportLadderStep(const std::string& step, double ecpm) {
    Controls::AttribZelControl::Instance()->AttribRevenueEvent(step, ecpm);
    if (auto* a = Analytics()) a->Analytics_RevenueEvent(step, ecpm);
}

// Converts one impression's eCPM to dollars, adds it to the saved total and gives both senders the
// totals before and after. With 0.4 saved, 25000 leads to about 0.65 and crosses only 0.5; with
// nothing saved, 250000 leads to 2.5 and crosses all three thresholds. Callers check the range
// first, because a negative value would lower the total and let a threshold be crossed again.
void AdManager::CalculateCumulativeRevenue(double ecpmValue) {
    const float previous = engine::PlayerPrefs::GetFloat(kCumulativeKey, 0.0f);
    const float final = previous + static_cast<float>(ecpmValue / 100000.0);
    // Without this store the next impression would start from the old total and report the same
    // threshold again.
    engine::PlayerPrefs::SetFloat(kCumulativeKey, final);
    SendCumulativeAnalyticsRevenueEvent(previous, final,
                                        {{"CPMCumulativeGreaterthan05", 0.5},
                                         {"CPMCumulativeGreaterthan1", 1.0},
                                         {"CPMCumulativeGreaterthan2", 2.0}});
    const sdk::SimulationSettings& cfg = sdk::Services::Of(world()).settings();
    SendCumulativeAttribRevenueEvent(previous, final,
                                     {{cfg.GetString("attribution-cumulative-token-05"), 0.5},
                                      {cfg.GetString("attribution-cumulative-token-1"), 1.0},
                                      {cfg.GetString("attribution-cumulative-token-2"), 2.0}});
}

void AdManager::SendCumulativeAnalyticsRevenueEvent(double previous, double final,
                                                    const std::vector<std::pair<std::string, double>>& events) {
    for (const auto& [name, threshold] : events) {
        // A total that lands exactly on 0.5 is reported now and not next time, when previous is no
        // longer below 0.5. The value sent is the whole total, not the last impression's share.
        if (!(previous < threshold && final >= threshold)) continue;
        const std::vector<sdk::analytics::Parameter> parameters = {
            {std::string(sdk::analytics::kParameterCurrency), std::string("USD")},
            {std::string(sdk::analytics::kParameterValue), final},
        };
        if (auto* a = Analytics()) a->Analytics_TrackParamEvent(name, parameters);
    }
}

// Uses the same crossing test, but passes over a pair without a token. The events travel through
// the analytics control, so without one nothing reaches attribution either.
void AdManager::SendCumulativeAttribRevenueEvent(double previous, double final,
                                                 const std::vector<std::pair<std::string, double>>& tokens) {
    for (const auto& [token, threshold] : tokens) {
        if (token.empty() || !(previous < threshold && final >= threshold)) continue;
        if (auto* a = Analytics()) a->AttribRevenueEventInDollars(token, final);
    }
}

}  // namespace Managers
