// Toggles and toggle groups.

#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/Graphic.h"

namespace engine {
namespace ui {

void Toggle::set_isOn(bool value) { Set(value, true); }

void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

// Others in the group turn off (and raise their events) before this toggle raises its own.
void Toggle::Set(bool value, bool notify, bool force) {
    if (value == isOn_) return;
    ToggleGroup* g = group_.get();
    // Refuses to turn off the last toggle that is on when the group requires one. FORCE skips this
    // for changes made by the group itself.
    if (!value && g && !g->allowSwitchOff && !force) {
        bool otherOn = false;
        for (Toggle* t : g->toggles()) otherOn = otherOn || (t != this && t->isOn_);
        if (!otherOn) return;
    }
    // Stored before the others are switched off, so their listeners already find this toggle on.
    isOn_ = value;
    ShowGraphic();
    // The others are turned off with notification even when this call was made without it.
    if (value && g)
        for (Toggle* t : g->toggles())
            if (t != this && t->isOn_) t->Set(false, true, true);
    if (notify) onValueChanged.Invoke(isOn_);
}

// Leaves the old group before joining the new one. A toggle that is on when it joins wins, and the
// others that are on are turned off.
void Toggle::SetGroup(ToggleGroup* group) {
    if (group_.get() == group) return;
    if (ToggleGroup* old = group_.get()) old->Unregister(*this);
    group_ = Ref<ToggleGroup>(group);
    if (!group) return;
    group->Register(*this);
    if (isOn_)
        for (Toggle* t : group->toggles())
            if (t != this && t->isOn_) t->Set(false, true, true);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) g->set_enabled(isOn_);
}

void Toggle::Awake() {
    Selectable::Awake();
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->Unregister(*this);
}

void Toggle::OnPointerClick(PointerEventData& /*eventData*/) {
    if (!IsInteractable()) return;
    // In a group that does not allow switching off, Set ignores a click on the only toggle that is
    // on.
    set_isOn(!isOn_);
}

// Returns a new list without toggles that no longer exist. Listeners that change the group during
// a loop therefore do not disturb the list being walked.
std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : toggles_)
        if (Toggle* p = t.get()) out.push_back(p);
    return out;
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : toggles())
        if (t->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

// Forced, so it works even when allowSwitchOff is false; each toggle that was on raises its event.
void ToggleGroup::SetAllTogglesOff() {
    for (Toggle* t : toggles()) t->Set(false, true, true);
}

// Clears out dead references first, then adds the toggle only if it is not listed yet, so
// registering twice has no effect.
void ToggleGroup::Register(Toggle& t) {
    std::erase_if(toggles_, [](const Ref<Toggle>& r) { return !r; });
    const Ref<Toggle> ref(t);
    if (std::find(toggles_.begin(), toggles_.end(), ref) == toggles_.end()) toggles_.push_back(ref);
}

void ToggleGroup::Unregister(Toggle& t) {
    const Ref<Toggle> ref(t);
    std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r == ref; });
}

}  // namespace ui
}  // namespace engine
