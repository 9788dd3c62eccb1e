#pragma once
// The screen's size in pixels: the window's drawable size when there is a window, else a settable
// size (default 1920 x 1080, the game's reference resolution), so headless runs and tests project
// to the same pixels every time. Cameras without a render target draw to the screen. Process-wide;
// main thread only.

#include "engine/core/Log.h"

namespace engine {

class Screen {
public:
    Screen() = delete;

    static int width() { return width_; }
    static int height() { return height_; }

    // Sizes below one pixel are refused with an error line and change nothing.
    static void SetResolution(int width, int height) {
        if (width < 1 || height < 1) {
            log::Error("[Screen]: refused a screen size below one pixel");
            return;
        }
        width_ = width;
        height_ = height;
    }

    static constexpr int kDefaultWidth = 1920;
    static constexpr int kDefaultHeight = 1080;

private:
    inline static int width_ = kDefaultWidth;
    inline static int height_ = kDefaultHeight;
};

}  // namespace engine
