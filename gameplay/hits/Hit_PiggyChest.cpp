/*
 * Adds diamonds to the stored piggy bank on the first hit and opens the chest. The opened_ flag is
 * set before the payment, and Awake fetches the animator that OnHit hands to the opening.
 */
#include "gameplay/hits/Hit_PiggyChest.h"

#include "core/data/PlayerData.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "gameplay/hits/ChestReward.h"

using Datas::PlayerData;

void Hit_PiggyChest::Reflect(engine::Registry& registry) {
    registry.Component<Hit_PiggyChest>("Hit_PiggyChest").Base<AsBulletHiter>();
}

void Hit_PiggyChest::Awake() { chestAnim = GetComponent<engine::Animator>(); }

void Hit_PiggyChest::OnHit(const engine::RaycastHit& hit, AsBullet& bullet) {
    // Pays once, also for a second collider struck by the same shot.
    if (opened_) return;
    opened_ = true;
    ChestReward::FlyIcons(transform().position(), Managers::CoinsManager::MoneyImage::diamond);
    // The sum is written straight to player data: a count of 50 becomes 75.
    PlayerData::SetMoneyBoxDiamond(PlayerData::MoneyBoxDiamond() + kPayment);
    ChestReward::Open(gameObject(), chestAnim.get());
    AsBulletHiter::OnHit(hit, bullet);
}
