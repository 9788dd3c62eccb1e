#pragma once
// Layer and tag names, and the layer pairs that never collide, from content/settings/layers.json:
//   {"layers": {"0": "Default", "5": "UI", ...}, "tags": ["Player", "Enemy", ...],
//    "collisionMatrix": {"ignore": [["Projectile", "Effect"], ["Effect", "Effect"], ...]}}
// Read on first use (and again after Content::SetRoot). Without the file only the built-in names
// exist: layers 0 Default, 1 TransparentFX, 2 Ignore Raycast, 4 Water, 5 UI; tags "Untagged",
// "Respawn", "Finish", "EditorOnly", "MainCamera", "Player", "GameController"; every layer
// collides with every layer. A broken file is logged with its JSON path and none of it is used.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Layers {
public:
    // The layer index of NAME, -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // The name of LAYER (0..31), "" when it has none.
    static std::string LayerToName(int layer);
    // A bit mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    static bool IsTag(std::string_view tag);
    static const std::vector<std::string>& Tags();
    // The layer pairs of "collisionMatrix"/"ignore" (layer numbers, each pair once as written).
    // A world's physics starts from them; Physics::IgnoreLayerCollision changes them at run time.
    static const std::vector<std::pair<int, int>>& IgnoredCollisionPairs();
};

}  // namespace engine
