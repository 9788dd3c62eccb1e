/*
 * Releases a struck target from its animation so that physics can move it, then hides its marker
 * and runs the base reaction.
 */
#include "gameplay/hits/Hit_Line.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/enemies/BattleLinks.h"

using Behaviours::WeaponType;

void Hit_Line::Reflect(engine::Registry& registry) {
    registry.Component<Hit_Line>("Hit_Line").Base<AsBulletHiter>().Field("arrow", &Hit_Line::arrow);
}

void Hit_Line::OnHit(const engine::RaycastHit& hit, AsBullet& bullet) {
    if (hit.collider) {
        engine::GameObject& struck = hit.collider->gameObject();
        // A kinematic body ignores gravity and forces, so the target could not fall without this.
        if (auto* body = hit.collider->attachedRigidbody()) body->set_isKinematic(false);
        OutlineOff(struck);
        if (auto* animator = struck.GetComponent<engine::Animator>()) {
            // The zone's own animator stops just when the struck object has one as well; the two
            // may sit on different objects.
            if (auto* own = GetComponent<engine::Animator>()) own->set_enabled(false);
            animator->set_enabled(false);
        }
    }
    if (arrow) arrow->SetActive(false);
    const WeaponType mode = BattleLinks::WeaponMode();
    if (mode == WeaponType::SniperRifle || mode == WeaponType::GrenadeLauncher) AddAudio(hit.point, 0);
    AsBulletHiter::OnHit(hit, bullet);
}
