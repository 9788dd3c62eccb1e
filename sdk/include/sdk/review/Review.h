#pragma once
// The store's in-app review service: request a review flow, then launch it with the ticket the
// request returned. Both answers come at a later frame. The stand-in's outcome is the knob
// "sim-review-outcome": "completed" (default), "request-error" or "launch-error".

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace sdk::review {

enum class ReviewErrorCode { NoError = 0, StoreNotFound = -1, InvalidRequest = -2, InternalError = -100 };

// The ticket of one review flow; launching it twice is refused.
struct ReviewInfo {
    int id = 0;
    bool launched = false;
};

class Review {
public:
    virtual ~Review() = default;
    // ON_DONE gets a ticket, or none and the error.
    virtual void RequestReviewFlow(
        std::function<void(std::shared_ptr<ReviewInfo> info, ReviewErrorCode error)> onDone) = 0;
    // ON_DONE gets NoError when the flow ran to its end (the player rated or not: the service
    // does not say), else the error.
    virtual void LaunchReviewFlow(std::shared_ptr<ReviewInfo> info, std::function<void(ReviewErrorCode error)> onDone) = 0;
};

}  // namespace sdk::review
