/*
 * Keeps one settings object per world, made on first request, and lets an environment component
 * copy its whole set of values over it.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderSettings& RenderSettings::Of(World& world) {
    if (RenderSettings* settings = world.GetService<RenderSettings>()) return *settings;
    return world.OwnService(std::make_unique<RenderSettings>());
}

RenderSettings& RenderSettings::Current() { return Of(World::Current()); }

// The raw pointer is turned into shared ownership first. Null, or a material that no shared_ptr
// owns, leaves the skybox empty rather than keeping the old one.
void RenderSettings::set_skybox(Material* material) { skybox_ = detail::ShareMaterial(material, "RenderSettings"); }

void RenderEnvironment::Apply() {
    RenderSettings& s = RenderSettings::Of(world());
    s.ambientLight = ambientLight;
    s.ambientIntensity = ambientIntensity;
    s.fog = fog;
    s.fogMode = fogMode;
    s.fogColor = fogColor;
    s.fogDensity = fogDensity;
    s.fogStartDistance = fogStartDistance;
    s.fogEndDistance = fogEndDistance;
    s.set_skybox(skybox);
    s.sun = sun;
}

}  // namespace engine
