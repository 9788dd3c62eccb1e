/*
 * Lends this scene's panel and picture widget to XPromotion, which shows the panel and times its
 * closing. Clicks on the panel and its cross are passed on to the same object.
 */
#include "services/xpromo/PromotionPnel.h"

#include "core/data/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "services/xpromo/XPromotion.h"

namespace {
// The level index at which the panel never shows.
constexpr int kQuietLevel = 5;
}  // namespace

void PromotionPnel::Reflect(engine::Registry& registry) {
    registry.Component<PromotionPnel>("PromotionPnel")
        .Field("Panel", &PromotionPnel::Panel)
        .Field("image", &PromotionPnel::image)
        .Method("OnClickXprmo", &PromotionPnel::OnClickXprmo)
        .Method("onCross", &PromotionPnel::onCross);
}

void PromotionPnel::OnEnable() {
    XPromotion* promo = XPromotion::instance.get();
    if (promo && promo->isInitiliezed && Datas::PlayerData::LastPlayedLevel() != kQuietLevel) {
        // Both references must be handed over before showPanel, which activates the panel and sets
        // the picture through them.
        promo->PromoPanel = Panel;
        promo->image = image;
        promo->showPanel();
        return;
    }
    if (Panel) Panel->SetActive(false);
    onCross();
}

void PromotionPnel::OnDisable() {
    if (Panel) Panel->SetActive(false);
}

void PromotionPnel::OnClickXprmo() {
    if (XPromotion* promo = XPromotion::instance.get()) promo->OpenStorePage();
}

// May have no effect: XPromotion ignores the cross during the first three seconds of a showing.
void PromotionPnel::onCross() {
    if (XPromotion* promo = XPromotion::instance.get()) promo->OnClickCross();
}
