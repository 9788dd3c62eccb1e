#pragma once
// The loot-box popup: after a won level it shows how full the next box is, counting the fill up
// from before the level; a box filled by this level opens (its reward's picture flies out) and
// offers its video reward, with a no-thanks button that shows after a delay; continue (or no
// thanks) leads to the next level, the shop button opens the shop on top.

#include <optional>

#include "core/ui/ViewModel.h"
#include "core/util/ZelNumberAnimator.h"
#include "economy/lootbox/LootBoxModel.h"
#include "economy/lootbox/LootBoxView.h"
#include "engine/core/Routine.h"

namespace engine {
class Registry;
}

namespace ViewModels {

class LootBoxViewModel : public Kalmora::Core::ViewModel<Views::LootBoxView, Models::LootBoxModel> {
public:
    // Registers "ViewModels.LootBoxViewModel".
    static void Reflect(engine::Registry& registry);

    // Seconds of real time before the no-thanks button of a full box shows.
    float noThanksButtonDelay = 2.0f;
    // Counts the percentage of the top text.
    std::optional<Utilities::ZelNumberAnimator> progressAnimator;

    // The whole percentage shown for FILL (halves to even).
    static int Percent(float fill);

protected:
    void Bind() override;
    void Unbind() override;

private:
    void OnFill(bool init, float fill);
    void OnCanWatchAd(bool init, bool canWatch);
    void OnLocked(bool init, bool locked);
    void SetUpNoThanks();
    void ResetClaimPulse();
    void OnContinueClicked();
    void OnClaimClicked();
    void OnShopClicked();
    engine::Routine ShowNoThanksLater(float seconds);
    engine::Routine OpenBox();
    void OnBoxOpened();
};

}  // namespace ViewModels
