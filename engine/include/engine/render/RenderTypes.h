#pragma once
// Registration of the render module's types with the engine registry, so templates and scenes
// can carry them. Call once at start-up, before content is loaded; calling it again changes
// nothing. It also installs the named-asset loaders for materials, meshes and textures (so
// fields of those pointer types load from names) and declares content/materials a data folder.
//
// Registered names:
//   components  Camera, Light, Renderer (base, not creatable), MeshFilter, MeshRenderer,
//               LineRenderer, ParticleSystem, OutlineHighlight (base, not creatable), Outline,
//               OutlineFx, RenderEnvironment, GeneratedMesh (GeneratedMesh.h)
//               (a light's type is the field "lightType": "type" names the component)
//   records     ParticleSystem.Range (min, max), ParticleSystem.Burst (time, count)
//   enums       CameraClearFlags, LightType, LightShadows, ShadowCastingMode, FogMode,
//               ParticleSystemSimulationSpace, ParticleSystemShape, ParticleSystemStopAction,
//               PrimitiveType, GeneratedShape
//   assets      Material (content/materials/<name>.json), Mesh (a primitive's name), Texture,
//               Texture2D and RenderTexture (by name, Texture.h)

namespace engine {

class Registry;

void RegisterRenderTypes(Registry& registry);

}  // namespace engine
