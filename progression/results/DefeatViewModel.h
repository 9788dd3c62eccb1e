#pragma once
// The defeat popup's view-model: a 10 s countdown drawn as a draining heart, held while no
// rewarded video is ready and while the application is in the background; the continue button
// pulses once a video becomes ready after a period without one; the retry button shows after 2 s;
// an expired countdown retries on its own unless a continue video is pending or was watched.

#include <optional>

#include "core/ui/ViewModel.h"
#include "core/util/Countdown.h"
#include "engine/core/Routine.h"
#include "progression/results/DefeatModel.h"
#include "progression/results/DefeatView.h"

namespace engine {
class Registry;
}

namespace ViewModels {

class DefeatViewModel : public Kalmora::Core::ViewModel<Views::DefeatView, Models::DefeatModel> {
public:
    static void Reflect(engine::Registry& registry);

    // This opening's countdown; empty until the first Bind.
    std::optional<Utilities::Countdown> countdown;
    // This opening's countdown is held because no rewarded video is ready.
    bool blockedByAdState = false;
    // Seconds before the retry button shows.
    float retryButtonDelay() const { return 2.0f; }

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

protected:
    void Bind() override;
    void Unbind() override;

private:
    void OnLocked(bool init, bool value);
    void OnCanWatchAd(bool init, bool value);
    void StopPulse(const engine::Color& colour);
    void StartPulse();
    bool Pulsing() const;
    void PrepareRetryButton();
    engine::Routine ShowRetryButtonLater(float delay);
    void OnContinueClicked();
    void OnRetryClicked();
    // Holds or releases the countdown for the application's pause or focus loss.
    void HoldForApplication(bool hold);

    engine::RoutineHandle retryRoutine_;
    // Holds this view-model placed on the countdown for pause and focus loss (each counted once).
    bool pauseHold_ = false;
    bool focusHold_ = false;
};

}  // namespace ViewModels
