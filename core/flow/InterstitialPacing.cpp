/*
 * Finds the first pacing rule an interstitial request breaks and returns its log text, and reads
 * two of the delays from a comma-separated text.
 */
#include "core/flow/InterstitialPacing.h"

#include <string>
#include <vector>

#include "engine/core/Text.h"

namespace Managers {

std::optional<std::string_view> InterstitialPacing::Refusal(const Elapsed& elapsed, const Delays& delays) {
    if (!elapsed.interstitialReady) return kNotReady;
    // Negating the comparison makes a NaN time or delay refuse too.
    if (!(elapsed.sinceRewarded > delays.afterRewardedDelay)) return kRewardedDelay;
    if (!(elapsed.sinceFirstStart > delays.firstInstallDelay)) return kFirstInitDelay;
    if (!(elapsed.sinceInterstitial > delays.capDelay)) return kIntersDelay;
    return std::nullopt;
}

std::optional<InterstitialPacing::CapDelays> InterstitialPacing::ParseCapDelay(std::string_view text) {
    const std::vector<std::string> parts = engine::text::Split(text, ',');
    if (parts.size() != 2) return std::nullopt;
    CapDelays out;
    // "30,180" gives capDelay 30 and firstInstallDelay 180.
    if (!engine::text::ParseFloat(parts[0], out.capDelay) || !engine::text::ParseFloat(parts[1], out.firstInstallDelay))
        return std::nullopt;
    return out;
}

}  // namespace Managers
