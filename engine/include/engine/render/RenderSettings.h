#pragma once
// The look of a world as a whole: ambient light, fog and the sky material, one set per world.
// A scene sets them with a RenderEnvironment component (below) or game code sets them through
// RenderSettings::Of(world) (or the static forms for the current world). Changing the sky
// material (`skybox`) is how a level picks its sky; the material's own properties (its main
// texture offset) are how the game scrolls it.

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Light;
class Material;
class World;

enum class FogMode : std::uint8_t { Linear, Exponential, ExponentialSquared };

// Ambient light and fog: what a world's settings hold and what the renderer is handed each frame.
struct Atmosphere {
    Color ambientLight = Color(0.212f, 0.227f, 0.259f, 1.0f);
    float ambientIntensity = 1.0f;
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
    // Exponential modes.
    float fogDensity = 0.01f;
    // Linear mode: world units from the camera.
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
};

class RenderSettings : public Atmosphere {
public:
    // WORLD's settings, made with the defaults on first use and kept until the world ends.
    static RenderSettings& Of(World& world);
    // The current world's settings (World::Current()).
    static RenderSettings& Current();

    // The light the sky and the renderer's single directional light follow; when empty the
    // renderer takes the brightest enabled directional light.
    Ref<Light> sun;

    Material* skybox() const { return skybox_.get(); }
    // MATERIAL must live in shared ownership (Material.h); another is refused with an error line
    // and leaves no sky. nullptr clears (the cameras' background colour shows).
    void set_skybox(Material* material);

private:
    std::shared_ptr<Material> skybox_;
};

// Applies its values to its world's RenderSettings when it is enabled (on an active object), so a
// scene can author its sky, ambient light and fog. Later changes to the fields apply at the next
// enable or an explicit Apply.
class RenderEnvironment : public Component {
public:
    Color ambientLight = Color(0.212f, 0.227f, 0.259f, 1.0f);
    float ambientIntensity = 1.0f;
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
    float fogDensity = 0.01f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    Material* skybox = nullptr;
    Ref<Light> sun;

    void Apply();
    void OnEnable() override { Apply(); }
};

}  // namespace engine
