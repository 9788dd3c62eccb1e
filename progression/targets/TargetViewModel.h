#pragma once
// The target list's view-model: lists every mission-box level once (records added while the game
// runs join at the next opening), pads the list with placeholders at the first opening, and ticks
// the levels already passed.

#include "core/ui/ViewModel.h"
#include "progression/targets/TargetModel.h"
#include "progression/targets/TargetView.h"

namespace engine {
class Registry;
}

namespace ViewModels {

class TargetViewModel : public Kalmora::Core::ViewModel<Views::TargetView, Models::TargetModel> {
public:
    static void Reflect(engine::Registry& registry);

    // Placeholders made at the first opening when the authored unlock list holds at most 9.
    static constexpr int PlaceholderCount = 10;

    void GetTargetItem();
    // Tick on passed levels; button interactable on the levels still ahead.
    void LockTargetList();

protected:
    void Bind() override;
    void Unbind() override;

private:
    void OnCloseClicked();

    bool placeholdersMade_ = false;
};

}  // namespace ViewModels
