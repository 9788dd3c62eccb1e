/*
 * Creates bid requests and answers each start with a bid or an error. Make builds a Request tied
 * to this object; its Start calls back into Answer, which decides the result and hands it to
 * Respond for delivery through the dispatcher. A scripted answer goes first, and without one the
 * fill rate and the generator decide. Initialize must have received a non-empty id before a
 * request is started.
 */
#include "sdk/bidding/SimulatedHeaderBidding.h"

#include "engine/core/Log.h"
#include "sdk/Services.h"

namespace sdk::bidding {

// Holds its owner by reference, so the owner must outlive it. shared_from_this requires a
// shared_ptr to own the request, which Make provides.
class SimulatedHeaderBidding::Request final : public BidRequest, public std::enable_shared_from_this<Request> {
public:
    Request(SimulatedHeaderBidding& owner, RequestKind kind, std::string slotId, AdSize size)
        : BidRequest(kind, std::move(slotId), size), owner_(owner) {}
    void Start() override { owner_.Answer(*this); }
    // The answer at a later frame, by exactly one listener.
    void Respond(std::optional<BidResponse> response, std::string error) {
        // The closure holds self, so the request lives until its answer is delivered even if the
        // caller lets go of it. The listeners are copied now: one attached after Start is not
        // called for this answer.
        auto self = shared_from_this();
        auto onResponse = onResponse_;
        auto onError = onError_;
        owner_.services_.dispatcher().Post(
            [self, response = std::move(response), error = std::move(error), onResponse, onError] {
                if (response) {
                    if (onResponse) onResponse(*response);
                } else if (onError) {
                    onError(BidError{204, error});
                }
            },
            owner_.services_.settings().GetDouble("sim-bid-latency", 0.3));
    }
    // Set by Answer only once the request passes its checks, so one refused for missing
    // initialization can be started again after Initialize.
    bool started = false;

private:
    SimulatedHeaderBidding& owner_;
};

SimulatedHeaderBidding::SimulatedHeaderBidding(Services& services)
    : services_(services), random_(services.MakeGenerator("bidding")) {}

void SimulatedHeaderBidding::ScriptAnswer(std::optional<BidResponse> response) { script_.push_back(std::move(response)); }

void SimulatedHeaderBidding::Initialize(const std::string& appId) {
    // The last call counts: an empty id also turns bidding off again after an earlier good one.
    initialized_ = !appId.empty();
    services_.Report("bidding", "Initialize", JsonLine().AddSecret("appId", appId).Add("initialized", initialized_));
    if (!initialized_) engine::log::Warning("[SimulatedHeaderBidding]: no application id; header bidding stays off");
}

void SimulatedHeaderBidding::SetGeolocationEnabled(bool enabled) { geolocation_ = enabled; }
void SimulatedHeaderBidding::SetMraidPolicy(MraidPolicy) {}
void SimulatedHeaderBidding::SetAdNetwork(AdNetwork) {}
void SimulatedHeaderBidding::SetMraidVersions(std::vector<std::string>) {}

std::shared_ptr<BidRequest> SimulatedHeaderBidding::BannerAdRequest(const std::string& slotId, AdSize size) {
    return Make(RequestKind::Banner, slotId, size);
}
std::shared_ptr<BidRequest> SimulatedHeaderBidding::InterstitialAdRequest(const std::string& slotId) {
    // Interstitials take no size from the caller; the request always carries 320 by 480.
    return Make(RequestKind::Interstitial, slotId, AdSize{320, 480});
}
std::shared_ptr<BidRequest> SimulatedHeaderBidding::VideoAdRequest(const std::string& slotId, AdSize size) {
    return Make(RequestKind::Video, slotId, size);
}

std::shared_ptr<BidRequest> SimulatedHeaderBidding::Make(RequestKind kind, const std::string& slotId, AdSize size) {
    return std::make_shared<Request>(*this, kind, slotId, size);
}

void SimulatedHeaderBidding::Answer(Request& request) {
    // Listed before the checks, so refused starts appear in started_ too, and a request started
    // twice appears twice.
    started_.push_back(request.shared_from_this());
    // A refused start uses up no scripted answer and no random number, and it is not reported. Its
    // error still arrives through the dispatcher, like any other answer.
    if (request.started || !initialized_) {
        request.Respond(std::nullopt, request.started ? "Request already started" : "Not initialized");
        return;
    }
    request.started = true;
    std::optional<BidResponse> answer;
    // An entry of the script may be empty, which scripts a "no bid"; it is used up like a real one
    // and does not fall through to the fill rate.
    if (!script_.empty()) {
        answer = script_.front();
        script_.pop_front();
    } else if (const double rate = services_.settings().GetDouble("sim-bid-fill-rate", 0.5);
               rate >= 1.0 || random_.value() < rate) {
        answer = BidResponse{request.slotId(), services_.settings().GetDouble("sim-bid-cpm", 1.5),
                             "bid-" + std::to_string(nextBid_++)};
    }
    services_.Report("bidding", "BidRequest",
                     JsonLine()
                         .Add("kind", request.kind() == RequestKind::Banner         ? "banner"
                                      : request.kind() == RequestKind::Interstitial ? "interstitial"
                                                                                    : "video")
                         .AddSecret("slotId", request.slotId())
                         .Add("bid", answer.has_value()));
    // The text is used only when answer is empty; with a bid, Respond ignores it.
    request.Respond(std::move(answer), "No bid");
}

}  // namespace sdk::bidding
