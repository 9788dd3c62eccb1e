#pragma once
// Private: the image effects of one camera (ImageEffect.h), drawn into the bound framebuffer
// right after the camera's view and before the UI.
//
// Each effect copies the camera's pixel box into a scratch texture and draws one full-screen
// triangle over the box that reads the copy, so an effect sees the picture as the previous one
// left it. The thermal effect then paints the hot meshes over its cold picture against the
// depth the view left behind (depth test on, no depth writes, pulled slightly toward the
// camera), so a soldier behind a wall stays hidden.

#include <string>
#include <vector>

#include "engine/render/ImageEffect.h"
#include "engine/render/RenderScene.h"
#include "window/gl/GpuCache.h"

namespace engine::detail {

class ImageEffectPass {
public:
    explicit ImageEffectPass(GpuCache& cache) : cache_(cache) {}
    ~ImageEffectPass();
    ImageEffectPass(const ImageEffectPass&) = delete;
    ImageEffectPass& operator=(const ImageEffectPass&) = delete;

    bool Init(std::string& error);
    // EFFECTS over what VIEW drew; FRAME seeds the grain.
    void Apply(const RenderScene& scene, const CameraView& view, const std::vector<const ImageEffect*>& effects,
               int frame);

private:
    void CopyBox(int x, int y, int w, int h);
    void DrawScreen(const ImageEffect& effect, int x, int y, int w, int h, int frame);
    void DrawHot(const RenderScene& scene, const CameraView& view, const ImageEffect& effect);

    GpuCache& cache_;
    Program screen_;
    Program hot_;
    GLuint emptyVao_ = 0;
    GLuint scratch_ = 0;
    int scratchWidth_ = 0;
    int scratchHeight_ = 0;
};

}  // namespace engine::detail
