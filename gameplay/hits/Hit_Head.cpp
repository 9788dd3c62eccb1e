/*
 * Turns a bullet's hit on the head zone into damage or a lost helmet, and pays for the head shot.
 * Start looks up the health component that OnHit works with. Without one, a hit gives just the
 * impact sound and the base reaction; with one, OnHit chooses between helmet and damage, and
 * CountHeadShot runs in both cases.
 */
#include "gameplay/hits/Hit_Head.h"

#include "core/data/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "gameplay/bullets/AsBullet.h"
#include "gameplay/enemies/BattleLinks.h"
#include "gameplay/enemies/DamageManager.h"

using Behaviours::WeaponType;
using Datas::PlayerData;

void Hit_Head::Reflect(engine::Registry& registry) {
    registry.Component<Hit_Head>("Hit_Head")
        .Base<AsBulletHiter>()
        .Field("DamageMult", &Hit_Head::DamageMult)
        .Field("damageManage", &Hit_Head::damageManage)
        .Field("bossHitState", &Hit_Head::bossHitState)
        .Field("helmets", &Hit_Head::helmets)
        .Field("headShot", &Hit_Head::headShot);
}

void Hit_Head::Start() {
    AsBulletHiter::Start();
    // A damageManage set in the content wins over this search. The search needs RootObject, which
    // is read after the base Start has run.
    if (!damageManage && RootObject) damageManage = RootObject->GetComponentInChildren<DamageManager>(true);
}

void Hit_Head::CountHeadShot() {
    // headShot is a registered field too, so a zone loaded with it true pays nothing.
    if (headShot) return;
    BattleLinks::HeadMoney(kHeadShotMoney);
    switch (BattleLinks::WeaponMode()) {
        case WeaponType::AssaultRifle: PlayerData::SetAssaultHeadShotCount(PlayerData::AssaultHeadShotCount() + 1); break;
        case WeaponType::SniperRifle: PlayerData::SetSniperHeadShotCount(PlayerData::SniperHeadShotCount() + 1); break;
        case WeaponType::GrenadeLauncher: PlayerData::SetGrenadeHeadShotCount(PlayerData::GrenadeHeadShotCount() + 1); break;
        case WeaponType::MachineGun: PlayerData::SetMachineHeadShotCount(PlayerData::MachineHeadShotCount() + 1); break;
        default: break;  // cockpit head shots pay money but count toward no mission
    }
    headShot = true;
}

void Hit_Head::OnHit(const engine::RaycastHit& hit, AsBullet& bullet) {
    if (damageManage) {
        // A helmeted zone takes two hits to hurt: the first clears the flag and deals nothing, the
        // second passes damage with DamageMult.
        if (bossHitState) {
            // The helmet takes this hit; the head shot still counts below.
            KnockOff(helmets, bullet, kHelmetImpulse, kHelmetLifeSeconds);
            bossHitState = false;
        } else {
            PassDamage(*damageManage, DamageMult, hit, bullet);
        }
        CountHeadShot();
        ShowHitMarker(kHitMarkerSeconds);
    }
    AddAudio(hit.point, 0);
    AsBulletHiter::OnHit(hit, bullet);
}
