#pragma once
// One day's reward of the seven-day calendar: a catalogue item, or coins, or diamonds. A slot
// gives its item when one is set, otherwise its coins when above 0, otherwise its diamonds when
// above 0. Design-time content under content/records/DailyRewards/.

namespace engine {
class Registry;
}

namespace Datas {

class ItemData;

class DailyRewardItemData {
public:
    // What a slot gives.
    enum class Kind { Nothing, Item, Coins, Diamonds };

    virtual ~DailyRewardItemData() = default;
    static void Reflect(engine::Registry& registry);

    const Datas::ItemData* rewardedItem = nullptr;
    int coinReward = 0;
    int diamondReward = 0;

    Kind RewardKind() const;
};

}  // namespace Datas
