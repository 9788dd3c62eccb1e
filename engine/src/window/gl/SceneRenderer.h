#pragma once
// Private: draws what one camera sees of a render scene into the bound framebuffer.
//
// Order, and why: clear as the camera says; opaque meshes (front faces, depth written); the sky
// at the far plane behind them (so its pixels under meshes are never shaded); transparent meshes
// back to front without depth writes; particles and lines, blended; then outlines on top of
// everything, a stencil mark of the outlined meshes keeping their insides clear.

#include <string>
#include <vector>

#include "engine/render/RenderScene.h"
#include "window/gl/GpuCache.h"

namespace engine::detail {

class SceneRenderer {
public:
    explicit SceneRenderer(GpuCache& cache) : cache_(cache) {}
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    bool Init(std::string& error);
    void DrawCamera(const RenderScene& scene, const CameraView& view);

private:
    struct ColoredVertex {
        float x, y, z;
        float u, v;
        float r, g, b, a;
    };
    struct Frame;

    void Clear(const RenderScene& scene, const CameraView& view, Frame& frame);
    void DrawSky(const Material& sky, const Frame& frame);
    void DrawMesh(const MeshDraw& draw, const Frame& frame);
    void DrawParticles(const RenderScene& scene, const Frame& frame);
    void DrawLines(const RenderScene& scene, const Frame& frame);
    void DrawOutlines(const RenderScene& scene, const Frame& frame);
    void DrawColored(const std::vector<ColoredVertex>& vertices, GLuint texture, bool disc, const Frame& frame);

    GpuCache& cache_;
    Program mesh_;
    Program sky_;
    Program colored_;
    Program outline_;
    GLuint emptyVao_ = 0;
    GLuint dynamicVao_ = 0;
    GLuint dynamicVbo_ = 0;
    std::vector<ColoredVertex> scratch_;
};

}  // namespace engine::detail
