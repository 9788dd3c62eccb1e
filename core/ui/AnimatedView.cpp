/*
 * Runs a popup's transitions by switching the blockers around an animation. Open and Close raise
 * the screen blocker, pass Play a completion that lowers it, and call the caller's callback last,
 * when the view is already in its final state.
 */
#include "core/ui/AnimatedView.h"

#include <utility>

#include "core/util/EngineExtensions.h"
#include "engine/core/Transform.h"

namespace Kalmora::Views {

void AnimatedView::ToggleScreenBlocker(bool state) { SetActive(screenBlocker, state); }

void AnimatedView::Open(std::function<void()> onComplete) {
    SetActive(backgroundBlocker, true);
    SetActive(screenBlocker, true);
    // The animation can outlive the view. The completion therefore holds a Ref and tests it before
    // touching members; the caller's callback runs either way.
    engine::Ref<AnimatedView> self(this);
    Play(openAnimation, [self, done = std::move(onComplete)] {
        if (self) self->SetActive(self->screenBlocker, false);
        if (done) done();
    });
}

void AnimatedView::Close(std::function<void()> onComplete) {
    SetActive(screenBlocker, true);
    engine::Ref<AnimatedView> self(this);
    Play(closeAnimation, [self, done = std::move(onComplete)] {
        if (self) {
            self->SetActive(self->backgroundBlocker, false);
            self->SetActive(self->screenBlocker, false);
        }
        if (done) done();
    });
}

void AnimatedView::ToggleImmediate(bool state) {
    SetActive(contentRoot, state);
    SetActive(backgroundBlocker, state);
    // No transition is played here, so nothing later would lower the blocker.
    SetActive(screenBlocker, false);
}

void AnimatedView::SetActive(const engine::Ref<engine::GameObject>& object, bool state) const {
    if (engine::GameObject* go = object.get()) go->SetActive(state);
}

void AnimatedView::Play(Animations::IAnimation& animation, std::function<void()> onComplete) {
    engine::GameObject* content = contentRoot.get();
    if (!content) {
        Extensions::EngineExtensions::LogError(*this, "The view has no content root; its transition ends at once.");
        // Runs before Open or Close returns, so the blockers they raised are already settled by
        // then.
        if (onComplete) onComplete();
        return;
    }
    animation.Play(content->transform(), std::move(onComplete));
}

}  // namespace Kalmora::Views
