/*
 * Flies pooled currency icons to their counters. Awake fills coinsPool, the full list, and
 * coinsQueue, the idle icons. AddCoins first calls ClosedObje to make the pool idle again, then
 * takes icons from the front of the queue and hands each to Launch. When a flight completes,
 * Arrived hides the icon and puts it at the back of the queue. An icon must be in the queue at
 * most once, or one launch could use it twice.
 */
#include "economy/inventory/CoinsManager.h"

#include "core/media/VibrationManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/TweenHelpers.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Registry.h"
#include "engine/platform/Haptics.h"
#include "engine/ui/Graphic.h"

namespace Managers {

void CoinsManager::Reflect(engine::Registry& registry) {
    registry.Enum<MoneyImage>("Managers.CoinsManager.MoneyImage", {{"coin", MoneyImage::coin},
                                                                   {"diamond", MoneyImage::diamond},
                                                                   {"health", MoneyImage::health},
                                                                   {"none", MoneyImage::none}});
    registry.Component<CoinsManager>("Managers.CoinsManager")
        .Field("animatedCoinPrefab", &CoinsManager::animatedCoinPrefab)
        .Field("coinImage", &CoinsManager::coinImage)
        .Field("diamondImage", &CoinsManager::diamondImage)
        .Field("healthImage", &CoinsManager::healthImage)
        .Field("targetCoin", &CoinsManager::targetCoin)
        .Field("targetDiamonds", &CoinsManager::targetDiamonds)
        .Field("targetHealth", &CoinsManager::targetHealth)
        .Field("maxCoins", &CoinsManager::maxCoins)
        .Field("minAnimDuration", &CoinsManager::minAnimDuration)
        .Field("maxAnimDuration", &CoinsManager::maxAnimDuration)
        .Field("easeType", &CoinsManager::easeType)
        .Field("spread", &CoinsManager::spread);
}

void CoinsManager::Awake() {
    // Gives targetPosition a first value, so a launch of kind none before any other heads for the
    // coin counter.
    if (targetCoin) targetPosition = targetCoin->position();
    const engine::Template* icon = animatedCoinPrefab.get();
    if (!icon) {
        if (maxCoins > 0) engine::log::Warning("[CoinsManager] no icon template: currency icons will not fly");
        return;
    }
    for (int i = 0; i < maxCoins; ++i) {
        engine::GameObject* made = engine::Instantiate(*icon, &transform());
        // An icon that could not be made is skipped, so the pool may hold fewer than maxCoins.
        if (!made) continue;
        made->SetActive(false);
        engine::Ref<engine::GameObject> ref(made);
        coinsQueue.push_back(ref);
        coinsPool.push_back(ref);
    }
}

void CoinsManager::ClosedObje() {
    // Every icon goes back to the idle queue once: the queue is rebuilt from the pool.
    coinsQueue.clear();
    for (const auto& icon : coinsPool) {
        if (!icon) continue;
        // The flight is stopped before the icon is queued; one left running would end in Arrived
        // and queue the same icon again.
        engine::tween::Kill(icon->transform());
        icon->SetActive(false);
        coinsQueue.push_back(icon);
    }
}

// With 20 pooled icons, an amount of 5 launches 5 and leaves 15 idle, while 25 launches 20. An
// amount of 0 or less launches nothing but still stops the icons in flight.
void CoinsManager::AddCoins(engine::Vector3 position, int amount, MoneyImage kind) {
    ClosedObje();
    for (int i = 0; i < amount && !coinsQueue.empty(); ++i) {
        engine::Ref<engine::GameObject> icon = coinsQueue.front();
        coinsQueue.pop_front();
        Launch(icon, position, kind);
    }
}

void CoinsManager::Animate(engine::Vector3 position, int amount, MoneyImage kind) { AddCoins(position, amount, kind); }

void CoinsManager::Launch(const engine::Ref<engine::GameObject>& icon, engine::Vector3 from, MoneyImage kind) {
    if (!icon) return;
    // An icon without an image still flies; it just gets no sprite.
    auto* image = icon->GetComponent<engine::ui::Image>();
    const engine::Ref<engine::Transform>* target = nullptr;
    switch (kind) {
        case MoneyImage::coin:
            if (image) image->sprite = coinImage;
            target = &targetCoin;
            break;
        case MoneyImage::diamond:
            if (image) image->sprite = diamondImage;
            target = &targetDiamonds;
            break;
        case MoneyImage::health:
            if (image) image->sprite = healthImage;
            target = &targetHealth;
            break;
        case MoneyImage::none:
            break;
    }
    // Read again at each launch, so the flight follows a counter that has moved since Awake. A
    // kind whose counter is not set keeps the previous target.
    if (target && *target) targetPosition = (*target)->position();
    // from is this call's own copy, so offsets do not add up from icon to icon: with spread 90 and
    // x 500, each starts between 410 and 590.
    from.x += engine::Random::Range(-spread, spread);
    // Placed before it is shown, so the icon does not appear where its last flight ended.
    icon->transform().set_position(from);
    icon->SetActive(true);
    const float duration = engine::Random::Range(minAnimDuration, maxAnimDuration);
    // The callback holds a reference it checks on arrival, not a bare this, so a flight that
    // outlives the manager ends without calling it.
    engine::Ref<CoinsManager> self(this);
    // Real time: the icons fly on while a popup has paused the game.
    engine::tween::Move(icon->transform(), targetPosition, duration)
        .SetEase(easeType)
        .SetUpdate(true)
        .OnComplete([self, icon] {
            if (CoinsManager* manager = self.get()) manager->Arrived(icon);
        });
}

// Runs once per icon, so a launch of 5 that all arrive vibrates five times and raises the count by
// 5.
void CoinsManager::Arrived(const engine::Ref<engine::GameObject>& icon) {
    if (!icon) return;
    icon->SetActive(false);
    coinsQueue.push_back(icon);
    Managers::VibrationManager::Vibrate(engine::HapticPattern::Success);
    ++_c;
}

}  // namespace Managers
