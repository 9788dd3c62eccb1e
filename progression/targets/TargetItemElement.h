#pragma once
// One entry of the target list: a mission box's picture, "Level" followed by its level number,
// and a tick once the level has been passed.

#include "core/ui/ItemElement.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "progression/map/MissionData.h"

namespace engine {
class Registry;
}

namespace Elements {

class TargetItemElement : public ItemElement {
public:
    static void Reflect(engine::Registry& registry);

    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Label> TargetName;
    engine::Ref<engine::GameObject> check;
    // The 1-based level number.
    int levelId = 0;

    const Datas::MissionData* Model() const { return model_; }
    // Thumbnail, title (localized "Level" directly followed by the number) and level number of MODEL.
    void Set(const Datas::MissionData* model);

private:
    const Datas::MissionData* model_ = nullptr;
};

}  // namespace Elements
