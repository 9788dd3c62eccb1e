#pragma once
// What a world looks like this frame, gathered in one pass for the window's renderer: every
// camera to draw (in drawing order) with its matrices and target, every drawn mesh with its world
// matrix and materials, the lights, the live particles in world space, the line strips, the
// outlines with the meshes they cover, and the world's render settings.
//
// The renderer draws, for each camera in order: clear as the camera says, then the meshes,
// particles and lines whose layer the camera draws (CameraView::Draws), lit by the lights whose
// mask holds that layer, then the outlines over their meshes. Everything is already filtered to
// what is drawn: enabled components on objects active in the hierarchy, mesh renderers with a
// mesh, particle systems with live particles, lines of two points or more. Nothing is culled
// against the view: MeshDraw::bounds is there for the renderer to do that.
//
// The pointers inside are valid until the world changes (the end of the frame at the latest):
// gather during the render phase and draw at once. Gathering costs every component of the world
// once, plus each drawn mesh's and particle's transform. Main thread only.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderSettings.h"

namespace engine {

class World;
class Mesh;
class MeshRenderer;
class ParticleSystem;
class LineRenderer;
class OutlineHighlight;
class Material;
class RenderTexture;

struct CameraView {
    const Camera* camera = nullptr;
    Matrix4x4 view;        // Camera::worldToCameraMatrix
    Matrix4x4 projection;  // Camera::projectionMatrix
    Vector3 position;
    Vector3 forward;
    Rect pixelRect;        // in target pixels, origin bottom left
    int targetWidth = 0;
    int targetHeight = 0;
    RenderTexture* target = nullptr;  // nullptr: the screen
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color background;
    int cullingMask = -1;
    float depth = 0.0f;

    bool Draws(int layer) const { return layer >= 0 && layer < 32 && (cullingMask & (1 << layer)) != 0; }
};

struct MeshDraw {
    const MeshRenderer* renderer = nullptr;
    const Mesh* mesh = nullptr;
    Matrix4x4 localToWorld;
    // One per slot; an empty slot (nullptr) is drawn with a plain white material.
    std::vector<const Material*> materials;
    Bounds bounds;
    int layer = 0;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
};

struct LightView {
    const Light* light = nullptr;
    LightType type = LightType::Directional;
    Color color;
    float intensity = 1.0f;
    float range = 0.0f;
    float spotAngle = 0.0f;
    Vector3 position;
    // The light's forward axis: where it shines.
    Vector3 direction;
    LightShadows shadows = LightShadows::None;
    int cullingMask = -1;

    bool Lights(int layer) const { return layer >= 0 && layer < 32 && (cullingMask & (1 << layer)) != 0; }
};

struct ParticleBillboard {
    Vector3 position;  // world space
    float size = 0.0f;
    Color color;
};

struct ParticleDraw {
    const ParticleSystem* system = nullptr;
    const Material* material = nullptr;
    int layer = 0;
    std::vector<ParticleBillboard> particles;
};

struct LineDraw {
    const LineRenderer* line = nullptr;
    std::vector<const Material*> materials;
    int layer = 0;
    std::vector<Vector3> points;  // world space
    bool loop = false;
    // Already multiplied by widthMultiplier.
    float startWidth = 0.0f;
    float endWidth = 0.0f;
    Color startColor;
    Color endColor;
};

struct OutlineDraw {
    const OutlineHighlight* outline = nullptr;
    Color color;
    float width = 0.0f;
    // Indices into RenderScene::meshes.
    std::vector<int> meshes;
};

struct RenderEnvironmentView : Atmosphere {
    const Material* skybox = nullptr;
    // Index into RenderScene::lights of the light the single-light renderer uses: the settings'
    // sun when it is drawn, else the brightest directional light (the first of equals); -1 when
    // there is no directional light.
    int mainLight = -1;
};

struct RenderScene {
    // Drawing order: depth ascending, creation order among equals.
    std::vector<CameraView> cameras;
    std::vector<MeshDraw> meshes;
    std::vector<LightView> lights;
    std::vector<ParticleDraw> particles;
    std::vector<LineDraw> lines;
    std::vector<OutlineDraw> outlines;
    RenderEnvironmentView environment;
};

RenderScene CollectRenderScene(World& world);

}  // namespace engine
