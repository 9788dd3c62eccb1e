/*
 * Plays the request and launch steps of a store review, answering each through the dispatcher
 * after a configurable latency. The outcome comes from script_ when set, otherwise from the
 * settings. A successful request hands out a ReviewInfo, which serves as a ticket for one launch.
 */
#include "sdk/review/SimulatedReview.h"

#include "engine/core/Log.h"
#include "sdk/Services.h"

namespace sdk::review {

std::string SimulatedReview::Outcome() const {
    std::string o = script_ ? *script_ : services_.settings().GetString("sim-review-outcome", "completed");
    if (o != "completed" && o != "request-error" && o != "launch-error") {
        engine::log::Warning("[SimulatedReview]: unknown review outcome \"" + o + "\"; the review completes");
        o = "completed";
    }
    return o;
}

void SimulatedReview::RequestReviewFlow(
    std::function<void(std::shared_ptr<ReviewInfo> info, ReviewErrorCode error)> onDone) {
    ++requests_;
    // Decided at the call, so changing the script later does not alter an answer already on its
    // way.
    const bool fails = Outcome() == "request-error";
    services_.Report("review", "RequestReviewFlow", JsonLine().Add("answer", fails ? "error" : "ticket"));
    // Copied because requests_ may have moved on before the answer is sent; the callback also
    // needs no pointer to this object.
    const int id = requests_;
    services_.dispatcher().Post(
        [fails, id, onDone = std::move(onDone)] {
            if (!onDone) return;
            if (fails) onDone(nullptr, ReviewErrorCode::StoreNotFound);
            else onDone(std::make_shared<ReviewInfo>(ReviewInfo{id, false}), ReviewErrorCode::NoError);
        },
        services_.settings().GetDouble("sim-review-latency", 0.5));
}

void SimulatedReview::LaunchReviewFlow(std::shared_ptr<ReviewInfo> info, std::function<void(ReviewErrorCode error)> onDone) {
    ++launches_;
    ReviewErrorCode answer = ReviewErrorCode::NoError;
    // A missing or used ticket is refused before the scripted outcome is consulted.
    if (!info || info->launched) answer = ReviewErrorCode::InvalidRequest;
    else if (Outcome() == "launch-error") answer = ReviewErrorCode::InternalError;
    // Marked whatever the answer, so a launch that failed uses up its ticket too.
    if (info) info->launched = true;
    services_.Report("review", "LaunchReviewFlow",
                     JsonLine().Add("answer", answer == ReviewErrorCode::NoError ? "completed" : "error"));
    services_.dispatcher().Post(
        [answer, onDone = std::move(onDone)] {
            if (onDone) onDone(answer);
        },
        services_.settings().GetDouble("sim-review-latency", 0.5));
}

}  // namespace sdk::review
