#pragma once
// A chest that puts 25 diamonds into the piggy bank (shown by the victory popup, not the top bar); the
// icons fly from the chest to the top bar. It opens on the first hit and pays once: its collider
// goes off, so later bullets pass through it.

#include "engine/core/Object.h"
#include "gameplay/hits/AsBulletHiter.h"

namespace engine {
class Animator;
}

class Hit_PiggyChest : public AsBulletHiter {
public:
    static void Reflect(engine::Registry& registry);

    static constexpr int kPayment = 25;

    // The chest's animator, taken from the same object at creation.
    engine::Ref<engine::Animator> chestAnim;

    void OnHit(const engine::RaycastHit& hit, AsBullet& bullet) override;

    bool opened() const { return opened_; }

    void Awake() override;

private:
    bool opened_ = false;
};
