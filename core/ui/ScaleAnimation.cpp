/*
 * Builds one scale tween per transition, from 0 to 1 on open and from 1 to 0 on close. Ease, clock
 * and kind are then set the same way for both.
 */
#include "core/ui/ScaleAnimation.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TweenHelpers.h"

namespace Kalmora::Animations {

void ScaleAnimation::Play(engine::Transform& contentRoot, std::function<void()> onComplete) {
    engine::TweenHandle tween;
    if (open) {
        contentRoot.gameObject().SetActive(true);
        // Set after activation and before the tween, which has to start from zero to grow to full
        // size.
        contentRoot.set_localScale(engine::Vector3(0.0f, 0.0f, 0.0f));
        tween = engine::tween::Scale(contentRoot, 1.0f, duration).OnComplete(std::move(onComplete));
    } else {
        contentRoot.set_localScale(engine::Vector3(1.0f, 1.0f, 1.0f));
        // Held as a Ref because the completion runs later, when the object may be gone.
        engine::Ref<engine::GameObject> content(contentRoot.gameObject());
        tween = engine::tween::Scale(contentRoot, 0.0f, duration)
                    .OnComplete([content, done = std::move(onComplete)] {
                        // Deactivated before the callback, so the caller finds the content already
                        // hidden.
                        if (content) content->SetActive(false);
                        if (done) done();
                    });
    }
    // A transition: a kill-all of the game's tweens must not leave the screen half-way.
    tween.SetEase(easeMode).SetUpdate(!useTimeScale).SetKind(engine::TweenKind::Transition);
}

}  // namespace Kalmora::Animations
