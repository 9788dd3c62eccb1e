#pragma once
// The hand-over to the store's in-app review: ask for a review flow, launch it with the ticket,
// and store "RatedUs" only when the flow completed without error. It lives in the game scene, so
// the review runs on after the rating popup that asked for it has closed.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "sdk/review/Review.h"

namespace engine {
class Registry;
}

namespace Controller {

class RateUsReviewController : public engine::Component {
public:
    inline static engine::Ref<RateUsReviewController> Instance;
    sdk::review::Review* reviewManager = nullptr;
    std::shared_ptr<sdk::review::ReviewInfo> playReviewInfo;

    engine::Routine TriggerNativeRateUsPopup();

    static void Reflect(engine::Registry& registry);

protected:
    void Start() override;
};

}  // namespace Controller
