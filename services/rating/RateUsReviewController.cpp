/*
 * Runs the two-step review flow as a coroutine that waits for one asynchronous answer after the
 * other. Start must have run first: it publishes Instance, through which the rating popup finds
 * this controller, and fetches the review service. An error in either step ends the routine
 * without marking the player as having rated.
 */
#include "services/rating/RateUsReviewController.h"

#include "core/data/PlayerData.h"
#include "engine/data/Registry.h"
#include "sdk/Services.h"

namespace Controller {

void RateUsReviewController::Reflect(engine::Registry& registry) {
    registry.Component<RateUsReviewController>("Controller.RateUsReviewController");
}

void RateUsReviewController::Start() {
    Instance = engine::Ref<RateUsReviewController>(this);
    reviewManager = &sdk::Services::Of(world()).review();
}

engine::Routine RateUsReviewController::TriggerNativeRateUsPopup() {
    if (!reviewManager) co_return;
    struct Answer {
        bool done = false;
        std::shared_ptr<sdk::review::ReviewInfo> info;
        sdk::review::ReviewErrorCode error = sdk::review::ReviewErrorCode::NoError;
    };
    // Shared with the callback, so an answer that arrives after the routine is gone still writes
    // to live memory. The local pointer keeps it alive for the predicate.
    auto request = std::make_shared<Answer>();
    reviewManager->RequestReviewFlow([request](std::shared_ptr<sdk::review::ReviewInfo> info, sdk::review::ReviewErrorCode e) {
        request->info = std::move(info);
        request->error = e;
        request->done = true;
    });
    // The predicates capture plain pointers: the answers live in this routine's frame, and a
    // capture with a destructor inside the co_await expression crashed here under GCC 12.
    const Answer* requested = request.get();
    co_await engine::WaitUntil{[requested] { return requested->done; }};
    if (request->error != sdk::review::ReviewErrorCode::NoError) co_return;
    playReviewInfo = request->info;
    // A fresh Answer is needed here: the first one already has done set, and the second wait would
    // end at once.
    auto launch = std::make_shared<Answer>();
    reviewManager->LaunchReviewFlow(playReviewInfo, [launch](sdk::review::ReviewErrorCode e) {
        launch->error = e;
        launch->done = true;
    });
    const Answer* launched = launch.get();
    co_await engine::WaitUntil{[launched] { return launched->done; }};
    // The ticket serves one launch and is dropped whether or not that launch succeeded.
    playReviewInfo.reset();
    if (launch->error == sdk::review::ReviewErrorCode::NoError) Datas::PlayerData::SetRatedUs(true);
}

}  // namespace Controller
