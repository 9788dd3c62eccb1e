#pragma once
// The game scene's registered screen of type T (UIModule::Get), or nullptr when the scene has no
// screen registry or T is not registered. Unlike UIModule::Instance() it never creates a registry,
// so code that may run outside the game scene (the purchase controller, the offer grant) can ask.
// A popup's template may sit in a scene without being registered; only a registered one is a
// screen (its view-model was initialized and may open).

#include "core/ui/UIModule.h"
#include "engine/core/World.h"

namespace Economy {

template <class T>
T* RegisteredScreen() {
    auto* module = engine::World::Current().FindObjectOfType<Kalmora::Core::UIModule>(true);
    return module ? module->Get<T>().get() : nullptr;
}

}  // namespace Economy
