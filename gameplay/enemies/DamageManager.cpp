/*
 * Takes hits off an enemy's health and carries out its death: dead body, kill counts, score and
 * removal from the live group. The ApplyDamage overload ending in a bool only lowers health and
 * leaves the death to the next FixedUpdate, while the one ending in an int calls Dead itself. Both
 * store the hit's velocity, object and distance first, because Dead and the body's bone walk read
 * them later. The walk pairs the bones of the enemy and the body by name, moves the hit effects
 * across and applies the pushes.
 */
#include "gameplay/enemies/DamageManager.h"

#include <algorithm>

#include "core/data/PlayerData.h"
#include "core/util/ObjectPoolExtensions.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Messages.h"
#include "engine/data/Registry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/bullets/AsSniperKit.h"
#include "gameplay/enemies/BattleLinks.h"
#include "gameplay/enemies/DeadReplace.h"
#include "gameplay/enemies/EnemyAdvanced.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/hud/DistanceGUIManager.h"
#include "gameplay/killcam/AsActionCamera.h"
#include "gameplay/props/ExplosionObjects.h"
#include "gameplay/props/FallingObstacles.h"

using Behaviours::WeaponType;
using Datas::PlayerData;

void DamageManager::Reflect(engine::Registry& registry) {
    registry.Component<DamageManager>("DamageManager")
        .Field("deadbody", &DamageManager::deadbody)
        .Field("DeadBodyLifeTime", &DamageManager::DeadBodyLifeTime)
        .Field("hitsound", &DamageManager::hitsound)
        .Field("hp", &DamageManager::hp)
        .Field("GiveScore", &DamageManager::GiveScore)
        .Field("IsPlayer", &DamageManager::IsPlayer)
        .Field("DamageForceImpact", &DamageManager::DamageForceImpact)
        .Field("killBombEnemy", &DamageManager::killBombEnemy);
}

void DamageManager::Awake() { damage = this; }

void DamageManager::Start() {
    // The starting health is kept as the reference for the outline's colour bands, since hp itself
    // falls.
    staticHp = static_cast<float>(hp);
    _enemyAdvanced = GetComponentInParent<EnemyAdvanced>();
}

// Explosions only lower the health; the death follows here, so every enemy of one blast dies on
// the same step and the group advances once, at the last of them.
void DamageManager::FixedUpdate() {
    // Objects tagged Target do not die through this step; they reach Dead only through the int
    // overload.
    if (hp <= 0 && !gameObject().CompareTag("Target")) Dead(deadsuffix);
}

// The type of the last argument picks the overload: a bool comes here, an int goes to the one that
// can kill at once. The result is true when no health is left, even though the death itself is
// still to come.
bool DamageManager::ApplyDamage(int amount, const engine::Vector3& velosity, engine::GameObject* hit, float distance,
                                bool force) {
    // Stored before the health test, so a further blast on a spent enemy still updates whether its
    // body gets the random push.
    isForce = force;
    // A hit on spent health leaves the stored velocity, object and distance alone, so the death
    // uses the data of the hit that took the last health.
    if (hp <= 0) {
        LetObstacleFall();
        return true;
    }
    hitvelocity = velosity;
    hitobject = hit;
    distancedamage = distance;
    hp -= amount;
    OutlineBands();
    return hp <= 0;
}

// With hp 100, a hit of 40 leaves 60 and returns false; a second of 60 leaves 0, runs Dead and
// returns true.
bool DamageManager::ApplyDamage(int amount, const engine::Vector3& velosity, engine::GameObject* hit, float distance,
                                int suffix) {
    if (hp <= 0) {
        LetObstacleFall();
        return true;
    }
    hitvelocity = velosity;
    hitobject = hit;
    deadsuffix = suffix;
    engine::SendMessage(gameObject(), "OnHit");
    distancedamage = distance;
    hp -= amount;
    // Only a survivor in the OnFire state plays the hit reaction; a killing hit goes straight on
    // to Dead.
    if (hp > 0 && _enemyAdvanced && _enemyAdvanced->_enemyState == EnemyStates::OnFire) {
        // One hit reaction per hit: the listener is added, raised and removed again.
        EnemyAdvanced& enemy = *_enemyAdvanced;
        enemy._enemyHit.Add(engine::Delegate<>(&enemy, &EnemyAdvanced::EnemyHitAnimControl));
        enemy._enemyHit.Invoke();
        enemy._enemyHit.Clear();
    }
    OutlineBands();
    if (hp > 0) return false;
    Dead(deadsuffix);
    return true;
}

void DamageManager::LetObstacleFall() {
    if (auto* obstacle = GetComponent<Miscellaneous::FallingObstacles>()) obstacle->TakeDamage();
}

engine::Color DamageManager::BandColour(float h, float f) {
    // With f = 90 the bounds are 60 and 30: an h of 75 passes the first test and 45 the second,
    // both healthy, while 20 passes neither and is wounded.
    const bool healthy = h > f / 1.5f || (f / 3.0f < h && h < f / 1.5f);
    return healthy ? kHealthyColour : kWoundedColour;
}

void DamageManager::OutlineBands() {
    auto* outline = GetComponent<engine::OutlineHighlight>();
    if (!outline || !outline->enabled()) return;
    outline->set_color(BandColour(static_cast<float>(hp), staticHp));
}

void DamageManager::Dead(int suffix) {
    // The player's own manager stops here, so it gets no body, score or removal.
    if (IsPlayer) return;
    // Without dead body templates the prop, the body and both kill counts are skipped, but the
    // score and the group removal below still happen.
    if (!deadbody.empty()) {
        if (killBombEnemy) {
            // The level's explosive prop goes off with the bomb carrier; the design places one.
            if (auto* prop = Miscellaneous::ExplosionObjects::explosionObjects.get()) {
                prop->Explode();
            } else {
                engine::log::Warning("DamageManager on '" + gameObject().name() + "': a bomb enemy without an explosive prop");
            }
        }
        SpawnDeadBody();
        CountKill();
        BattleLinks::CountKill();
    }
    AfterDead(suffix);

    gameObject().SetActive(false);
    auto manager = Managers::EnemyManager::Instance();
    // The answer is kept for the test at the end. When the last three live enemies die on one
    // step, the removals leave 2, 1 and 0, and only the third finds the list empty.
    const bool wasLive = manager && manager->RemoveLive(gameObject());
    Managers::EnemyManager::DrawFinalKillPreset();
    engine::Destroy(gameObject(), kDestroySeconds);
    // Only an enemy of the live list can clear the open group: a stray enemy (never spawned into
    // it, or already counted) must not advance the level.
    if (wasLive && manager->enemyList.empty()) manager->EnemyDead();
}

void DamageManager::AfterDead(int suffix) {
    if (auto* record = DistanceGUIManager::distanceGUI.get()) record->AddScore(GiveScore, distancedamage, suffix);
}

void DamageManager::SpawnDeadBody() {
    // The index must stay below the list's size, which relies on Range leaving out its upper
    // bound. The list must not be empty; Dead checks that before calling.
    const auto& chosen = deadbody[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(deadbody.size())))];
    // A template that fails to load costs only the body: Dead still counts the kill.
    if (!chosen) {
        engine::log::Error("DamageManager on '" + gameObject().name() + "': dead body '" + chosen.path +
                           "' does not load; no body");
        return;
    }
    engine::Transform* parent = nullptr;
    if (auto controller = Controller::EnemyController::enemy.get()) parent = &controller->transform();
    engine::GameObject* body = engine::Instantiate(chosen, transform().position(), transform().rotation(), parent);
    if (!body) return;
    body->AddComponent<Controls::DeadReplace>();
    CopyTransformsRecurse(transform(), *body);
    // The body has its own lifetime, separate from the enemy's kDestroySeconds.
    engine::Destroy(*body, DeadBodyLifeTime);
}

void DamageManager::CountKill() {
    switch (BattleLinks::WeaponMode()) {
        case WeaponType::AssaultRifle: PlayerData::SetAssaultDeadCount(PlayerData::AssaultDeadCount() + 1); break;
        case WeaponType::SniperRifle: PlayerData::SetSniperDeadCount(PlayerData::SniperDeadCount() + 1); break;
        case WeaponType::GrenadeLauncher: PlayerData::SetGrenadeDeadCount(PlayerData::GrenadeDeadCount() + 1); break;
        case WeaponType::MachineGun: PlayerData::SetMachineDeadCount(PlayerData::MachineDeadCount() + 1); break;
        default: break;  // the cockpit modes count toward no mission
    }
}

// Walks both hierarchies together, starting at the enemy and its new body. A body bone without a
// namesake under the matching enemy bone is skipped with everything below it.
void DamageManager::CopyTransformsRecurse(engine::Transform& src, engine::GameObject& dst) {
    // The enemy's pose is copied only in this animation state; otherwise the bones keep the
    // template's pose, and the walk still moves effects and applies pushes. A parent is placed
    // before its children, whose own world poses then correct any shift it caused.
    if (_enemyAdvanced && _enemyAdvanced->currentAnim == kLookAroundState) {
        dst.transform().set_rotation(src.rotation());
        dst.transform().set_position(src.position());
    }
    // Children are copied before this bone takes its push, as the pose must be complete first.
    for (int i = 0; i < dst.transform().childCount(); ++i) {
        engine::Transform* child = dst.transform().GetChild(i);
        engine::Transform* match = nullptr;
        for (int j = 0; j < src.childCount(); ++j) {
            if (src.GetChild(j)->gameObject().name() == child->gameObject().name()) {
                match = src.GetChild(j);
                break;
            }
        }
        if (!match) continue;
        engine::Transform* fx = nullptr;
        for (int j = 0; j < src.childCount(); ++j) {
            if (src.GetChild(j)->gameObject().name() == kEffectChild) fx = src.GetChild(j);
        }
        _fx = fx;
        if (fx) {
            // The effect is moved, not copied. It leaves the enemy, so OnDestroy no longer finds
            // it there, and it joins the children of dst, so childCount grows while the outer loop
            // runs.
            fx->SetParent(&dst.transform(), true);
            _enemyHitFx.Invoke(&fx->gameObject());
        }
        CopyTransformsRecurse(*match, child->gameObject());
    }

    auto* body = dst.GetComponent<engine::Rigidbody>();
    // The hit bone is recognised by name, since the body is a separate object. The kill cam is
    // aimed at it even when it has no rigidbody to push.
    if (hitobject && dst.name() == hitobject->name()) {
        if (auto cam = AsSniperKit::ActionCam.get()) cam->ObjectLookAt = &dst;
        if (body) body->AddForce(hitvelocity, engine::ForceMode::Impulse);
    }
    // Each bone with a rigidbody draws its own random push, and the hit bone gets this on top of
    // the hit's impulse. The vertical part starts at 0, so a positive DamageForceImpact does not
    // push downward.
    if (body && isForce) {
        const engine::Vector3 push{static_cast<float>(engine::Random::Range(-2, 2)),
                                   static_cast<float>(engine::Random::Range(0, 2)),
                                   static_cast<float>(engine::Random::Range(-2, 2))};
        body->AddForce(push * DamageForceImpact, engine::ForceMode::Impulse);
    }
}

void DamageManager::OnDestroy() {
    // Effects still attached go back to the pool instead of being destroyed with the enemy. Dead
    // has already deactivated the object, so the search has to include inactive children.
    for (auto* fx : GetComponentsInChildren<engine::ParticleSystem>(true)) {
        if (fx->gameObject().name() == kEffectChild) Utilities::ObjectPoolExtensions::Recycle(fx->gameObject());
    }
}
