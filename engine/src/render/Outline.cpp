/*
 * Keeps the outline width, in pixels, from dropping below zero.
 */
#include "engine/render/Outline.h"

namespace engine {

void OutlineHighlight::set_width(float pixels) { width_ = Mathf::Max(0.0f, pixels); }

}  // namespace engine
