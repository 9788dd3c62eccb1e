/*
 * Registration connects the popup's scene references to the registry by name, which lets
 * LootBoxViewModel reach its widgets through this view.
 */
#include "economy/lootbox/LootBoxView.h"

#include "economy/lootbox/LootBoxBehaviour.h"
#include "engine/data/Registry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"

namespace Views {

void LootBoxView::Reflect(engine::Registry& registry) {
    // Base brings in what AnimatedView registered, so only this class's own references follow. The
    // strings are the names the registry knows, separate from the C++ members: renaming a member
    // does not rename its field, and changing a string breaks data that still uses the old one.
    registry.Component<LootBoxView>("Views.LootBoxView")
        .Base<Kalmora::Views::AnimatedView>()
        .Field("topTextView", &LootBoxView::topTextView)
        .Field("adButtonsContainer", &LootBoxView::adButtonsContainer)
        .Field("claimWithAdButton", &LootBoxView::claimWithAdButton)
        .Field("simpleClaimButton", &LootBoxView::simpleClaimButton)
        .Field("simpleClaimButtonText", &LootBoxView::simpleClaimButtonText)
        .Field("defaultButtonsContainer", &LootBoxView::defaultButtonsContainer)
        .Field("continueButton", &LootBoxView::continueButton)
        .Field("shopButton", &LootBoxView::shopButton)
        .Field("thumbnail", &LootBoxView::thumbnail)
        .Field("thumbnailStart", &LootBoxView::thumbnailStart)
        .Field("thumbnailEnd", &LootBoxView::thumbnailEnd)
        .Field("shineEffect", &LootBoxView::shineEffect)
        .Field("lootBox", &LootBoxView::lootBox)
        .Field("lootBoxImage", &LootBoxView::lootBoxImage)
        .Field("lootBoxClosed", &LootBoxView::lootBoxClosed)
        .Field("lootBoxOpened", &LootBoxView::lootBoxOpened)
        .Field("uiFillMask", &LootBoxView::uiFillMask);
}

}  // namespace Views
