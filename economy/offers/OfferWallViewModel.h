#pragma once
// The offer popup: one card that sells a store product at a discount at a chosen moment (a level on
// the map, a repeated defeat, a full piggy bank, a cheaper no-ads product). The current offer is
// set by the level lookup or by the piggy-bank opener; the popup fills its card from it whenever it
// opens with one, wherever it is opened (on the level map or after a defeat).
//
// A weapon offer's stats are compared with the base item of the weapon's own kind (a sniper rifle
// with the base sniper rifle), as the shop does, so the deltas say what the offer adds.

#include <string>

#include "core/data/OfferItem.h"
#include "core/ui/ViewModel.h"
#include "economy/offers/OfferWallModel.h"
#include "economy/offers/OfferWallView.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class Registry;
}

namespace ViewModels {

class OfferWallViewModel : public Kalmora::Core::ViewModel<Views::OfferWallView, Models::OfferWallModel> {
public:
    // Registers "ViewModels.OfferWallViewModel".
    static void Reflect(engine::Registry& registry);

    // The card's home position (run time).
    engine::Vector3 _offerPosition{};
    // The current offer: its occasion, product id and item id.
    Items::OfferType offerType = Items::OfferType::defeatOffer;
    std::string offerID;
    std::string staticiapID;

    // Shows the close button 0.5 s of real time later.
    void ShowOffer();

protected:
    void Bind() override;
    void Unbind() override;

private:
    void FillWeaponStats(const Items::OfferItem& offer);
    // Ads switched off for good: an open ad offer has nothing left to sell and closes.
    void OnNoAdsBought(bool bought);
    void PulseBuyButton();
    void OnCloseClicked();
    void OnBuyClicked();
    engine::Routine ShowCloseButtonLater();
};

}  // namespace ViewModels
