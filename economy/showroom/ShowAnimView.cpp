/*
 * Ties the showroom view's members to the names the registry knows them by, and switches stat rows
 * on and off. The view makes no decisions of its own: the view model chooses which rows show and
 * writes their texts and bars.
 */
#include "economy/showroom/ShowAnimView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"

namespace Views {

void ShowAnimView::Reflect(engine::Registry& registry) {
    // The strings are separate from the C++ names, so renaming a member leaves its registered name
    // unchanged until the string is edited too.
    registry.Component<ShowAnimView>("Views.ShowAnimView")
        .Base<Kalmora::Views::AnimatedView>()
        .Field("closeButton", &ShowAnimView::closeButton)
        .Field("buyShowRoom", &ShowAnimView::buyShowRoom)
        .Field("buySceneCamera", &ShowAnimView::buySceneCamera)
        .Field("equipObj", &ShowAnimView::equipObj)
        .Field("featuresUIObj", &ShowAnimView::featuresUIObj)
        .Field("buyShowPlayerImage", &ShowAnimView::buyShowPlayerImage)
        .Field("showItemList", &ShowAnimView::showItemList)
        .Field("showRoomItem", &ShowAnimView::showRoomItem)
        .Field("gunShowRoomStability", &ShowAnimView::gunShowRoomStability)
        .Field("gunShowRoomDamage", &ShowAnimView::gunShowRoomDamage)
        .Field("gunShowRoomAmmo", &ShowAnimView::gunShowRoomAmmo)
        .Field("itemShowRoomName", &ShowAnimView::itemShowRoomName)
        .Field("gunShowRoomAmmoValue", &ShowAnimView::gunShowRoomAmmoValue)
        .Field("damageShowRoomValue", &ShowAnimView::damageShowRoomValue)
        .Field("gunShowRoomStabilityValue", &ShowAnimView::gunShowRoomStabilityValue)
        .Field("heliShowRoomHealth", &ShowAnimView::heliShowRoomHealth)
        .Field("heliShowRoomSpeed", &ShowAnimView::heliShowRoomSpeed)
        .Field("heliShowRoomHealthSlider", &ShowAnimView::heliShowRoomHealthSlider)
        .Field("heliShowRoomSpeedSlider", &ShowAnimView::heliShowRoomSpeedSlider);
}

// Hiding the parent takes everything else under it along, such as a bar placed beside the text. An
// unset label is skipped, so a view may leave out some stats.
void ShowAnimView::ShowRow(const engine::Ref<engine::ui::Label>& text, bool show) {
    engine::ui::Label* label = text.get();
    if (!label) return;
    // A label without a parent is switched itself.
    engine::Transform* row = label->transform().parent();
    (row ? row->gameObject() : label->gameObject()).SetActive(show);
}

}  // namespace Views
