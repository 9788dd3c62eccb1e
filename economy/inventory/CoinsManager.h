#pragma once
// The flying currency: coin, diamond and health icons that fly from a point of the screen to the
// matching counter of the top bar. Purely visual; callers change the balances themselves.
//
// The icons come from a pool made at wake-up (maxCoins icons from the template, hidden children of
// the manager). Every launch first stops the icons still flying, so the whole pool is free again;
// a launch of more icons than the pool holds launches the pool. Flights run in real time, so they
// go on while a popup pauses the game.
//
// Main thread only. A scene singleton of the game scene.

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/SingletonBehaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "engine/data/Template.h"

namespace engine {
class GameObject;
class Registry;
class Transform;
}  // namespace engine

namespace Managers {

class CoinsManager : public Utilities::SingletonBehaviour<CoinsManager> {
public:
    static constexpr std::string_view SimpleName = "CoinsManager";

    // The icon kind of a launch.
    enum class MoneyImage : int { coin = 0, diamond = 1, health = 2, none = 3 };

    // Registers "Managers.CoinsManager.MoneyImage" and "Managers.CoinsManager".
    static void Reflect(engine::Registry& registry);

    // Every icon created (run time).
    std::vector<engine::Ref<engine::GameObject>> coinsPool;
    // The icon template: a UI object with an image.
    engine::TemplateRef animatedCoinPrefab;
    // Sprites of the three kinds.
    std::string coinImage;
    std::string diamondImage;
    std::string healthImage;
    // The top bar's counters the icons fly to.
    engine::Ref<engine::Transform> targetCoin;
    engine::Ref<engine::Transform> targetDiamonds;
    engine::Ref<engine::Transform> targetHealth;
    // Icons created at wake-up.
    int maxCoins = 20;
    // Idle icons (run time).
    std::deque<engine::Ref<engine::GameObject>> coinsQueue;
    // Flight tuning: a random duration in [min, max] seconds, the ease, and a random horizontal
    // offset of the start point in [-spread, spread] pixels.
    float minAnimDuration = 0.5f;
    float maxAnimDuration = 0.9f;
    engine::Ease easeType = engine::Ease::InBack;
    float spread = 90.0f;
    // Target of the icons being launched (run time).
    engine::Vector3 targetPosition{};

    // Icons arrived since the manager woke; nothing reads it.
    int Coins() const { return _c; }

    // Creates the pool.
    void Awake() override;

    // Stops every icon in flight, then launches AMOUNT icons of KIND from POSITION (world space:
    // screen pixels under the UI canvas). `none` keeps each icon's sprite and the last target.
    void AddCoins(engine::Vector3 position, int amount, MoneyImage kind);
    // The same launch, under the name the victory popup and the leaderboard use.
    void Animate(engine::Vector3 position, int amount, MoneyImage kind);
    // Stops every icon in flight and hides it; afterwards every pooled icon is idle exactly once.
    void ClosedObje();

private:
    void Launch(const engine::Ref<engine::GameObject>& icon, engine::Vector3 from, MoneyImage kind);
    void Arrived(const engine::Ref<engine::GameObject>& icon);

    int _c = 0;
};

}  // namespace Managers
