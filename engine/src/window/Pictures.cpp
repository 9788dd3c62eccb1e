/*
 * Decodes a picture file through SDL_image into a tightly packed, bottom-up Color32 array, passing
 * through one temporary RGBA surface.
 */
#include "window/Pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine::detail {

bool LoadPicture(const std::string& path, int& width, int& height, std::vector<Color32>& pixels, std::string& error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        error = path + ": " + IMG_GetError();
        return false;
    }
    // RGBA32 means the bytes lie in the order R, G, B, A on any machine, which lets whole rows be
    // copied as 4 bytes a pixel.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = path + ": " + SDL_GetError();
        return false;
    }
    // The size and pixels are written only from here on, so a failed load leaves them untouched.
    width = rgba->w;
    height = rgba->h;
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color32{});
    SDL_LockSurface(rgba);
    const auto* bytes = static_cast<const unsigned char*>(rgba->pixels);
    // Files store the top row first; pixels here start at the bottom.
    for (int y = 0; y < height; ++y)
        std::memcpy(&pixels[static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width)],
                    bytes + static_cast<std::ptrdiff_t>(y) * rgba->pitch, static_cast<std::size_t>(width) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

}  // namespace engine::detail
