#pragma once
// The local in-app review stand-in (outcome: Review.h). Each call goes to the services log;
// answers come after "sim-review-latency" seconds. ScriptOutcome replaces the knob.

#include <optional>
#include <string>

#include "sdk/review/Review.h"

namespace sdk {
class Services;
}

namespace sdk::review {

class SimulatedReview : public Review {
public:
    explicit SimulatedReview(Services& services) : services_(services) {}
    // "completed", "request-error" or "launch-error".
    void ScriptOutcome(std::string outcome) { script_ = std::move(outcome); }
    int requests() const { return requests_; }
    int launches() const { return launches_; }

    void RequestReviewFlow(std::function<void(std::shared_ptr<ReviewInfo> info, ReviewErrorCode error)> onDone) override;
    void LaunchReviewFlow(std::shared_ptr<ReviewInfo> info, std::function<void(ReviewErrorCode error)> onDone) override;

private:
    std::string Outcome() const;
    Services& services_;
    std::optional<std::string> script_;
    int requests_ = 0;
    int launches_ = 0;
};

}  // namespace sdk::review
