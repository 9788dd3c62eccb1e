#pragma once
// Private: reading picture files into RGBA pixels, shared by sprites, named textures and
// screenshots.

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine::detail {

// Reads the picture at PATH (any format SDL_image reads) as RGBA, rows from the bottom left.
// False with ERROR ("<path>: reason") when it cannot.
bool LoadPicture(const std::string& path, int& width, int& height, std::vector<Color32>& pixels, std::string& error);

}  // namespace engine::detail
