/*
 * Ties the popup's widget references to the names under which the registry knows them, and offers
 * the page tabs as one list. The view holds no behaviour of its own here: ShopViewModel reads the
 * references and attaches the handlers.
 */
#include "economy/shop/ShopView.h"

#include "core/ui/CustomButtonElement.h"
#include "economy/shop/ShopCategoryButton.h"
#include "engine/data/Registry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/PageCarousel.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"

namespace Views {

// Each string is the key by which data refers to the member, so renaming one here without the data
// breaks the link. A new widget member needs its own Field line, or the registry does not know it.
// Base brings in what AnimatedView registers.
void ShopView::Reflect(engine::Registry& registry) {
    registry.Component<ShopView>("Views.ShopView")
        .Base<Kalmora::Views::AnimatedView>()
        .Field("popupContentRoot", &ShopView::popupContentRoot)
        .Field("assaultCategoryButton", &ShopView::assaultCategoryButton)
        .Field("sniperCategoryButton", &ShopView::sniperCategoryButton)
        .Field("grenadeCategoryButton", &ShopView::grenadeCategoryButton)
        .Field("machinegunCategoryButton", &ShopView::machinegunCategoryButton)
        .Field("armorCategoryButton", &ShopView::armorCategoryButton)
        .Field("buyButton", &ShopView::buyButton)
        .Field("unlockRewardButton", &ShopView::unlockRewardButton)
        .Field("reviewWeaponButton", &ShopView::reviewWeaponButton)
        .Field("envarterButton", &ShopView::envarterButton)
        .Field("bundleButton", &ShopView::bundleButton)
        .Field("noAdsButton", &ShopView::noAdsButton)
        .Field("topCloseButton", &ShopView::topCloseButton)
        .Field("elementsRoot", &ShopView::elementsRoot)
        .Field("indicatorRoot", &ShopView::indicatorRoot)
        .Field("scrollSnap", &ShopView::scrollSnap)
        .Field("moneyTextDisplay", &ShopView::moneyTextDisplay)
        .Field("moneyImageDisplay", &ShopView::moneyImageDisplay)
        .Field("unlockLevelDisplay", &ShopView::unlockLevelDisplay)
        .Field("storePlayerImage", &ShopView::storePlayerImage)
        .Field("storePlayerImagePos", &ShopView::storePlayerImagePos)
        .Field("storePlayerObject", &ShopView::storePlayerObject)
        .Field("gunStability", &ShopView::gunStability)
        .Field("gunDamage", &ShopView::gunDamage)
        .Field("gunAmmo", &ShopView::gunAmmo)
        .Field("itemName", &ShopView::itemName)
        .Field("gunAmmoValue", &ShopView::gunAmmoValue)
        .Field("damageValue", &ShopView::damageValue)
        .Field("gunStabilityValue", &ShopView::gunStabilityValue)
        .Field("heliHealth", &ShopView::heliHealth)
        .Field("heliSpeed", &ShopView::heliSpeed)
        .Field("heliHealthSlider", &ShopView::heliHealthSlider)
        .Field("heliSpeedSlider", &ShopView::heliSpeedSlider)
        .Field("sniperZoomValue", &ShopView::sniperZoomValue)
        .Field("weaponStats", &ShopView::weaponStats)
        .Field("armorStats", &ShopView::armorStats);
}

// Unset tabs are left out, so a position in the result is not a fixed page number: without the
// sniper tab, grenade moves from index 2 to 1. Callers should ask the tab for its Page(). The
// pointers are borrowed from the view's references.
std::vector<ShopCategoryButton*> ShopView::Tabs() const {
    std::vector<ShopCategoryButton*> tabs;
    for (const auto* tab : {&assaultCategoryButton, &sniperCategoryButton, &grenadeCategoryButton,
                            &machinegunCategoryButton, &armorCategoryButton})
        if (ShopCategoryButton* t = tab->get()) tabs.push_back(t);
    return tabs;
}

}  // namespace Views
