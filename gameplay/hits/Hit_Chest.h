#pragma once
// The health crate the player's helicopter drops. It falls (passing through the surfaces the
// player's path is laid on) until it lands, with a smoke marker showing where it comes down. Its
// health falls by the equipped gun's damage per hit, not the bullet's; when it is used up the
// player gains 25 health, health icons fly to the top bar, the broken crate is left behind, and
// the crate goes. It heals once.

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/Template.h"
#include "gameplay/hits/AsBulletHiter.h"

namespace engine {
class Animator;
}
namespace Controller {
class PlayerController;
}

class Hit_Chest : public AsBulletHiter {
public:
    static void Reflect(engine::Registry& registry);

    static constexpr float kHeal = 25.0f;
    // Seconds between the fall's ground checks (game time), and metres they look down.
    static constexpr float kFallCheckSeconds = 0.01f;
    static constexpr float kFallCheckDistance = 20.0f;
    // Seconds the smoke marker and the broken crate stay.
    static constexpr float kLeftoverSeconds = 10.0f;

    engine::Ref<Controller::PlayerController> _player;
    float health = 0.0f;
    // The broken crate left where the crate opened.
    engine::TemplateRef ragdollHealth;
    // The smoke marker shown while the crate falls.
    engine::TemplateRef healthSmoke;
    engine::Ref<engine::Animator> _animator;
    bool isonGround = false;

    void OnHit(const engine::RaycastHit& hit, AsBullet& bullet) override;

    bool opened() const { return opened_; }

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Fall();

    bool opened_ = false;
};
