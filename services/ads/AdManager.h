#pragma once
// The ad manager sits between the ad facade (Controls::AdControls) and the ad layer
// (Controls::AdZel). Every load and show of a banner, an interstitial or a rewarded video passes
// its gates; it keeps a ready status per ad type and the list of pending loads; it turns every ad
// event coming up from the ad layer into analytics events; and it turns the eCPM of each loaded
// ad into revenue reports: the per-impression total, a ladder of eCPM thresholds and cumulative
// revenue at fixed dollar amounts, to analytics and, where a token exists, to attribution.
//
// eCPM is in hundredths of a US dollar per thousand impressions, so one impression earns
// eCPM / 100000 US dollars. The cumulative revenue of the installation is the preference
// "CPMCumulative" (a float, absent = 0).
//
// One instance for the life of the process, made and initialized by the first start-up step.
// Main thread only.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/util/MonoSingleton.h"

namespace engine {
class Registry;
}

namespace Managers {

class AdManager : public Utilities::MonoSingleton<AdManager> {
public:
    static constexpr std::string_view SimpleName = "AdManager";

    enum class AdType { Banner = 0, Rewarded = 1, Interstitial = 2 };

    std::vector<AdType> adRequests;
    std::map<AdType, bool> adStatus;
    double ecpmBanner = 0.0;
    double ecpmInter = 0.0;
    double ecpmRewarded = 0.0;
    bool isRetryInters = false;
    bool isGetMoreBulletRw = false;

    // Preference key of the cumulative ad revenue in US dollars.
    static constexpr const char* kCumulativeKey = "CPMCumulative";
    // The highest eCPM reported to the ladder and the cumulative revenue (250000 included).
    static constexpr double kMaxReportedEcpm = 250000.0;
    // True only inside the engine's editor, where rewards come without an ad; this program has
    // no editor, so it is false in every build.
    static constexpr bool kEditorFlag = false;

    // Enters the three types as not ready and subscribes to the ad layer's events.
    void Initialize();
    void LoadBanner();
    void LoadInterstitial();
    void LoadRewardedVideo();
    void ShowBanner();
    void HideBanner();
    void ShowInterstitial(std::function<void(bool)> callback, const std::string& tag);
    void ShowRewardedVideo(std::function<void(bool)> grantCallback, std::function<void(bool)> dismissCallback,
                           const std::string& tag);
    void SetAttributionData(const std::string& adId);

    void CalculateCumulativeRevenue(double ecpmValue);
    // One analytics event per pair whose threshold the cumulative revenue crossed.
    void SendCumulativeAnalyticsRevenueEvent(double previous, double final,
                                             const std::vector<std::pair<std::string, double>>& events);
    void SendCumulativeAttribRevenueEvent(double previous, double final,
                                          const std::vector<std::pair<std::string, double>>& tokens);

    // The ad layer's events.
    void OnBannerReady(const std::string& network, double ecpm);
    void OnBannerFail(const std::string& error);
    void OnBannerClick(const std::string& network);
    void OnInterstitialReady(const std::string& network, double ecpm);
    void OnInterstitialFail(const std::string& error);
    void OnInterstitialShow();
    void OnInterstitialFailToShow(const std::string& error);
    void OnInterstitialClick(const std::string& network);
    void OnInterstitialDismiss();
    void OnVideoReady(const std::string& network, double ecpm);
    void OnVideoFail(const std::string& error);
    void OnVideoShow();
    void OnVideoFailToShow(const std::string& error);
    void OnVideoClick(const std::string& network);
    void OnVideoComplete();
    void OnVideoDismiss();

    // The ladder's steps: threshold eCPM and step name, in reporting order.
    static const std::vector<std::pair<double, std::string>>& Ladder();
    // ERROR with every blank turned into '_', lower-cased ("Error" parameter).
    static std::string NormalizeError(std::string_view error);
    // NETWORK lower-cased ("Network" parameter).
    static std::string NormalizeNetwork(std::string_view network);

    static void Reflect(engine::Registry& registry);

protected:
    void OnDestroy() override;

private:
    bool AdsRemoved() const;
    bool Online() const;
    bool Pending(AdType type) const;
    void RemovePending(AdType type);
    void ReportLadder(double ecpm);
    void ReportLadderStep(const std::string& step, double ecpm);
    void ReportDisplayRevenue(double& ecpm, bool& retryFlag, std::string_view logLine);
    void SendFailure(std::string_view first, std::string_view second, std::string_view error);
    void SendClick(std::string_view first, std::string_view second, std::string_view network);
    void Subscribe(bool on);

    bool subscribed_ = false;
};

}  // namespace Managers
