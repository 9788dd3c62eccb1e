#pragma once
// The local header-bidding stand-in. A started request is answered after "sim-bid-latency"
// seconds, with a bid of "sim-bid-cpm" US dollars per thousand impressions with the chance
// "sim-bid-fill-rate", else with the error "No bid". ScriptAnswer queues forced answers.

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "sdk/bidding/HeaderBidding.h"

namespace sdk {
class Services;
}

namespace sdk::bidding {

class SimulatedHeaderBidding : public HeaderBidding {
public:
    explicit SimulatedHeaderBidding(Services& services);

    // The next started request is answered with RESPONSE (a bid) or, when empty, with an error.
    void ScriptAnswer(std::optional<BidResponse> response);
    // Every request started, in order.
    const std::vector<std::shared_ptr<BidRequest>>& started() const { return started_; }

    void Initialize(const std::string& appId) override;
    bool IsInitialized() const override { return initialized_; }
    void SetGeolocationEnabled(bool enabled) override;
    bool IsLocationEnabled() const override { return geolocation_; }
    void SetMraidPolicy(MraidPolicy policy) override;
    void SetAdNetwork(AdNetwork network) override;
    void SetMraidVersions(std::vector<std::string> versions) override;
    std::shared_ptr<BidRequest> BannerAdRequest(const std::string& slotId, AdSize size) override;
    std::shared_ptr<BidRequest> InterstitialAdRequest(const std::string& slotId) override;
    std::shared_ptr<BidRequest> VideoAdRequest(const std::string& slotId, AdSize size) override;

private:
    class Request;
    std::shared_ptr<BidRequest> Make(RequestKind kind, const std::string& slotId, AdSize size);
    void Answer(Request& request);

    Services& services_;
    engine::Random::Generator random_;
    std::deque<std::optional<BidResponse>> script_;
    std::vector<std::shared_ptr<BidRequest>> started_;
    bool initialized_ = false;
    bool geolocation_ = false;
    int nextBid_ = 1;
};

}  // namespace sdk::bidding
