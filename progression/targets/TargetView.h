#pragma once
// The target list's widgets: the entry and placeholder templates, the entries' parent, and the
// entries made so far.

#include <vector>

#include "core/ui/AnimatedView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/Template.h"
#include "engine/ui/Selectable.h"
#include "progression/map/MissionData.h"
#include "progression/targets/TargetItemElement.h"

namespace engine {
class Registry;
}

namespace Views {

class TargetView : public Kalmora::Views::AnimatedView {
public:
    static void Reflect(engine::Registry& registry);

    engine::Ref<engine::ui::Button> closeButton;
    engine::TemplateRef targetElement;
    engine::TemplateRef fakeElement;
    // Authored; only its count is read.
    std::vector<engine::Ref<engine::GameObject>> unlockElement;
    engine::Ref<engine::GameObject> itemsRoot;
    // Records already listed.
    std::vector<const Datas::MissionData*> targetList;
    // Entries made.
    std::vector<engine::Ref<Elements::TargetItemElement>> lockElements;

    engine::ui::Button* CloseButton() const { return closeButton.get(); }
    const engine::TemplateRef& TargetElement() const { return targetElement; }
    const engine::TemplateRef& FakeElement() const { return fakeElement; }
    const std::vector<engine::Ref<engine::GameObject>>& UnlockElement() const { return unlockElement; }
    engine::GameObject* ItemsRoot() const { return itemsRoot.get(); }
    std::vector<const Datas::MissionData*>& TargetList() { return targetList; }
    std::vector<engine::Ref<Elements::TargetItemElement>>& LockElements() { return lockElements; }
};

}  // namespace Views
