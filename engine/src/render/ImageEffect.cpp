/*
 * Tracks the image effects of each world and answers which of them apply to a camera or to the
 * whole screen. Awake enters an effect in a list kept as a service of its world and OnDestroy
 * takes it out, so the list's plain pointers rely on that pairing. An effect beside a camera
 * belongs to that camera; one on an object without a camera counts as a screen effect.
 */
#include "engine/render/ImageEffect.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Registry.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

// The image effects of one world that have woken, in the order they woke: the renderer asks for
// the screen effects every frame, and walking this list costs nothing next to walking the world.
struct LiveImageEffects {
    std::vector<ImageEffect*> effects;

    // Null until the first effect of that world wakes, so readers have to test the result; Make
    // creates the list on demand.
    static LiveImageEffects* Of(const World& world) { return world.GetService<LiveImageEffects>(); }
    static LiveImageEffects& Make(World& world) {
        if (LiveImageEffects* live = Of(world)) return *live;
        return world.OwnService(std::make_unique<LiveImageEffects>());
    }
};

}  // namespace

void ImageEffect::Awake() { LiveImageEffects::Make(world()).effects.push_back(this); }

void ImageEffect::OnDestroy() {
    // Uses Of and not Make, so tearing down a world does not create a new list. The erase keeps
    // the others in waking order.
    if (LiveImageEffects* live = LiveImageEffects::Of(world()))
        live->effects.erase(std::remove(live->effects.begin(), live->effects.end(), this), live->effects.end());
}

void ImageEffect::Reflect(Registry& registry) {
    registry.Enum<ImageEffectType>("ImageEffectType",
                                   {{"NightVision", ImageEffectType::NightVision}, {"Thermal", ImageEffectType::Thermal}});
    registry.Component<ImageEffect>("ImageEffect")
        .Field("effect", &ImageEffect::effect)
        .Field("strength", &ImageEffect::strength)
        .Field("tint", &ImageEffect::tint)
        .Field("gain", &ImageEffect::gain)
        .Field("vignette", &ImageEffect::vignette)
        .Field("noise", &ImageEffect::noise)
        .Field("coldColor", &ImageEffect::coldColor)
        .Field("warmColor", &ImageEffect::warmColor)
        .Field("hotColor", &ImageEffect::hotColor)
        .Field("hotTags", &ImageEffect::hotTags);
}

// Disabled or inactive effects stay in the list; both queries filter with this at the time of the
// call.
bool ImageEffect::Counts() const { return enabled() && gameObject().activeInHierarchy(); }

bool ImageEffect::IsHot(const GameObject& go) const {
    if (hotTags.empty()) return false;
    // Walks from the object up to its root, so a tag on a parent makes its children hot too.
    for (const Transform* t = &go.transform(); t; t = t->parent())
        if (std::find(hotTags.begin(), hotTags.end(), t->gameObject().tag()) != hotTags.end()) return true;
    return false;
}

std::vector<const ImageEffect*> ImageEffect::EffectsFor(const Camera& camera) {
    std::vector<const ImageEffect*> out;
    for (const ImageEffect* own : camera.gameObject().GetComponents<ImageEffect>())
        if (own->Counts()) out.push_back(own);
    return out;
}

std::vector<const ImageEffect*> ImageEffect::ScreenEffects(const World& world) {
    std::vector<const ImageEffect*> out;
    if (const LiveImageEffects* live = LiveImageEffects::Of(world))
        for (const ImageEffect* effect : live->effects)
            if (effect->Counts() && !effect->gameObject().GetComponent<Camera>()) out.push_back(effect);
    return out;
}

}  // namespace engine
