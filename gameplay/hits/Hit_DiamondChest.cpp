/*
 * Pays out a chest on its first hit, whatever the bullet's damage. Awake fetches the animator,
 * OnHit adds the payment to the stored diamonds, and ChestReward flies the icons and opens the
 * chest.
 */
#include "gameplay/hits/Hit_DiamondChest.h"

#include "core/data/PlayerData.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "gameplay/hits/ChestReward.h"
#include "gameplay/hud/TopBarModel.h"

using Datas::PlayerData;

void Hit_DiamondChest::Reflect(engine::Registry& registry) {
    registry.Component<Hit_DiamondChest>("Hit_DiamondChest").Base<AsBulletHiter>();
}

void Hit_DiamondChest::Awake() { chestAnim = GetComponent<engine::Animator>(); }

void Hit_DiamondChest::OnHit(const engine::RaycastHit& hit, AsBullet& bullet) {
    // Pays once, also for a second collider struck by the same shot.
    if (opened_) return;
    // Later hits leave before the base call as well, so an opened chest gives no further reaction.
    opened_ = true;
    ChestReward::FlyIcons(transform().position(), Managers::CoinsManager::MoneyImage::diamond);
    PlayerData::SetDiamond(PlayerData::Diamond() + kPayment);
    if (auto* bar = ChestReward::TopBar()) {
        // Read back after storing, so the bar shows the new total.
        bar->Diamond.set_Value(PlayerData::Diamond());
        bar->ShowMoney.set_Value(true);
    }
    ChestReward::Open(gameObject(), chestAnim.get());
    AsBulletHiter::OnHit(hit, bullet);
}
