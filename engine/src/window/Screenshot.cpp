/*
 * Reads single pixels of a captured image and moves whole images to and from PNG files. Pixels are
 * held bottom row first, so SavePng flips them on the way out, while LoadPng gets them already
 * flipped from detail::LoadPicture. Failures to save or load are logged and returned as false.
 */
#include "engine/window/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"
#include "window/Pictures.h"

namespace engine {

// Coordinates outside the image take the nearest edge pixel: with width 100, x = 120 reads column
// 99. An empty image gives a default Color32.
Color32 Screenshot::At(int x, int y) const {
    if (pixels.empty() || width <= 0 || height <= 0) return Color32{};
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
}

bool Screenshot::SavePng(const std::string& path) const {
    if (pixels.empty() || static_cast<std::size_t>(width) * static_cast<std::size_t>(height) != pixels.size()) {
        log::Error("[Screenshot]: nothing to write to " + path);
        return false;
    }
    // PNG rows run from the top: flip while copying.
    std::vector<Color32> rows(pixels.size());
    for (int y = 0; y < height; ++y)
        std::memcpy(&rows[static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width)],
                    &pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)],
                    static_cast<std::size_t>(width) * sizeof(Color32));
    // The surface borrows the memory of rows instead of copying it, so rows must live until the
    // surface is freed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), width, height, 32, width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        log::Error("[Screenshot]: " + path + ": " + SDL_GetError());
        return false;
    }
    // Writing beside the target and renaming keeps a failed write from leaving a half-written file
    // at path.
    const std::string temporary = path + ".tmp";
    const bool written = IMG_SavePNG(surface, temporary.c_str()) == 0;
    SDL_FreeSurface(surface);
    std::error_code ec;
    if (written) std::filesystem::rename(temporary, path, ec);
    if (!written || ec) {
        log::Error("[Screenshot]: could not write " + path + ": " + (written ? ec.message() : IMG_GetError()));
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

bool Screenshot::LoadPng(const std::string& path, Screenshot& out) {
    std::string error;
    // Loads into a local first, so out keeps its old picture on failure.
    Screenshot loaded;
    if (!detail::LoadPicture(path, loaded.width, loaded.height, loaded.pixels, error)) {
        log::Error("[Screenshot]: " + error);
        return false;
    }
    out = std::move(loaded);
    return true;
}

}  // namespace engine
