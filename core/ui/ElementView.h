#pragma once
// A value of type T1 kept by a component of type T0 on the same object, exposed as a binding
// target for design-time bindings (the one derived class is LocalScaleXView).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Views {

template <class T0, class T1>
class ElementView : public engine::Component {
public:
    // The T0 on this object: the cached one while it lives, else looked up again and cached.
    // Empty when the object has none.
    engine::Ref<T0> Component() {
        if (!_component) _component = engine::Ref<T0>(gameObject().template GetComponent<T0>());
        return _component;
    }

    virtual T1 Value() = 0;
    virtual void set_Value(T1 value) = 0;

    // Cached; may be preset in content.
    engine::Ref<T0> _component;
};

}  // namespace Views
