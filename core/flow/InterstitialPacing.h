#pragma once
// The game's interstitial pacing, the rules the game manager applies before it asks the ad
// facade for an interstitial, tested in this order (the first that fails refuses):
//   1. the facade has one ready;
//   2. more than afterRewardedDelay seconds since the last rewarded video reported back;
//   3. more than firstInstallDelay seconds since the game was first started;
//   4. more than capDelay seconds since the last interstitial.
// All comparisons are strict: exactly 20, 180 or 30 s still refuses. Times are wall-clock
// seconds; a date in the future (a clock turned back) gives a negative time, which refuses.
// A player still on the very first start gets none; the game manager checks that before.

#include <optional>
#include <string_view>

namespace Managers {

class InterstitialPacing {
public:
    // "<gap between interstitials>,<quiet seconds after the first start>".
    static constexpr std::string_view kCapDelayText = "30,180";

    static constexpr std::string_view kNotReady = "<MED> <SHOWINTERS> <FAILED> reason : Interstitial not Ready";
    static constexpr std::string_view kRewardedDelay = "<MED> <SHOWINTERS> <FAILED> reason : rewardedDelay";
    static constexpr std::string_view kFirstInitDelay = "<MED> <SHOWINTERS> <FAILED> reason : firsinitdelay";
    static constexpr std::string_view kIntersDelay = "<MED> <SHOWINTERS> <FAILED> reason : IntersDelay";

    struct Delays {
        double afterRewardedDelay = 20.0;
        double capDelay = 30.0;
        double firstInstallDelay = 180.0;
    };
    struct Elapsed {
        bool interstitialReady = false;
        double sinceRewarded = 0.0;
        double sinceInterstitial = 0.0;
        double sinceFirstStart = 0.0;
    };

    // The reason the request is refused, or nullopt when the interstitial may show.
    static std::optional<std::string_view> Refusal(const Elapsed& elapsed, const Delays& delays);

    struct CapDelays {
        float capDelay = 0.0f;
        float firstInstallDelay = 0.0f;
    };
    // The two numbers of a pacing text such as kCapDelayText; nullopt when it is not two numbers
    // separated by one comma.
    static std::optional<CapDelays> ParseCapDelay(std::string_view text);
};

}  // namespace Managers
