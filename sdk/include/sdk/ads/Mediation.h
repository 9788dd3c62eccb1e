#pragma once
// The ad-mediation SDK as the game calls it: start-up with a key, a consent flag and a user id;
// interstitials, rewarded videos and app-open ads by ad unit (load, is-ready, show with a
// placement); one bottom banner per unit (create, show, hide); per-unit extra parameters (the
// header-bidding answer attached to a load); a mediation debugger.
//
// Callbacks are the events below. They are raised by the stand-in through its Dispatcher
// (Dispatcher.h): on the main thread, at a later frame than the call that caused them. Each
// load is answered once, by loaded or load failed; each show by displayed or display failed,
// then (after displayed) revenue paid, for a rewarded video the reward only when it was
// watched to the end, and hidden when it closes. Banners are answered after creation and again
// at every refresh while they are shown.
//
// The initialized callback comes once, some time after InitializeSdk; every load before it is
// refused (the stand-in logs it and answers nothing), as a real SDK would.

#include <string>
#include <string_view>
#include <any>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace sdk::ads {

// Error codes of a failed load or display, with the names ToString gives them.
enum class ErrorCode : int {
    Unspecified = -1,
    NoFill = 204,
    AdLoadFailed = -5001,
    NetworkError = -1000,
    NetworkTimeout = -1001,
    NoNetwork = -1009,
    FullscreenAdAlreadyShowing = -23,
    FullscreenAdNotReady = -24,
    SdkNotInitialized = -5002,
};
const char* ToString(ErrorCode code);

// What comes with a loaded or shown ad.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string networkName;
    std::string placement;
    // Revenue of the impression in US dollars (the estimate known at load).
    double revenue = 0.0;
    // "exact", "publisher_defined", "estimated" or "undefined".
    std::string revenuePrecision;
};

struct ErrorInfo {
    ErrorCode code = ErrorCode::Unspecified;
    std::string message;
};

struct SdkConfiguration {
    // The region's rules ask for a consent dialog.
    bool consentDialogApplies = false;
};

enum class BannerPosition { TopCenter, BottomCenter };

enum class AdFormat { Interstitial, Rewarded, Banner, AppOpen };
const char* ToString(AdFormat format);

// Names of the extra parameters through which a header-bidding answer reaches a load.
inline constexpr std::string_view kHeaderBiddingResponseKey = "hb_bid_response";
inline constexpr std::string_view kHeaderBiddingErrorKey = "hb_bid_error";

// The events of one full-screen format (interstitial, rewarded, app-open).
struct FullscreenCallbacks {
    engine::Event<const std::string&, const AdInfo&> OnAdLoaded;
    engine::Event<const std::string&, const ErrorInfo&> OnAdLoadFailed;
    engine::Event<const std::string&, const AdInfo&> OnAdDisplayed;
    engine::Event<const std::string&, const ErrorInfo&, const AdInfo&> OnAdDisplayFailed;
    engine::Event<const std::string&, const AdInfo&> OnAdClicked;
    engine::Event<const std::string&, const AdInfo&> OnAdRevenuePaid;
    engine::Event<const std::string&, const AdInfo&> OnAdHidden;
};

struct Reward {
    std::string label;
    int amount = 0;
};

struct RewardedCallbacks : FullscreenCallbacks {
    engine::Event<const std::string&, const Reward&, const AdInfo&> OnAdReceivedReward;
};

struct BannerCallbacks {
    engine::Event<const std::string&, const AdInfo&> OnAdLoaded;
    engine::Event<const std::string&, const ErrorInfo&> OnAdLoadFailed;
    engine::Event<const std::string&, const AdInfo&> OnAdClicked;
    engine::Event<const std::string&, const AdInfo&> OnAdRevenuePaid;
};

class Mediation {
public:
    virtual ~Mediation() = default;

    // Raised once after InitializeSdk, in the order the handlers were added.
    engine::Event<const SdkConfiguration&> OnSdkInitialized;
    FullscreenCallbacks Interstitial;
    RewardedCallbacks Rewarded;
    BannerCallbacks Banner;
    FullscreenCallbacks AppOpen;

    // Start-up. The consent flag, user id and key are taken by InitializeSdk.
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetUserId(std::string userId) = 0;
    virtual void SetSdkKey(std::string sdkKey) = 0;
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;
    virtual void SetVerboseLogging(bool enabled) = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual void LoadInterstitial(const std::string& adUnit) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnit) const = 0;
    // PLACEMENT may be empty (no placement); CUSTOMDATA likewise.
    virtual void ShowInterstitial(const std::string& adUnit, const std::string& placement,
                                  const std::string& customData = {}) = 0;
    virtual void SetInterstitialLocalExtraParameter(const std::string& adUnit, std::string_view key,
                                                    std::any value) = 0;

    virtual void LoadRewardedAd(const std::string& adUnit) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnit) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnit, const std::string& placement,
                                const std::string& customData = {}) = 0;
    virtual void SetRewardedAdLocalExtraParameter(const std::string& adUnit, std::string_view key,
                                                  std::any value) = 0;

    // A created banner loads at once and refreshes while shown; it starts hidden.
    virtual void CreateBanner(const std::string& adUnit, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnit, engine::Color color) = 0;
    virtual void ShowBanner(const std::string& adUnit) = 0;
    virtual void HideBanner(const std::string& adUnit) = 0;
    virtual void SetBannerLocalExtraParameter(const std::string& adUnit, std::string_view key, std::any value) = 0;

    virtual void LoadAppOpenAd(const std::string& adUnit) = 0;
    virtual bool IsAppOpenAdReady(const std::string& adUnit) const = 0;
    virtual void ShowAppOpenAd(const std::string& adUnit, const std::string& placement = {},
                               const std::string& customData = {}) = 0;
};

}  // namespace sdk::ads
