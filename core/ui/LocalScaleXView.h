#pragma once
// The horizontal local scale of the object's transform as a float value: a target for
// design-time bindings (a slider's value, an animation event). Writing keeps y and z.

#include "core/ui/ElementView.h"
#include "engine/core/Transform.h"

namespace Views {

class LocalScaleXView : public ElementView<engine::Transform, float> {
public:
    float Value() override;
    void set_Value(float value) override;
};

}  // namespace Views
