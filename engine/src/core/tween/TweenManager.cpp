#include "core/tween/TweenManager.h"

#include <algorithm>

namespace engine::detail {

TweenManager& TweenManager::Of(World& world) {
    if (TweenManager* m = world.GetService<TweenManager>()) return *m;
    TweenManager& m = world.OwnService(std::make_unique<TweenManager>());
    world.AddSystem(&m);
    return m;
}

TweenManager* TweenManager::Current(bool create) {
    World* world = World::CurrentOrNull();
    if (!world) return nullptr;
    return create ? &Of(*world) : world->GetService<TweenManager>();
}

TweenManager::~TweenManager() {
    for (const auto& t : tweens_) t->KillSilently();
}

void TweenManager::OnAfterUpdate(World& world) {
    // A tween phase inside a tween callback (a callback stepping the world) would update the same
    // tweens twice; the outer phase finishes the work.
    if (updating_) return;
    updating_ = true;
    const float scaled = world.time().deltaTime;
    const float unscaled = world.time().unscaledDeltaTime;
    // By index: callbacks may append tweens, which reallocates the vector. The cores themselves
    // stay where they are (shared pointers), and nothing is erased until the loop is done.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        TweenCore* t = tweens_[i].get();
        if (!t->active()) continue;
        // Before anything could touch the object: its tweens go without a word.
        if (t->TargetDestroyed()) {
            t->KillSilently();
            continue;
        }
        const float step = !t->seen ? 0.0f : (t->realTime ? unscaled : scaled);
        t->Tick(step);
    }
    std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& t) { return !t->active(); });
    updating_ = false;
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                          [](const std::shared_ptr<TweenCore>& t) { return t->active(); }));
}

}  // namespace engine::detail
