// Advancing animators and clip players once a frame.

#include "anim/AnimationSystem.h"

#include <algorithm>
#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"

namespace engine {

AnimationSystem& AnimationSystem::For(World& world) {
    if (AnimationSystem* s = world.GetService<AnimationSystem>()) return *s;
    AnimationSystem& s = world.OwnService(std::make_unique<AnimationSystem>());
    world.AddSystem(&s);
    return s;
}

void AnimationSystem::Add(Animator& animator) { entries_.push_back({Ref<Component>(&animator), &animator, nullptr}); }

void AnimationSystem::Add(Animation& animation) {
    entries_.push_back({Ref<Component>(&animation), nullptr, &animation});
}

void AnimationSystem::OnAfterUpdate(World&) {
    // Events may enable new animators (appended, advanced from the next frame on) or destroy
    // some (their handles read empty): walk by index over the entries that existed at the start.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry e = entries_[i];
        Component* c = e.alive.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (e.animator) e.animator->Tick();
        else e.animation->Tick();
    }
    std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
}

}  // namespace engine
