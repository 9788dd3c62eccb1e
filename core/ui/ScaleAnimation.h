#pragma once
// The screens' transition: the content scales uniformly from 0 to 1 (opening) or from 1 to 0
// (closing). A plain record authored with each view; which views follow the time scale and how
// long they take is content.

#include <functional>

#include "core/ui/IAnimation.h"
#include "engine/core/Tween.h"

namespace Kalmora::Animations {

class ScaleAnimation : public IAnimation {
public:
    ScaleAnimation() = default;
    explicit ScaleAnimation(bool isOpen) : open(isOpen) {}

    // true: the opening transition; false: the closing one.
    bool open = false;
    // true: the tween follows the game's time scale (stands still while the game is paused);
    // false: it runs in real time, so a screen opens and closes over a paused game.
    bool useTimeScale = false;
    // Seconds.
    float duration = 0.12f;
    engine::Ease easeMode = engine::Ease::OutBack;

    // Opening: activates the content, sets its local scale to 0 and tweens it to 1; closing: sets
    // it to 1 and tweens it to 0, then deactivates the content. ONCOMPLETE runs after that, once.
    // The tween's target is the content's transform (tween::Kill of it stops the transition, and
    // ONCOMPLETE then never runs). It is a TweenKind::Transition, so tween::KillAll spares it.
    void Play(engine::Transform& contentRoot, std::function<void()> onComplete) override;
};

}  // namespace Kalmora::Animations
