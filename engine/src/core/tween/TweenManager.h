#pragma once
// The tweens of one world: a service owned by the world and a system updated in the tween phase.

#include <memory>
#include <vector>

#include "core/tween/TweenCore.h"
#include "engine/core/World.h"

namespace engine::detail {

class TweenManager final : public WorldSystem {
public:
    // The manager of WORLD, made and hung on the world on first use.
    static TweenManager& Of(World& world);
    // The manager of the current world, or nullptr without a world or (unless CREATE) without
    // tweens ever made there.
    static TweenManager* Current(bool create);

    TweenManager() = default;
    // Dropped after the world's objects: no callback runs any more, every handle expires.
    ~TweenManager() override;

    void Add(std::shared_ptr<TweenCore> tween) { tweens_.push_back(std::move(tween)); }

    // The tween phase: every active tween in creation order, then tweens made meanwhile (with
    // their zero first step), then the killed ones are dropped.
    void OnAfterUpdate(World& world) override;

    // Calls FN on every tween active when the call starts (by shared pointer, so a core stays
    // valid while callbacks add tweens); returns how many FN was called for.
    template <class Pred, class F>
    int ForEachActive(Pred&& pred, F&& fn) {
        std::vector<std::shared_ptr<TweenCore>> hits;
        for (const auto& t : tweens_)
            if (t->active() && pred(*t)) hits.push_back(t);
        int n = 0;
        for (const auto& t : hits)
            if (t->active() && fn(*t)) ++n;
        return n;
    }
    template <class Pred>
    bool AnyActive(Pred&& pred) const {
        for (const auto& t : tweens_)
            if (t->active() && pred(*t)) return true;
        return false;
    }
    int ActiveCount() const;

private:
    std::vector<std::shared_ptr<TweenCore>> tweens_;
    bool updating_ = false;
};

// Puts CORE into the current world's tweens; an empty handle (and an error line) without a world.
TweenHandle AddTween(std::shared_ptr<TweenCore> core);

}  // namespace engine::detail
