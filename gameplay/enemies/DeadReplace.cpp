/*
 * Settles the ragdoll of a killed enemy in two timed steps after a sniper kill, and freezes or
 * releases its rigid bodies on each TimeScalePhysics call. Both paths gather the bodies afresh
 * into the shared childRigid list, so a rebuild during one of the waits leaves the routine working
 * on the newest list.
 */
#include "gameplay/enemies/DeadReplace.h"

#include "core/util/ObjectPoolExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Registry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/enemies/BattleLinks.h"

namespace Controls {

void DeadReplace::Reflect(engine::Registry& registry) {
    registry.Component<DeadReplace>("Controls.DeadReplace").Method("TimeScalePhysics", &DeadReplace::TimeScalePhysics);
}

void DeadReplace::CollectBodies() {
    childRigid.clear();
    for (auto* body : GetComponentsInChildren<engine::Rigidbody>(true)) childRigid.emplace_back(body);
}

void DeadReplace::Start() {
    if (BattleLinks::WeaponMode() == Behaviours::WeaponType::SniperRifle) StartCoroutine(HeavyBody());
}

// A sniper kill's body drops freely for a moment, then turns heavy so that later pushes barely
// move it, and is finally frozen in place.
engine::Routine DeadReplace::HeavyBody() {
    CollectBodies();
    co_await engine::WaitForSeconds{kHeavyDelay};
    for (auto& body : childRigid) {
        if (body) body->set_mass(kHeavyMass);
    }
    co_await engine::WaitForSeconds{kFreezeDelay};
    for (auto& body : childRigid) {
        if (body) body->set_isKinematic(true);
    }
}

void DeadReplace::TimeScalePhysics(bool timeScale) {
    // Scaling the step with time keeps the number of physics steps per real second steady: at a
    // time scale of 0.25 the step is 0.005 s, still 50 steps a second.
    engine::Time::set_fixedDeltaTime(engine::Time::timeScale() * kPhysicsStep);
    CollectBodies();
    for (auto& body : childRigid) {
        if (body) body->set_isKinematic(!timeScale);
    }
}

void DeadReplace::OnDestroy() {
    if (auto* action = BattleLinks::TimeScaleAction()) action->Remove(engine::Delegate<bool>(this, &DeadReplace::TimeScalePhysics));
    childFx.clear();
    for (auto* fx : GetComponentsInChildren<engine::ParticleSystem>(true)) {
        if (fx->gameObject().name() == "enemyFX") childFx.emplace_back(fx);
    }
    // Gathering ends before recycling starts, so an effect that leaves the hierarchy cannot
    // disturb the search.
    for (auto& fx : childFx) {
        if (fx) Utilities::ObjectPoolExtensions::Recycle(fx->gameObject());
    }
}

}  // namespace Controls
