/*
 * Answers a bullet hit on an enemy: armour, while it holds, absorbs the hit and is knocked loose;
 * otherwise the hit goes to the enemy's DamageManager with DamageMult. Start looks that component
 * up through RootObject, and without one there is neither damage nor a hit marker. The base class
 * reaction and the animals' check of the impact point follow in either case.
 */
#include "gameplay/hits/Hit_Body.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Registry.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/bullets/AsBullet.h"
#include "gameplay/enemies/Animal.h"
#include "gameplay/enemies/BattleLinks.h"
#include "gameplay/enemies/DamageManager.h"
#include "gameplay/enemies/EnemyAdvanced.h"

using Behaviours::WeaponType;

void Hit_Body::Reflect(engine::Registry& registry) {
    registry.Component<Hit_Body>("Hit_Body")
        .Base<AsBulletHiter>()
        .Field("DamageMult", &Hit_Body::DamageMult)
        .Field("damageManage", &Hit_Body::damageManage)
        .Field("bossHitState", &Hit_Body::bossHitState)
        .Field("body", &Hit_Body::body);
}

void Hit_Body::Start() {
    AsBulletHiter::Start();
    if (!damageManage && RootObject) damageManage = RootObject->GetComponent<DamageManager>();
    _enemyAdvanced = GetComponentInParent<EnemyAdvanced>();
    isEnemyBleeding = false;
}

// One unfit piece gives up the whole set, in time for the current hit to deal damage. An empty
// list passes, so bossHitState set without pieces still absorbs one hit. The return has to follow
// clear(), which invalidates the loop's iterators.
void Hit_Body::CheckArmour() {
    for (const auto& piece : body) {
        auto* rigid = piece ? piece->GetComponent<engine::Rigidbody>() : nullptr;
        if (!rigid || !rigid->isKinematic()) {
            body.clear();
            bossHitState = false;
            return;
        }
    }
}

void Hit_Body::OnHit(const engine::RaycastHit& hit, AsBullet& bullet) {
    if (damageManage) {
        CheckArmour();
        if (bossHitState) {
            // The armour takes this hit: it flies off and no damage is dealt.
            KnockOff(body, bullet, kArmourImpulse, kArmourLifeSeconds);
            bossHitState = false;
        } else {
            PassDamage(*damageManage, DamageMult, hit, bullet);
            const WeaponType mode = BattleLinks::WeaponMode();
            if (mode == WeaponType::SniperRifle || mode == WeaponType::GrenadeLauncher) AddAudio(hit.point, 0);
        }
        ShowHitMarker(kHitMarkerSeconds);
    }
    AsBulletHiter::OnHit(hit, bullet);
    // Set after the base call, which therefore still finds the flag false on the first hit.
    isEnemyBleeding = true;
    animals.clear();
    for (Animal* animal : world().FindObjectsOfType<Animal>()) animals.emplace_back(animal);
    for (auto& animal : animals) {
        if (animal) animal->CheckDistanceToBullet(hit.point);
    }
}
