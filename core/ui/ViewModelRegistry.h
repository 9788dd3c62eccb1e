#pragma once
// What the two scene registries of screens share (UIModule in the game scene, SplashUIModule in
// the splash scene): the scene's view-models in a design-time order, and the registry by exact
// run-time type that InitializeModule builds from them. TSelf is the registry class itself.
//
// InitializeModule: for each listed view-model in order, register it under its exact type, then
// Initialize it (which creates its model). A model's constructor may therefore find its own
// view-model and those listed before it, not the later ones. A type listed twice stops the build
// there with an error line: the ones before stay registered and initialized, the duplicate and
// the ones after are neither. An empty entry (unset or destroyed) is reported and skipped.
//
// Get<T>: the view-model registered under exactly T; empty for an unregistered type, and for a
// base class or an interface of a registered one.

#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "core/ui/ViewModel.h"
#include "core/util/EngineExtensions.h"
#include "core/util/SingletonBehaviour.h"
#include "engine/core/Object.h"

namespace Kalmora::Core {

template <class TSelf>
class ViewModelRegistry : public Utilities::SingletonBehaviour<TSelf> {
public:
    // The scene's view-models, in a design-time order.
    std::vector<engine::Ref<ViewModel<>>> viewModels;
    // The registry, by exact run-time type; built by InitializeModule.
    std::unordered_map<std::type_index, engine::Ref<ViewModel<>>> vmDictionary;

    // Builds the registry afresh and initializes the listed view-models. False when the build
    // stopped at a duplicate type.
    bool InitializeModule() {
        vmDictionary.clear();
        for (std::size_t i = 0; i < viewModels.size(); ++i) {
            ViewModel<>* vm = viewModels[i].get();
            if (!vm) {
                Extensions::EngineExtensions::LogError(
                    *this, "View-model entry " + std::to_string(i) + " is empty; it is skipped.");
                continue;
            }
            const std::type_index type(typeid(*vm));
            if (!vmDictionary.emplace(type, engine::Ref<ViewModel<>>(vm)).second) {
                Extensions::EngineExtensions::LogError(
                    *this, "View-model type " + vm->TypeName() + " is listed twice (entry " + std::to_string(i) +
                               "); it and the entries after it are not registered.");
                return false;
            }
            vm->Initialize();
        }
        return true;
    }

    template <class T>
    engine::Ref<T> Get() const {
        auto it = vmDictionary.find(std::type_index(typeid(T)));
        if (it == vmDictionary.end()) return {};
        return engine::Ref<T>(dynamic_cast<T*>(it->second.get()));
    }
};

}  // namespace Kalmora::Core
