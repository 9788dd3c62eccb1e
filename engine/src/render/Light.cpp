/*
 * Keeps light settings within range as they are set and lists the enabled lights of the current
 * world, giving an empty list when there is no world.
 */
#include "engine/render/Light.h"

#include "engine/core/World.h"

namespace engine {

void Light::set_intensity(float value) { intensity_ = Mathf::Max(0.0f, value); }
void Light::set_range(float value) { range_ = Mathf::Max(0.0f, value); }
// The limits keep the cone open and below a half space: 0 becomes 1 and 180 becomes 179.
void Light::set_spotAngle(float degrees) { spotAngle_ = Mathf::Clamp(degrees, 1.0f, 179.0f); }

std::vector<Light*> Light::GetLights() {
    std::vector<Light*> out;
    World* world = World::CurrentOrNull();
    if (!world) return out;
    for (Light* light : world->FindObjectsOfType<Light>())
        if (light->enabled()) out.push_back(light);
    return out;
}

std::vector<Light*> Light::GetLights(LightType type) {
    std::vector<Light*> out = GetLights();
    std::erase_if(out, [type](const Light* l) { return l->type() != type; });
    return out;
}

}  // namespace engine
