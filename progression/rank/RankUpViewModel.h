#pragma once
// The rank-up popup's view-model. Opening, with L = the level index played next: when the rank of
// L differs from the rank of L - 1 the old badge shows the previous rank, the new badge the new
// one, and after 0.5 s of real time the old badge slides out to the left and the new one into the
// middle, then the close button shows. Without a change the popup closes at once.

#include "core/ui/ViewModel.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "progression/rank/RankUpModel.h"
#include "progression/rank/RankUpView.h"

namespace engine {
class Registry;
}

namespace ViewModels {

class RankUpViewModel : public Kalmora::Core::ViewModel<Views::RankUpView, Models::RankUpModel> {
public:
    static void Reflect(engine::Registry& registry);

    // Seconds before the badges slide, and of the slide.
    static constexpr float SlideDelay = 0.5f;
    static constexpr float SlideDuration = 0.5f;
    // Local x the old badge leaves to.
    static constexpr float OldRankExitX = -1500.0f;

    engine::Vector3 _oldRankPosition;
    engine::Vector3 _newRankPosition;

    // Runs the slide after 0.5 s.
    void MoveRanks();
    // Closes now when the view can take it, else as soon as its opening ends.
    void CloseWhenPossible(std::function<void()> callback);

protected:
    void Bind() override;
    void Unbind() override;

private:
    engine::Routine Slide(float delay);
    engine::Routine CloseAfterOpening(std::function<void()> callback);
    void OnCloseClicked();

    engine::RoutineHandle slide_;
    engine::RoutineHandle pendingClose_;
};

}  // namespace ViewModels
