#pragma once
// The view of the game's popups: content that scales in and out, a background shown for the
// whole time the screen is up, and a full-screen input blocker shown while a transition runs.
//
// Open: background on, blocker on, the open animation plays on the content; when it ends the
// blocker goes off and the view is open. Close: blocker on, the close animation plays (it
// deactivates the content at its end); then background off, blocker off, and the view is closed.
// The blockers are optional; the content root is required (without one a transition is reported
// as an error and completes at once, so the screen never stays stuck half-way).

#include <functional>

#include "core/ui/ScaleAnimation.h"
#include "core/ui/View.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Kalmora::Views {

class AnimatedView : public Core::View {
public:
    using Core::View::Close;
    using Core::View::Open;

    // Shown from the start of the open transition to the end of the close transition; optional.
    engine::Ref<engine::GameObject> backgroundBlocker;
    // Full-screen input blocker shown during transitions; optional.
    engine::Ref<engine::GameObject> screenBlocker;
    // The screen's content.
    engine::Ref<engine::GameObject> contentRoot;
    // Played on open and on close; authored with the view.
    Animations::ScaleAnimation openAnimation{true};
    Animations::ScaleAnimation closeAnimation{false};

    // Screen blocker active = STATE (when there is one): screens lock their input with it while an
    // operation is pending.
    void ToggleScreenBlocker(bool state);

protected:
    void Open(std::function<void()> onComplete) override;
    void Close(std::function<void()> onComplete) override;
    // Content and background active = STATE; the screen blocker off.
    void ToggleImmediate(bool state) override;

private:
    void SetActive(const engine::Ref<engine::GameObject>& object, bool state) const;
    // Plays ANIMATION on the content, or reports the missing content and completes at once.
    void Play(Animations::IAnimation& animation, std::function<void()> onComplete);
};

}  // namespace Kalmora::Views
