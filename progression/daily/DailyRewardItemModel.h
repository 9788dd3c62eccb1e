#pragma once
// One day slot of the daily-reward popup: its reward record, the tick, the label, the picture and
// today's effect. The slot's own image is its background.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"

namespace engine {
class Registry;
}

namespace Datas {
class DailyRewardItemData;

// An empty marker of the slot templates.
class DailyCoinItemData : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);
};
}  // namespace Datas

namespace Models {

class DailyRewardItemModel : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    const Datas::DailyRewardItemData* dailyRewardItemData = nullptr;
    engine::Ref<engine::ui::Image> okImage;
    engine::Ref<engine::ui::Label> infoText;
    engine::Ref<engine::ui::Image> thumbail;
    engine::Ref<engine::GameObject> fxObject;

    const Datas::DailyRewardItemData* DailyRewardItemData() const { return dailyRewardItemData; }
    engine::ui::Image* OkImage() const { return okImage.get(); }
    engine::ui::Label* InfoText() const { return infoText.get(); }
    engine::ui::Image* Thumbail() const { return thumbail.get(); }
    engine::GameObject* FxObject() const { return fxObject.get(); }
    // The slot's background: its own image.
    engine::ui::Image* Background() const;
};

}  // namespace Models
