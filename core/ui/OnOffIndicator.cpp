/*
 * Derives the picture and overlay from the state flag, at creation and on each set_State; changing
 * a sprite name alone redraws nothing.
 */
#include "core/ui/OnOffIndicator.h"

#include "engine/core/GameObject.h"

namespace Elements {

namespace {

// Each channel 50/255 at half opacity.
constexpr float kGrey = 50.0f / 255.0f;

}  // namespace

void OnOffIndicator::set_State(bool value) {
    state = value;
    Redraw();
}

void OnOffIndicator::Awake() { Redraw(); }

void OnOffIndicator::Redraw() {
    engine::ui::Image* picture = image.get();
    if (picture) picture->sprite = state ? passed : notPassed;
    engine::ui::Image* overlay = targetDeadState.get();
    // Without an overlay the picture keeps its authored colour; only the sprite follows the state.
    if (!overlay) return;
    if (picture) picture->color = state ? engine::Color(kGrey, kGrey, kGrey, 0.5f) : engine::Color::white;
    overlay->gameObject().SetActive(state);
}

}  // namespace Elements
