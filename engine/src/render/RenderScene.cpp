/*
 * Takes a snapshot of everything a world has to draw: CollectRenderScene walks the components
 * once, turns each enabled one of a known kind into a view or draw record, then sorts the cameras,
 * resolves outlines to mesh indices and picks the main light. Transforms, colours and points are
 * copied, but the records also hold plain pointers to components, meshes and materials, so the
 * scene must not outlive those.
 */
#include "engine/render/RenderScene.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

namespace {

// Keeps the order and any null entries, so a position in the result matches the renderer's own
// list.
std::vector<const Material*> ConstMaterials(const Renderer& renderer) {
    std::vector<const Material*> out;
    for (Material* m : renderer.sharedMaterials()) out.push_back(m);
    return out;
}

CameraView ViewOf(const Camera& camera) {
    CameraView v;
    v.camera = &camera;
    v.view = camera.worldToCameraMatrix();
    v.projection = camera.projectionMatrix();
    v.position = camera.transform().position();
    v.forward = camera.transform().forward();
    v.pixelRect = camera.pixelRect();
    v.targetWidth = camera.targetWidth();
    v.targetHeight = camera.targetHeight();
    v.target = camera.targetTexture();
    v.clearFlags = camera.clearFlags();
    v.background = camera.backgroundColor();
    v.cullingMask = camera.cullingMask();
    v.depth = camera.depth();
    return v;
}

LightView ViewOf(const Light& light) {
    LightView v;
    v.light = &light;
    v.type = light.type();
    v.color = light.color();
    v.intensity = light.intensity();
    v.range = light.range();
    v.spotAngle = light.spotAngle();
    v.position = light.transform().position();
    v.direction = light.transform().forward();
    v.shadows = light.shadows();
    v.cullingMask = light.cullingMask();
    return v;
}

void AddMesh(RenderScene& scene, const MeshRenderer& renderer) {
    const Mesh* mesh = renderer.drawnMesh();
    if (!mesh) return;
    MeshDraw d;
    d.renderer = &renderer;
    d.mesh = mesh;
    d.localToWorld = renderer.transform().localToWorldMatrix();
    d.materials = ConstMaterials(renderer);
    // Uses the matrix stored in the record, so the box and the drawn mesh agree.
    d.bounds = TransformBounds(mesh->bounds(), d.localToWorld);
    d.layer = renderer.gameObject().layer();
    d.shadowCastingMode = renderer.shadowCastingMode();
    d.receiveShadows = renderer.receiveShadows();
    scene.meshes.push_back(std::move(d));
}

void AddParticles(RenderScene& scene, const ParticleSystem& system) {
    if (system.particleCount() == 0) return;
    ParticleDraw d;
    d.system = &system;
    d.material = system.material;
    d.layer = system.gameObject().layer();
    d.particles.reserve(system.particles().size());
    // Converted to world space here, so users of the record need not know the system's simulation
    // space.
    for (const ParticleSystem::Particle& p : system.particles())
        d.particles.push_back({system.WorldPosition(p), p.size, p.color});
    scene.particles.push_back(std::move(d));
}

void AddLine(RenderScene& scene, const LineRenderer& line) {
    // A single point has no segment to draw.
    if (line.positionCount() < 2) return;
    LineDraw d;
    d.line = &line;
    d.materials = ConstMaterials(line);
    d.layer = line.gameObject().layer();
    d.points = line.WorldPositions();
    d.loop = line.loop();
    d.startWidth = line.WidthAt(0.0f);
    d.endWidth = line.WidthAt(1.0f);
    d.startColor = line.startColor();
    d.endColor = line.endColor();
    scene.lines.push_back(std::move(d));
}

// The sun when it is among the drawn lights, else the brightest directional light.
int MainLight(const RenderScene& scene, const RenderSettings& settings) {
    const Light* sun = settings.sun.get();
    int best = -1;
    for (std::size_t i = 0; i < scene.lights.size(); ++i) {
        const LightView& l = scene.lights[i];
        // The chosen sun wins at once, whatever its type or intensity; the checks below apply to
        // the other lights.
        if (sun && l.light == sun) return static_cast<int>(i);
        if (l.type != LightType::Directional) continue;
        // The strict comparison keeps the earlier light on a tie: directional intensities 1, 2, 2
        // give index 1. Without a sun or a directional light the result stays -1.
        if (best < 0 || l.intensity > scene.lights[static_cast<std::size_t>(best)].intensity) best = static_cast<int>(i);
    }
    return best;
}

}  // namespace

RenderScene CollectRenderScene(World& world) {
    RenderScene scene;
    std::vector<const OutlineHighlight*> outlines;
    // One pass over the world's components (creation order); only enabled ones on active
    // objects are drawn.
    for (Component* c : world.FindObjectsOfType<Component>()) {
        if (!c->enabled()) continue;
        // The first matching type wins, and components of other kinds are passed over. Outlines
        // are just gathered here, because the meshes they refer to may come later in the walk.
        if (const auto* camera = dynamic_cast<const Camera*>(c)) scene.cameras.push_back(ViewOf(*camera));
        else if (const auto* mesh = dynamic_cast<const MeshRenderer*>(c)) AddMesh(scene, *mesh);
        else if (const auto* light = dynamic_cast<const Light*>(c)) scene.lights.push_back(ViewOf(*light));
        else if (const auto* system = dynamic_cast<const ParticleSystem*>(c)) AddParticles(scene, *system);
        else if (const auto* line = dynamic_cast<const LineRenderer*>(c)) AddLine(scene, *line);
        else if (const auto* outline = dynamic_cast<const OutlineHighlight*>(c)) outlines.push_back(outline);
    }
    // Lower depth comes first, and the stable sort leaves cameras of equal depth in creation
    // order.
    std::stable_sort(scene.cameras.begin(), scene.cameras.end(),
                     [](const CameraView& a, const CameraView& b) { return a.depth < b.depth; });

    // Maps each renderer to its place in scene.meshes; reordering or removing meshes after this
    // point would break the indices stored in the outlines.
    std::unordered_map<const MeshRenderer*, int> meshIndex;
    for (std::size_t i = 0; i < scene.meshes.size(); ++i) meshIndex[scene.meshes[i].renderer] = static_cast<int>(i);
    for (const OutlineHighlight* outline : outlines) {
        OutlineDraw d;
        d.outline = outline;
        d.color = outline->color();
        d.width = outline->width();
        // Renderers that produced no mesh record, such as disabled ones or those without a mesh,
        // are missing from the map and are skipped.
        for (const MeshRenderer* r : outline->GetComponentsInChildren<MeshRenderer>())
            if (auto it = meshIndex.find(r); it != meshIndex.end()) d.meshes.push_back(it->second);
        scene.outlines.push_back(std::move(d));
    }

    const RenderSettings& settings = RenderSettings::Of(world);
    RenderEnvironmentView& env = scene.environment;
    // The cast limits the assignment to the Atmosphere part of the environment; the skybox and
    // main light are filled in separately.
    static_cast<Atmosphere&>(env) = settings;
    env.skybox = settings.skybox();
    // An index into scene.lights, so it can be chosen only after the walk has collected them.
    env.mainLight = MainLight(scene, settings);
    return scene;
}

}  // namespace engine
