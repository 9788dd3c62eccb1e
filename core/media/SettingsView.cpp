/*
 * Registers the view with AnimatedView as its base and its eight element references as fields. The
 * strings are the names content uses, so renaming one would cut existing content off from its
 * member.
 */
#include "core/media/SettingsView.h"

#include "engine/data/Registry.h"

namespace Views {

void SettingsView::Reflect(engine::Registry& registry) {
    registry.Component<SettingsView>("Views.SettingsView")
        .Base<Kalmora::Views::AnimatedView>()
        .Field("audioToggle", &SettingsView::audioToggle)
        .Field("musicToggle", &SettingsView::musicToggle)
        .Field("vibrationToggle", &SettingsView::vibrationToggle)
        .Field("pravicyPolitice", &SettingsView::pravicyPolitice)
        .Field("bottomCloseButton", &SettingsView::bottomCloseButton)
        .Field("restorePurchaseButton", &SettingsView::restorePurchaseButton)
        .Field("restartButton", &SettingsView::restartButton)
        .Field("shopButton", &SettingsView::shopButton);
}

}  // namespace Views
