#pragma once
// A picture read back from the window (or loaded from a PNG file): 8-bit RGBA pixels with the
// origin at the bottom left, the same convention as screen coordinates and Texture2D, so a point
// a camera or a RectTransform reports in screen pixels is the pixel to look at.

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Screenshot {
    int width = 0;
    int height = 0;
    // Row by row from the bottom left: pixel (x, y) is pixels[y * width + x].
    std::vector<Color32> pixels;

    bool empty() const { return pixels.empty(); }
    // The pixel at (X, Y), origin bottom left, clamped to the edges; clear when empty.
    Color32 At(int x, int y) const;

    // Writes a PNG (top row first, as the format has it) through a temporary file and a rename,
    // so a reader never sees half a picture. False, with an error line naming PATH, on failure.
    bool SavePng(const std::string& path) const;
    // Reads any picture SDL_image understands into OUT (converted to RGBA). False, with an error
    // line naming PATH, when it cannot; OUT is then untouched.
    static bool LoadPng(const std::string& path, Screenshot& out);
};

}  // namespace engine
