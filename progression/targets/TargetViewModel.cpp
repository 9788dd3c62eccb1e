/*
 * Builds the target entries from the mission boxes and sets their ticks and buttons from the
 * player's last played level. The view's targetList and lockElements persist between calls, so
 * GetTargetItem appends just the records it has not seen, and LockTargetList then refreshes old
 * and new entries alike. Bind and Unbind both run that refresh and add or remove the close
 * handler, which passes the click to the model.
 */
#include "progression/targets/TargetViewModel.h"

#include <algorithm>

#include "core/data/PlayerData.h"
#include "core/util/EngineExtensions.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Registry.h"
#include "progression/map/MissionBoxManager.h"

namespace ViewModels {

void TargetViewModel::Reflect(engine::Registry& registry) {
    ReflectFields(registry.Component<TargetViewModel>("ViewModels.TargetViewModel").Base<Kalmora::Core::ViewModel<>>())
        .Method("GetTargetItem", &TargetViewModel::GetTargetItem)
        .Method("LockTargetList", &TargetViewModel::LockTargetList);
}

void TargetViewModel::GetTargetItem() {
    Views::TargetView* v = View();
    if (!v) return;
    engine::Transform* root = v->itemsRoot ? &v->itemsRoot->transform() : nullptr;
    auto boxes = Managers::MissionBoxManager::Instance();
    const engine::Template* entry = v->targetElement.get();
    if (boxes) {
        for (const Datas::MissionData* record : boxes->missionDatas) {
            // Records are compared by address, so two distinct records with equal contents both
            // get an entry.
            if (!record || std::find(v->targetList.begin(), v->targetList.end(), record) != v->targetList.end()) continue;
            if (!entry) {
                Extensions::EngineExtensions::LogError(*this, "The target list has no entry template.");
                break;
            }
            engine::GameObject* go = engine::Instantiate(*entry, root);
            auto* element = go ? go->GetComponent<Elements::TargetItemElement>() : nullptr;
            if (!element) {
                Extensions::EngineExtensions::LogError(*this, "The entry template has no target entry.");
                if (go) engine::Destroy(*go);
                break;
            }
            // Noted only once the entry has its component, so a record that failed above is tried
            // again on the next call.
            v->targetList.push_back(record);
            element->Set(record);
            v->lockElements.emplace_back(element);
        }
    }
    // An unlock list of 9 yields ten placeholders, one of 10 yields none. The flag is set before
    // the template is looked up, so a missing template is not retried.
    if (!placeholdersMade_ && v->unlockElement.size() <= 9) {
        placeholdersMade_ = true;
        if (const engine::Template* fake = v->fakeElement.get()) {
            for (int i = 0; i < PlaceholderCount; ++i) engine::Instantiate(*fake, root);
        }
    }
    LockTargetList();
}

void TargetViewModel::LockTargetList() {
    Views::TargetView* v = View();
    if (!v) return;
    const int passed = Datas::PlayerData::LastPlayedLevel();
    for (const auto& element : v->lockElements) {
        if (!element) continue;
        // With passed = 3, levels 1 to 3 show the tick and cannot be pressed, while level 4
        // onwards has no tick and can.
        if (element->check) element->check->SetActive(element->levelId <= passed);
        if (element->button) element->button->set_interactable(element->levelId > passed);
    }
}

void TargetViewModel::Bind() {
    GetTargetItem();
    if (Views::TargetView* v = View(); v->closeButton) v->closeButton->onClick.Add({this, &TargetViewModel::OnCloseClicked});
    LockTargetList();
}

void TargetViewModel::Unbind() {
    if (Views::TargetView* v = View(); v->closeButton) {
        v->closeButton->onClick.Remove({this, &TargetViewModel::OnCloseClicked});
    }
    LockTargetList();
}

void TargetViewModel::OnCloseClicked() { Model()->Close(); }

}  // namespace ViewModels
