#pragma once
// The per-world list of animators and clip players, advanced once a frame after Update and the
// routines (the world's OnAfterUpdate hook), in the order they were first enabled.

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

class Animator;
class Animation;

class AnimationSystem final : public WorldSystem {
public:
    // The world's system, made (and added to the world) on first use.
    static AnimationSystem& For(World& world);

    void Add(Animator& animator);
    void Add(Animation& animation);

    void OnAfterUpdate(World& world) override;

private:
    struct Entry {
        Ref<Component> alive;
        Animator* animator = nullptr;
        Animation* animation = nullptr;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
