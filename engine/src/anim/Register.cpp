// Registration of the animation module's types, asset loader and content folder.

#include <memory>

#include "anim/AnimInternal.h"
#include "engine/anim/Anim.h"
#include "engine/data/Assets.h"
#include "engine/data/Content.h"
#include "engine/data/Registry.h"

namespace engine {

// Describes the animation types to the registry by name, so that they can be reached through it.
// RegisterAnimTypes is the entry point: it registers the enums, the records built on them, the
// controller loader, and the two components through their Reflect methods, and then adds a content
// folder. A Property goes through a getter and setter pair, while a Field is bound straight to the
// member, so a value that needs checking or side effects on change has to be a Property.
void Animator::Reflect(Registry& registry) {
    registry.Component<Animator>("Animator")
        .Property("runtimeAnimatorController", &Animator::runtimeAnimatorController,
                  &Animator::set_runtimeAnimatorController)
        .Property("speed", &Animator::speed, &Animator::set_speed)
        .Property("updateMode", &Animator::updateMode, &Animator::set_updateMode)
        .Field("keepAnimatorStateOnDisable", &Animator::keepAnimatorStateOnDisable)
        .Field("bones", &Animator::bones)
        .Method("Rebind", &Animator::Rebind);
}

// The registered "clip" is bound to the clipName accessors, not to an accessor of the same name.
void Animation::Reflect(Registry& registry) {
    registry.Component<Animation>("Animation")
        .Property("clips", &Animation::clips, &Animation::set_clips)
        .Property("clip", &Animation::clipName, &Animation::set_clipName)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Field("wrapMode", &Animation::wrapMode);
}

void RegisterAnimTypes(Registry& registry) {
    registry.Enum<PoseProperty>("PoseProperty", {{"Position", PoseProperty::Position},
                                                 {"Rotation", PoseProperty::Rotation},
                                                 {"Scale", PoseProperty::Scale}});
    // The strings are separate from the enumerators: renaming an enumerator in C++ leaves the
    // registered text as it was.
    registry.Enum<WrapMode>("WrapMode", {{"Default", WrapMode::Default},
                                         {"Once", WrapMode::Once},
                                         {"Loop", WrapMode::Loop},
                                         {"PingPong", WrapMode::PingPong},
                                         {"ClampForever", WrapMode::ClampForever}});
    registry.Enum<AnimatorUpdateMode>("AnimatorUpdateMode", {{"Normal", AnimatorUpdateMode::Normal},
                                                             {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}});
    // Records go from the inside out: a clip holds curves, and a curve holds keys.
    registry.Record<PoseKey>("PoseKey").Field("time", &PoseKey::time).Field("value", &PoseKey::value);
    registry.Record<PoseCurve>("PoseCurve")
        .Field("path", &PoseCurve::path)
        .Field("property", &PoseCurve::property)
        .Field("keys", &PoseCurve::keys);
    registry.Record<AnimationClip>("AnimationClip")
        .Field("name", &AnimationClip::name)
        .Field("length", &AnimationClip::length)
        .Field("wrapMode", &AnimationClip::wrapMode)
        .Field("curves", &AnimationClip::curves);
    // Controllers come from their own files; the record registration makes the asset type known
    // to the registry's checks, the loader below makes them.
    registry.Record<AnimatorController>("AnimatorController");
    // The loader is type-erased: typeid says which asset it makes, and the result travels as a
    // shared_ptr<void>.
    Assets::RegisterLoaderErased(typeid(AnimatorController),
                                 [](std::string_view path, std::string& error) -> std::shared_ptr<void> {
                                     // The cached controller is const, but shared_ptr<void> cannot
                                     // hold a pointer to const, hence the const_cast below.
                                     const AnimatorController* c = detail::LoadController(path, error);
                                     // A failed load gives an empty pointer; LoadController
                                     // receives the error string to explain it.
                                     if (!c) return nullptr;
                                     // Controllers live in their own cache for the process.
                                     return std::shared_ptr<void>(const_cast<AnimatorController*>(c), [](void*) {});
                                 });
    Animator::Reflect(registry);
    Animation::Reflect(registry);
    Content::AddDataFolder("animators");
}

}  // namespace engine
