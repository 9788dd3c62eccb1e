/*
 * Gives a button its haptic and sound feedback: Awake picks the button and subscribes OnClick, a
 * click vibrates first and then plays one of two sounds, and OnDestroy ends the subscription.
 */
#include "core/media/ButtonAudio.h"

#include "core/media/AudioManager.h"
#include "core/media/VibrationManager.h"
#include "engine/core/Event.h"
#include "engine/data/Registry.h"
#include "engine/ui/Selectable.h"

namespace Utilities {

void ButtonAudio::Reflect(engine::Registry& registry) {
    registry.Component<ButtonAudio>("Utilities.ButtonAudio")
        .Field("_button", &ButtonAudio::_button)
        .Field("visionButton", &ButtonAudio::visionButton);
}

void ButtonAudio::Awake() {
    if (!_button) _button = GetComponent<engine::ui::Button>();
    if (!_button) return;
    bound_ = _button;
    bound_->onClick += engine::Delegate<>(this, &ButtonAudio::OnClick);
}

void ButtonAudio::OnDestroy() {
    // Uses bound_ because _button is public and may point at another button since Awake.
    if (bound_) bound_->onClick -= engine::Delegate<>(this, &ButtonAudio::OnClick);
}

void ButtonAudio::OnClick() {
    Managers::VibrationManager::Vibrate(engine::HapticPattern::Success);
    engine::Ref<Managers::AudioManager> audio = Managers::AudioManager::Instance();
    if (!audio) return;
    if (visionButton) audio->VisionSound();
    else audio->ButtonClick();
}

}  // namespace Utilities
