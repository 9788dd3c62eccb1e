#pragma once
// On/off switches and the group that keeps at most one of its toggles on.

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace ui {

class Graphic;
class ToggleGroup;

// A click flips isOn while interactable. The check graphic is enabled exactly while on.
class Toggle : public Selectable, public PointerClickHandler {
public:
    // Raised with the new value whenever isOn changes through set_isOn or a click.
    Event<bool> onValueChanged;
    // Shown while on (its enabled flag follows isOn).
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    // Changes the value and raises onValueChanged when it changed. In a group, turning on turns
    // the group's other toggles off (each raising its own event); turning off the only toggle on
    // in a group that does not allow switching off is refused.
    void set_isOn(bool value);
    // The same change without raising onValueChanged (on this toggle; others in the group that
    // turn off still raise theirs).
    void SetIsOnWithoutNotify(bool value);

    ToggleGroup* group() const { return group_.get(); }
    // Leaves the old group, joins the new one (nullptr: none). A toggle that joins while on turns
    // the group's other toggles off.
    void SetGroup(ToggleGroup* group);

    void Awake() override;
    void OnDestroy() override;
    void OnPointerClick(PointerEventData& eventData) override;

    // Content form of the group and the value (set through the rules above).
    Ref<ToggleGroup> groupField() const { return group_; }
    void set_groupField(Ref<ToggleGroup> group) { SetGroup(group.get()); }

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify, bool force = false);
    void ShowGraphic();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

class ToggleGroup : public Component {
public:
    // True: the toggle that is on may be turned off, leaving none on.
    bool allowSwitchOff = false;

    // Members in joining order (dead ones dropped).
    std::vector<Toggle*> toggles() const;
    bool AnyTogglesOn() const;
    // The members that are on.
    std::vector<Toggle*> ActiveToggles() const;
    // Turns every member off (raising their events), whether or not switching off is allowed.
    void SetAllTogglesOff();

private:
    friend class Toggle;
    void Register(Toggle& t);
    void Unregister(Toggle& t);
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace ui
}  // namespace engine
