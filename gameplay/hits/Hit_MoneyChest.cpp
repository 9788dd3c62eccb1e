/*
 * Pays coins for the first hit on a chest and opens it. OnHit closes the way for repeats, starts
 * the icon flight, raises the stored coins, refreshes the top bar and then opens the chest with
 * the animator fetched in Awake.
 */
#include "gameplay/hits/Hit_MoneyChest.h"

#include "core/data/PlayerData.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "gameplay/hits/ChestReward.h"
#include "gameplay/hud/TopBarModel.h"

using Datas::PlayerData;

void Hit_MoneyChest::Reflect(engine::Registry& registry) {
    registry.Component<Hit_MoneyChest>("Hit_MoneyChest").Base<AsBulletHiter>();
}

void Hit_MoneyChest::Awake() { chestAnim = GetComponent<engine::Animator>(); }

void Hit_MoneyChest::OnHit(const engine::RaycastHit& hit, AsBullet& bullet) {
    // Pays once, also for a second collider struck by the same shot.
    if (opened_) return;
    opened_ = true;
    ChestReward::FlyIcons(transform().position(), Managers::CoinsManager::MoneyImage::coin);
    PlayerData::SetCoin(PlayerData::Coin() + kPayment);
    if (auto* bar = ChestReward::TopBar()) {
        // Read after the payment, so the bar gets the new total; without a bar the coins are
        // stored all the same.
        bar->Money.set_Value(PlayerData::Coin());
        bar->ShowMoney.set_Value(true);
    }
    ChestReward::Open(gameObject(), chestAnim.get());
    AsBulletHiter::OnHit(hit, bullet);
}
