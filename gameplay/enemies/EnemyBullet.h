#pragma once
// The enemy rocket, pooled. It flies as a plain body; when it strikes the helicopter it takes the
// rocket enemy's damage off the player's health, flashes the health effect, shakes the helicopter
// and goes back to the pool 1.5 s later. A rocket striking anything else flies on.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/Template.h"

namespace engine {
class Collision;
class GameObject;
class Registry;
class Rigidbody;
}  // namespace engine

namespace Managers {
class AudioManager;
}

class EnemyBullet : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    static constexpr float kReturnSeconds = 1.5f;

    // Not read.
    float Raysize = 3.0f;
    engine::Ref<engine::Rigidbody> rigidBody;
    // Position on the first frame.
    engine::Vector3 positionTmp{};
    // Effects on the ground and on the player.
    engine::TemplateRef GroundHitFX;
    engine::TemplateRef BodyHitFX;
    // The player object.
    engine::Ref<engine::GameObject> mainPlayer;
    float rocketEnemyDamage = 0.0f;

    // After TIME seconds of game time returns GO to the pool.
    engine::Routine Dispose(engine::Ref<engine::GameObject> go, float time);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    engine::Ref<Managers::AudioManager> audio_;
};
