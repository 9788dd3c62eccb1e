#pragma once
// Sprites: the named pictures UI images draw (ui::Image::sprite).
//
// A name is a path below content/sprites/ without ".png" ("Icons/Coin" is
// content/sprites/Icons/Coin.png), or one of the shapes the engine generates:
//   "Shapes/Square"       plain white, for flat panels
//   "Shapes/Circle"       a white disc with a soft edge
//   "Shapes/Ring"         a white ring, a tenth of the size thick
//   "Shapes/RoundedRect"  a white rounded rectangle whose corners (a quarter of its size) are
//                         its border, so a Sliced image keeps them round at any size
// Sprites are data assets (engine/data/Assets.h): each is loaded once and kept for the process.
// Loading needs no display, so headless runs know sprite sizes too. A missing sprite is drawn by
// the window as a labelled placeholder (a magenta box with the name), logged once.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Sprite {
public:
    std::string name;
    int width = 0;
    int height = 0;
    // Row by row from the bottom left, like Texture2D.
    std::vector<Color32> pixels;
    // Pixels at the left, bottom, right and top edges that a Sliced image keeps unstretched.
    Vector4 border;

    // The sprite NAME, loaded on first use; nullptr without a log line when there is none (the
    // caller decides how to report it).
    static const Sprite* Find(std::string_view name);
    // A generated shape by its name above; nullptr for other names.
    static std::unique_ptr<Sprite> Generate(std::string_view name);
    // A sprite from a picture file (PNG and the other formats SDL_image reads); nullptr with
    // ERROR set when it does not load.
    static std::unique_ptr<Sprite> FromFile(const std::string& path, std::string name, std::string& error);
};

// Installs the sprite asset loader, declares content/sprites and content/textures data folders,
// and gives ui::Image its sprite sizes (preserveAspect, SetNativeSize). Once per process; later
// calls do nothing. The window calls it when it opens.
void RegisterSpriteAssets();

}  // namespace engine
