#pragma once
// The offer popup's model: its buttons' operations and the close callback its opener stores.

#include <functional>

#include "engine/core/Object.h"

namespace ViewModels {
class OfferWallViewModel;
}

namespace Models {

class OfferWallModel {
public:
    // Takes its view-model from the game scene's screen registry.
    OfferWallModel();

    engine::Ref<ViewModels::OfferWallViewModel> _viewModel;
    // Set by the opener.
    std::function<void()> CloseAction;

    // Starts the purchase of the current offer while the game is online (an ad offer buys the
    // cheaper no-ads product).
    void BuyOffer();
    // Closes the popup and runs CloseAction when it has closed. A piggy-bank offer instead runs
    // CloseAction at once, leaving the popup for the victory chain's next step to replace.
    void Close();

    // The piggy-bank target after the player declined its offer at TARGET: 500 more, and 500 more
    // again while that leaves it at 3000 or less (2000 -> 3000, 2600 -> 3100, 3000 -> 3500).
    static int RaisedMoneyBoxTarget(int target);
};

}  // namespace Models
