/*
 * Changes x by reading the whole scale and writing it back, which keeps y and z.
 */
#include "core/ui/LocalScaleXView.h"

namespace Views {

float LocalScaleXView::Value() { return Component()->localScale().x; }

void LocalScaleXView::set_Value(float value) {
    engine::Ref<engine::Transform> t = Component();
    engine::Vector3 scale = t->localScale();
    scale.x = value;
    t->set_localScale(scale);
}

}  // namespace Views
