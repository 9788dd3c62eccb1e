#include "window/gl/GlRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Texture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine::detail {

namespace {

// Dead GPU entries are swept this often (frames): often enough to bound the memory of objects
// that come and go, rarely enough to cost nothing.
constexpr int kSweepInterval = 300;

}  // namespace

GlRenderer::GlRenderer() : atlas_(fonts_), scene_(cache_), effects_(cache_), ui_(cache_, fonts_, atlas_) {}

GlRenderer::~GlRenderer() { FreeTarget(screen_); }

bool GlRenderer::Init(std::string& error) {
    if (!scene_.Init(error) || !effects_.Init(error) || !ui_.Init(error)) return false;
    CheckErrors();
    return true;
}

void GlRenderer::DrawWorld(World& world, int width, int height) {
    if (width < 1 || height < 1) return;
    if (!MakeTarget(screen_, width, height)) {
        log::Error("[Window]: the screen picture cannot be made");
        return;
    }
    atlas_.Trim();
    const RenderScene scene = CollectRenderScene(world);
    // The event system lays the canvases out after LateUpdate; without one, lay them out here so
    // the picture follows the screen all the same.
    if (!ui::EventSystem::Of(world)) ui::UpdateLayout(world);
    const std::vector<ui::DrawItem> items = ui::GraphicsInDrawOrder(world);

    glBindFramebuffer(GL_FRAMEBUFFER, screen_.fbo);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    // A camera's own effects follow its view; the screen effects run once over the screen
    // picture after every camera that draws to it, so a camera drawn over another (depth-only
    // clear) never gets them twice. The last of those cameras lends its view (and the depth it
    // left) to the thermal heat.
    const CameraView* lastOnScreen = nullptr;
    for (const CameraView& view : scene.cameras) {
        if (view.target) {
            GpuTarget* target = cache_.TargetFor(*view.target);
            if (!target) continue;
            glBindFramebuffer(GL_FRAMEBUFFER, target->fbo);
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, screen_.fbo);
        }
        scene_.DrawCamera(scene, view);
        if (view.camera) effects_.Apply(scene, view, ImageEffect::EffectsFor(*view.camera), world.time().frameCount);
        if (view.target) view.target->MarkRendered(world.time().frameCount);
        else lastOnScreen = &view;
    }
    if (lastOnScreen) {
        glBindFramebuffer(GL_FRAMEBUFFER, screen_.fbo);
        effects_.Apply(scene, *lastOnScreen, ImageEffect::ScreenEffects(world), world.time().frameCount);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, screen_.fbo);
    ui_.Draw(items, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    drawn_ = true;
    if (++frames_ % kSweepInterval == 0) cache_.Sweep();
    CheckErrors();
}

void GlRenderer::Present(int width, int height) {
    if (!drawn_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screen_.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, screen_.width, screen_.height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Screenshot GlRenderer::Read() const {
    Screenshot shot;
    if (!drawn_) return shot;
    shot.width = screen_.width;
    shot.height = screen_.height;
    shot.pixels.resize(static_cast<std::size_t>(shot.width) * static_cast<std::size_t>(shot.height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screen_.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // OpenGL reads rows from the bottom, as Screenshot keeps them.
    glReadPixels(0, 0, shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // The window shows no alpha: a screenshot is opaque, as the screen is.
    for (Color32& p : shot.pixels) p.a = 255;
    return shot;
}

void GlRenderer::CheckErrors() {
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError())
        if (reportedErrors_.insert(e).second) log::Error("[Window]: OpenGL error " + std::to_string(e));
}

}  // namespace engine::detail
