/*
 * Turns a bullet strike into visible effects, and gives derived zones the helpers for sound,
 * damage, hit markers and loose armour. OnHit either shows the double-hit effect and stops, or
 * works through decal, blood, sparks and flow, each skipped when its template is empty. Decals and
 * double-hit effects are created and destroyed after DecayDuration, while sparks and flow come
 * from the pool and go back through DestroyFX. The base OnHit deals no damage itself: a derived
 * zone calls PassDamage, which hands the result to the damage manager.
 */
#include "gameplay/hits/AsBulletHiter.h"

#include "core/media/AudioManager.h"
#include "core/util/ObjectPoolExtensions.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Registry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Outline.h"
#include "gameplay/bullets/AsBullet.h"
#include "gameplay/enemies/BattleLinks.h"
#include "gameplay/enemies/DamageManager.h"
#include "gameplay/hud/DistanceGUIManager.h"

using Behaviours::WeaponType;
using Utilities::ObjectPoolExtensions;

void AsBulletHiter::Reflect(engine::Registry& registry) {
    registry.Component<AsBulletHiter>("AsBulletHiter")
        .Field("ParticleSticky", &AsBulletHiter::ParticleSticky)
        .Field("DoubleHit", &AsBulletHiter::DoubleHit)
        .Field("ParticleHit", &AsBulletHiter::ParticleHit)
        .Field("ParticleFlow", &AsBulletHiter::ParticleFlow)
        .Field("EnemyBlood", &AsBulletHiter::EnemyBlood)
        .Field("ParticleLifeTime", &AsBulletHiter::ParticleLifeTime)
        .Field("ParticleParticleFlowLifeTime", &AsBulletHiter::ParticleParticleFlowLifeTime)
        .Field("RootObject", &AsBulletHiter::RootObject)
        .Field("DecayFX", &AsBulletHiter::DecayFX)
        .Field("DecayDuration", &AsBulletHiter::DecayDuration)
        .Field("Suffix", &AsBulletHiter::Suffix)
        .Field("Sounds", &AsBulletHiter::Sounds)
        .Field("HasAction", &AsBulletHiter::HasAction)
        .Field("BaseActionDistance", &AsBulletHiter::BaseActionDistance)
        .Field("bomb", &AsBulletHiter::bomb);
}

void AsBulletHiter::Start() {
    if (!RootObject) {
        // The owner is the nearest object above the zone with a damage manager (an enemy sits
        // under its spawner and the level, so the very top is the level); without one, the top.
        engine::Transform* top = &transform();
        while (top->parent() && !top->gameObject().GetComponent<DamageManager>()) top = top->parent();
        RootObject = &top->gameObject();
    }
}

void AsBulletHiter::OutlineOff(engine::GameObject& go) {
    for (auto* outline : go.GetComponentsInChildren<engine::OutlineHighlight>(true)) outline->set_enabled(false);
}

void AsBulletHiter::OnHit(const engine::RaycastHit& hit, AsBullet& bullet) {
    const engine::Vector3 along = bullet.transform().forward();
    // The test is for exactly 2, so a count of 1 or 3 takes the normal path. With a template set,
    // the return below holds even when no effect could be created.
    if (bullet.hitcount == 2 && !DoubleHit.empty()) {
        engine::GameObject* fx = engine::Instantiate(DoubleHit, hit.point + engine::Vector3{0.0f, kDoubleHitRise, 0.0f},
                                                     engine::Quaternion::identity);
        if (fx) {
            fx->transform().set_forward(along);
            engine::Destroy(*fx, DecayDuration);
        }
        return;
    }
    if (!DecayFX.empty() && !bomb) {
        decay = engine::Instantiate(DecayFX, hit.point, engine::Quaternion::identity);
        if (decay) {
            decay->transform().set_forward(along);
            engine::Destroy(*decay, DecayDuration);
        }
        // The head-shot text and the outline switch-off belong to the decal branch: a zone without
        // DecayFX, or with bomb set, does neither here. The text is set even if creating the decal
        // failed.
        if (Suffix == 1) {
            if (auto* record = DistanceGUIManager::distanceGUI.get()) record->hitType = DistanceGUIManager::HeadShotText();
        }
        OutlineOff(gameObject());
    }
    const engine::Quaternion struck = hit.transform ? hit.transform->rotation() : transform().rotation();
    if (!EnemyBlood.empty() && !isEnemyBleeding) {
        engine::TemplateRef blood = BattleLinks::EnemyBlood();
        if (blood.empty()) blood = EnemyBlood;
        enemyBlood = ObjectPoolExtensions::Spawn(blood, hit.point, struck);
        if (enemyBlood) {
            // This replaces the rotation given at the spawn, so the blood faces out of the struck
            // surface whatever way the struck object is turned.
            enemyBlood->transform().set_forward(hit.normal);
            if (ParticleSticky) {
                enemyBlood->transform().SetParent(&transform(), true);
                enemyBlood->set_name(DamageManager::kEffectChild);
            }
        }
    }
    if (!ParticleHit.empty()) {
        hitparticle = ObjectPoolExtensions::Spawn(ParticleHit, hit.point, struck);
        if (hitparticle) {
            hitparticle->transform().set_forward(hit.normal);
            if (ParticleSticky) {
                hitparticle->transform().SetParent(&transform(), true);
                hitparticle->set_name("FX");
            }
            StartCoroutine(DestroyFX(hitparticle, kPooledEffectSeconds));
        }
    }
    if (!ParticleFlow.empty()) {
        // Flow starts at the zone's own position, unlike blood and sparks, which start at the hit
        // point.
        flowparticle = ObjectPoolExtensions::Spawn(ParticleFlow, transform().position(), struck);
        if (flowparticle) {
            if (hit.transform) flowparticle->transform().SetParent(hit.transform.get(), true);
            // Set after the parenting, which keeps the world pose, so that the turn is relative to
            // the struck object. Without a struck transform the effect has no new parent.
            flowparticle->transform().set_localRotation(engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
            StartCoroutine(DestroyFX(flowparticle, kPooledEffectSeconds));
        }
    }
}

void AsBulletHiter::AddAudio(const engine::Vector3& point, int i) {
    (void)point;
    // An index past the list (a zone with fewer sounds than its armour needs) plays nothing.
    if (Sounds.empty() || i < 0 || i >= static_cast<int>(Sounds.size())) return;
    if (auto audio = Managers::AudioManager::Instance()) audio->ImpactShotSound(Sounds[static_cast<std::size_t>(i)]);
}

engine::Routine AsBulletHiter::DestroyFX(engine::Ref<engine::GameObject> go, float time) {
    co_await engine::WaitForSeconds{time};
    // The effect may have been destroyed during the wait, for instance together with the object it
    // was attached to, so the reference is tested again before recycling.
    if (go) ObjectPoolExtensions::Recycle(*go);
}

// The callback is taken by value so that the suspended routine owns its copy; a reference could
// point to a dead temporary by the time the wait ends. What the callback itself captures must also
// last that long.
engine::Routine AsBulletHiter::DoDelayed(float delay, std::function<void()> callback) {
    co_await engine::WaitForSecondsRealtime{delay};
    if (callback) callback();
}

void AsBulletHiter::ShowHitMarker(float delay) {
    const WeaponType mode = BattleLinks::WeaponMode();
    if (mode == WeaponType::GrenadeLauncher || mode == WeaponType::MachineGun || mode == WeaponType::CockpitRocket) return;
    BattleLinks::HitMarker(delay);
}

void AsBulletHiter::PassDamage(DamageManager& damageManager, float mult, const engine::RaycastHit& hit, AsBullet& bullet) {
    // The cast drops the fraction: a multiplier of 1.5 on a Damage of 25 gives 37.5 and passes on
    // 37, while 0.5 on a Damage of 1 passes on 0.
    const int amount = static_cast<int>(mult * static_cast<float>(bullet.Damage));
    const engine::Vector3 velocity = bullet.transform().forward() * static_cast<float>(bullet.HitForce);
    // Measured in a straight line from the bullet's pointShoot to the impact, not along the path
    // it flew.
    const float distance = engine::Vector3::Distance(bullet.pointShoot, hit.point);
    damageManager.ApplyDamage(amount, velocity, &gameObject(), distance, Suffix);
}

void AsBulletHiter::KnockOff(std::vector<engine::Ref<engine::GameObject>>& pieces, AsBullet& bullet, float impulse,
                             float seconds) {
    for (auto& piece : pieces) {
        if (!piece) continue;
        // Detached with its world pose kept, so the piece stays where it was on the owner but no
        // longer moves with it.
        piece->transform().SetParent(nullptr, true);
        if (auto* body = piece->GetComponent<engine::Rigidbody>()) {
            // Must come before the push, since a kinematic body does not react to forces. A piece
            // without a body is still detached and destroyed later.
            body->set_isKinematic(false);
            body->AddForce(bullet.transform().forward() * impulse, engine::ForceMode::Impulse);
        }
        AddAudio(piece->transform().position(), 1);
        engine::Destroy(*piece, seconds);
    }
    // Empties the caller's own list, so a later hit finds no pieces to push, sound or destroy a
    // second time.
    pieces.clear();
}
