/*
 * Describes the render module's enums, records and components to a registry, pairing each text
 * name with a value, an accessor pair or a data member. One entry function installs the asset
 * loaders, then calls the group functions in turn and ends with two types that describe
 * themselves. No state is kept here; the registry passed in receives it all. Property entries hand
 * over a getter and a setter, while Field entries name the data member itself.
 */
#include "engine/render/RenderTypes.h"

#include "engine/data/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/GeneratedMesh.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "render/AssetLoaders.h"

namespace engine {

namespace {

// C++ enums carry no names at run time, so each value is listed by hand with its text. An
// enumerator added to one of these types gets no name from here until its pair is added to the
// list as well.
void RegisterEnums(Registry& r) {
    r.Enum<CameraClearFlags>("CameraClearFlags", {{"Skybox", CameraClearFlags::Skybox},
                                                  {"SolidColor", CameraClearFlags::SolidColor},
                                                  {"Depth", CameraClearFlags::Depth},
                                                  {"Nothing", CameraClearFlags::Nothing}});
    r.Enum<LightType>("LightType",
                      {{"Directional", LightType::Directional}, {"Point", LightType::Point}, {"Spot", LightType::Spot}});
    r.Enum<LightShadows>("LightShadows",
                         {{"None", LightShadows::None}, {"Hard", LightShadows::Hard}, {"Soft", LightShadows::Soft}});
    r.Enum<ShadowCastingMode>("ShadowCastingMode", {{"Off", ShadowCastingMode::Off},
                                                    {"On", ShadowCastingMode::On},
                                                    {"TwoSided", ShadowCastingMode::TwoSided},
                                                    {"ShadowsOnly", ShadowCastingMode::ShadowsOnly}});
    r.Enum<FogMode>("FogMode", {{"Linear", FogMode::Linear},
                                {"Exponential", FogMode::Exponential},
                                {"ExponentialSquared", FogMode::ExponentialSquared}});
    r.Enum<ParticleSystemSimulationSpace>(
        "ParticleSystemSimulationSpace",
        {{"Local", ParticleSystemSimulationSpace::Local}, {"World", ParticleSystemSimulationSpace::World}});
    r.Enum<ParticleSystemShape>("ParticleSystemShape", {{"Point", ParticleSystemShape::Point},
                                                        {"Sphere", ParticleSystemShape::Sphere},
                                                        {"Cone", ParticleSystemShape::Cone}});
    r.Enum<ParticleSystemStopAction>("ParticleSystemStopAction", {{"None", ParticleSystemStopAction::None},
                                                                  {"Disable", ParticleSystemStopAction::Disable},
                                                                  {"Destroy", ParticleSystemStopAction::Destroy}});
    r.Enum<PrimitiveType>("PrimitiveType", {{"Sphere", PrimitiveType::Sphere},
                                            {"Capsule", PrimitiveType::Capsule},
                                            {"Cylinder", PrimitiveType::Cylinder},
                                            {"Cube", PrimitiveType::Cube},
                                            {"Plane", PrimitiveType::Plane},
                                            {"Quad", PrimitiveType::Quad}});
}

void RegisterCameraAndLight(Registry& r) {
    // Camera values go in as accessor pairs because some setters correct or refuse their input:
    // set_fieldOfView stores 200 as 179, set_rect clips to the unit square, and set_targetTexture
    // keeps the old target when the texture has no shared owner.
    r.Component<Camera>("Camera")
        .Property("fieldOfView", &Camera::fieldOfView, &Camera::set_fieldOfView)
        .Property("nearClipPlane", &Camera::nearClipPlane, &Camera::set_nearClipPlane)
        .Property("farClipPlane", &Camera::farClipPlane, &Camera::set_farClipPlane)
        .Property("depth", &Camera::depth, &Camera::set_depth)
        .Property("cullingMask", &Camera::cullingMask, &Camera::set_cullingMask)
        .Property("clearFlags", &Camera::clearFlags, &Camera::set_clearFlags)
        .Property("backgroundColor", &Camera::backgroundColor, &Camera::set_backgroundColor)
        .Property("orthographic", &Camera::orthographic, &Camera::set_orthographic)
        .Property("orthographicSize", &Camera::orthographicSize, &Camera::set_orthographicSize)
        .Property("rect", &Camera::rect, &Camera::set_rect)
        .Property("targetTexture", &Camera::targetTexture, &Camera::set_targetTexture);
    // The light's kind is registered as "lightType" although its accessors are type and set_type,
    // so data has to use the registered name and not the C++ one.
    r.Component<Light>("Light")
        .Property("lightType", &Light::type, &Light::set_type)
        .Property("color", &Light::color, &Light::set_color)
        .Property("intensity", &Light::intensity, &Light::set_intensity)
        .Property("range", &Light::range, &Light::set_range)
        .Property("spotAngle", &Light::spotAngle, &Light::set_spotAngle)
        .Property("shadows", &Light::shadows, &Light::set_shadows)
        .Property("cullingMask", &Light::cullingMask, &Light::set_cullingMask);
}

void RegisterRenderers(Registry& r) {
    r.Component<MeshFilter>("MeshFilter").Property("mesh", &MeshFilter::sharedMesh, &MeshFilter::set_sharedMesh);
    // Described ahead of MeshRenderer and LineRenderer, which name it as their base and so list
    // only what they add. The materials entry stands for the whole slot list: writing two
    // materials leaves exactly two slots, however many there were before.
    r.Component<Renderer>("Renderer")
        .Property("materials", &Renderer::sharedMaterials, &Renderer::set_sharedMaterials)
        .Property("shadowCastingMode", &Renderer::shadowCastingMode, &Renderer::set_shadowCastingMode)
        .Property("receiveShadows", &Renderer::receiveShadows, &Renderer::set_receiveShadows);
    // Has no entries of its own; it is described so that its name and its link to Renderer are
    // known.
    r.Component<MeshRenderer>("MeshRenderer").Base<Renderer>();
    // The points are written as one list through SetPositions, not one by one, so changing a
    // single point through this entry means writing the list again.
    r.Component<LineRenderer>("LineRenderer")
        .Base<Renderer>()
        .Property("positions", &LineRenderer::positions, &LineRenderer::SetPositions)
        .Property("useWorldSpace", &LineRenderer::useWorldSpace, &LineRenderer::set_useWorldSpace)
        .Property("loop", &LineRenderer::loop, &LineRenderer::set_loop)
        .Property("startWidth", &LineRenderer::startWidth, &LineRenderer::set_startWidth)
        .Property("endWidth", &LineRenderer::endWidth, &LineRenderer::set_endWidth)
        .Property("widthMultiplier", &LineRenderer::widthMultiplier, &LineRenderer::set_widthMultiplier)
        .Property("startColor", &LineRenderer::startColor, &LineRenderer::set_startColor)
        .Property("endColor", &LineRenderer::endColor, &LineRenderer::set_endColor);
    // Outline and OutlineFx add nothing of their own and name this type as their base, so the
    // colour and width entries are written once, here.
    r.Component<OutlineHighlight>("OutlineHighlight")
        .Property("color", &OutlineHighlight::color, &OutlineHighlight::set_color)
        .Property("width", &OutlineHighlight::width, &OutlineHighlight::set_width);
    r.Component<Outline>("Outline").Base<OutlineHighlight>();
    r.Component<OutlineFx>("OutlineFx").Base<OutlineHighlight>();
}

void RegisterParticles(Registry& r) {
    using PS = ParticleSystem;
    // Records are plain nested values with members of their own, not components. They are
    // described before the component that encloses them, so their names exist by the time its
    // fields are added.
    r.Record<PS::Range>("ParticleSystem.Range").Field("min", &PS::Range::min).Field("max", &PS::Range::max);
    r.Record<PS::Burst>("ParticleSystem.Burst").Field("time", &PS::Burst::time).Field("count", &PS::Burst::count);
    // These are data members, registered by member pointer with no setter in between. Unlike the
    // camera's field of view, a value isn't clamped as it is stored, and ParticleSystem gets no
    // call at the moment one changes.
    r.Component<PS>("ParticleSystem")
        .Field("duration", &PS::duration)
        .Field("loop", &PS::loop)
        .Field("startDelay", &PS::startDelay)
        .Field("startLifetime", &PS::startLifetime)
        .Field("startSpeed", &PS::startSpeed)
        .Field("startSize", &PS::startSize)
        .Field("startColor", &PS::startColor)
        .Field("gravityModifier", &PS::gravityModifier)
        .Field("simulationSpace", &PS::simulationSpace)
        .Field("useUnscaledTime", &PS::useUnscaledTime)
        .Field("playOnAwake", &PS::playOnAwake)
        .Field("maxParticles", &PS::maxParticles)
        .Field("emissionRate", &PS::emissionRate)
        .Field("bursts", &PS::bursts)
        .Field("shape", &PS::shape)
        .Field("shapeRadius", &PS::shapeRadius)
        .Field("shapeAngle", &PS::shapeAngle)
        .Field("colorOverLifetime", &PS::colorOverLifetime)
        .Field("endColor", &PS::endColor)
        .Field("sizeOverLifetime", &PS::sizeOverLifetime)
        .Field("endSizeMultiplier", &PS::endSizeMultiplier)
        .Field("autoRandomSeed", &PS::autoRandomSeed)
        .Field("randomSeed", &PS::randomSeed)
        .Field("stopAction", &PS::stopAction)
        .Field("material", &PS::material);
}

void RegisterEnvironment(Registry& r) {
    using E = RenderEnvironment;
    // Writing these fields alters just the component; RenderEnvironment::Apply is what copies them
    // into the world's RenderSettings. A new environment value therefore needs an entry here and a
    // line in Apply, or it is loaded without taking effect.
    r.Component<E>("RenderEnvironment")
        .Field("ambientLight", &E::ambientLight)
        .Field("ambientIntensity", &E::ambientIntensity)
        .Field("fog", &E::fog)
        .Field("fogMode", &E::fogMode)
        .Field("fogColor", &E::fogColor)
        .Field("fogDensity", &E::fogDensity)
        .Field("fogStartDistance", &E::fogStartDistance)
        .Field("fogEndDistance", &E::fogEndDistance)
        .Field("skybox", &E::skybox)
        .Field("sun", &E::sun);
}

}  // namespace

void RegisterRenderTypes(Registry& registry) {
    // Loaders first: validation of the asset fields below asks for them.
    detail::InstallRenderAssetLoaders();
    // Enums go in ahead of the components whose members have those types, such as clearFlags,
    // shadows and fogMode, so that the value names are in place when those members are described.
    RegisterEnums(registry);
    RegisterCameraAndLight(registry);
    RegisterRenderers(registry);
    RegisterParticles(registry);
    RegisterEnvironment(registry);
    // These two types supply their own Reflect, so their entries are changed in their own sources
    // and not in the group functions above.
    GeneratedMesh::Reflect(registry);
    ImageEffect::Reflect(registry);
}

}  // namespace engine
