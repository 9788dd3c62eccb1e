#pragma once
// The ad stack's tests: a services world with the ads folder's types registered and the mediation
// and header-bidding stand-ins at hand for scripting.

#include <algorithm>
#include <string>

#include "core/data/PlayerData.h"
#include "engine/data/Registry.h"
#include "sdk/ads/SimulatedMediation.h"
#include "sdk/bidding/SimulatedHeaderBidding.h"
#include "services/ServicesFixture.h"
#include "services/ads/AdsTypes.h"

namespace hf::test {

class AdsWorld : public ServicesWorld {
public:
    AdsWorld() { Registration::RegisterAdsTypes(engine::Registry::Instance()); }
    sdk::ads::SimulatedMediation& ads() { return static_cast<sdk::ads::SimulatedMediation&>(services().ads()); }
    sdk::bidding::SimulatedHeaderBidding& bidding() {
        return static_cast<sdk::bidding::SimulatedHeaderBidding&>(services().bidding());
    }
    std::string Setting(const char* key) { return services().settings().GetString(key); }
    // How many SDK calls start with PREFIX.
    long Calls(std::string_view prefix) {
        const auto& c = ads().calls();
        return std::count_if(c.begin(), c.end(), [&](const std::string& s) { return s.starts_with(prefix); });
    }
};

}  // namespace hf::test
