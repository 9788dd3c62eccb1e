/*
 * Gives the image on the same object a random sprite from the list when the component awakes.
 */
#include "core/ui/SlideLoadingControl.h"

#include "core/util/EngineExtensions.h"
#include "engine/core/Random.h"
#include "engine/ui/Graphic.h"

namespace Controls {

void SlideLoadingControl::Awake() {
    engine::ui::Image* image = GetComponent<engine::ui::Image>();
    if (!image || slideImgs.empty()) {
        Extensions::EngineExtensions::LogWarning(*this, image ? "No loading pictures are set."
                                                              : "No image to show the loading picture.");
        return;
    }
    // The upper bound must be exclusive: three pictures give Range(0, 3) and indices 0 to 2.
    image->sprite = slideImgs[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(slideImgs.size())))];
}

}  // namespace Controls
