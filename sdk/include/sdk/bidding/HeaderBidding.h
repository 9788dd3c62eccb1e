#pragma once
// The header-bidding SDK: started with an application id, it answers bid requests for a banner,
// an interstitial and a video slot. The answer (a bid, or an error with a message) is attached
// by the caller to the mediation ad unit before it loads (Mediation.h, the extra parameters), so
// the mediation can let the bid compete with its own networks.
//
// A request is made, given its two listeners, then started; it is answered once, at a later
// frame (Dispatcher.h), by exactly one listener. A request started before Initialize, or started
// twice, is answered by its failure listener.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sdk::bidding {

enum class MraidPolicy { None, Default, Custom };
enum class AdNetwork { None, Mediation };

struct AdSize {
    int width = 0;
    int height = 0;
};

// A winning bid: what the mediation SDK receives as the response parameter.
struct BidResponse {
    std::string slotId;
    // Bid price in US dollars per thousand impressions.
    double cpm = 0.0;
    std::string bidId;
};

struct BidError {
    int code = 0;
    std::string message;
};

enum class RequestKind { Banner, Interstitial, Video };

class BidRequest {
public:
    virtual ~BidRequest() = default;
    RequestKind kind() const { return kind_; }
    const std::string& slotId() const { return slotId_; }
    AdSize size() const { return size_; }
    // Set before Start; replaced by a later call.
    void SetListener(std::function<void(const BidResponse&)> onResponse, std::function<void(const BidError&)> onError) {
        onResponse_ = std::move(onResponse);
        onError_ = std::move(onError);
    }
    virtual void Start() = 0;

protected:
    BidRequest(RequestKind kind, std::string slotId, AdSize size)
        : kind_(kind), slotId_(std::move(slotId)), size_(size) {}
    std::function<void(const BidResponse&)> onResponse_;
    std::function<void(const BidError&)> onError_;

private:
    RequestKind kind_;
    std::string slotId_;
    AdSize size_;
};

class HeaderBidding {
public:
    virtual ~HeaderBidding() = default;
    virtual void Initialize(const std::string& appId) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetGeolocationEnabled(bool enabled) = 0;
    virtual bool IsLocationEnabled() const = 0;
    virtual void SetMraidPolicy(MraidPolicy policy) = 0;
    virtual void SetAdNetwork(AdNetwork network) = 0;
    virtual void SetMraidVersions(std::vector<std::string> versions) = 0;

    virtual std::shared_ptr<BidRequest> BannerAdRequest(const std::string& slotId, AdSize size) = 0;
    virtual std::shared_ptr<BidRequest> InterstitialAdRequest(const std::string& slotId) = 0;
    virtual std::shared_ptr<BidRequest> VideoAdRequest(const std::string& slotId, AdSize size) = 0;
};

}  // namespace sdk::bidding
