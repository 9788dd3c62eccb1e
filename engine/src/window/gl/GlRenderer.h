#pragma once
// Private: the window's renderer. One frame: every camera of the render scene in order of depth
// into its render texture or the screen picture (each followed by its image effects), then the
// canvases over the screen picture. The screen picture is an offscreen target the size of the
// window's drawable area, shown by Present and read back by Read, so a screenshot never depends
// on what covers the window.

#include <memory>
#include <set>
#include <string>

#include "engine/window/Screenshot.h"
#include "window/gl/GlyphAtlas.h"
#include "window/gl/GpuCache.h"
#include "window/gl/ImageEffectPass.h"
#include "window/gl/SceneRenderer.h"
#include "window/gl/UiRenderer.h"
#include "window/text/Fonts.h"

namespace engine {
class World;
}

namespace engine::detail {

class GlRenderer {
public:
    // Needs the window's OpenGL context current, now and at destruction.
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Builds the shaders; false with ERROR when the driver refuses one.
    bool Init(std::string& error);

    // Draws WORLD as it stands into the screen picture of WIDTH x HEIGHT pixels.
    void DrawWorld(World& world, int width, int height);
    // Copies the screen picture to the window's framebuffer (the caller swaps).
    void Present(int width, int height);
    // The screen picture of the last DrawWorld; empty before the first.
    Screenshot Read() const;

    FontLibrary& fonts() { return fonts_; }

private:
    void CheckErrors();

    FontLibrary fonts_;
    GpuCache cache_;
    GlyphAtlas atlas_;
    SceneRenderer scene_;
    ImageEffectPass effects_;
    UiRenderer ui_;
    GpuTarget screen_;
    bool drawn_ = false;
    int frames_ = 0;
    std::set<unsigned> reportedErrors_;
};

}  // namespace engine::detail
