#pragma once
// Sits on every dead body that replaces a killed enemy. With the sniper rifle the body falls
// freely for 0.25 s, becomes heavy, and is frozen 3.5 s later (game time). It follows the game's
// pause and the kill cam's final shot by freezing and releasing its bones together with the
// physics step, and returns the enemy's blood effect to the pool when it is destroyed.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class ParticleSystem;
class Registry;
class Rigidbody;
}  // namespace engine

namespace Controls {

class DeadReplace : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    static constexpr float kHeavyDelay = 0.25f;
    static constexpr float kHeavyMass = 10000.0f;
    static constexpr float kFreezeDelay = 3.5f;
    static constexpr float kPhysicsStep = 0.02f;

    // The body's "enemyFX" particle systems, collected when it is destroyed.
    std::vector<engine::Ref<engine::ParticleSystem>> childFx;
    // The body's rigid bodies.
    std::vector<engine::Ref<engine::Rigidbody>> childRigid;

    // Freezes (false) or releases (true) the body's bones; the physics step becomes the current
    // time scale x 0.02 s.
    void TimeScalePhysics(bool timeScale);

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine HeavyBody();
    void CollectBodies();
};

}  // namespace Controls
