/*
 * Shows or hides the promotion card each time the component is enabled, and forwards taps to
 * XPromotion.
 */
#include "services/xpromo/Promoicon.h"

#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "services/xpromo/XPromotion.h"

void Promoicon::Reflect(engine::Registry& registry) {
    registry.Component<Promoicon>("Promoicon").Field("img", &Promoicon::img).Field("Card", &Promoicon::Card).Method(
        "OnClickIcon", &Promoicon::OnClickIcon);
}

void Promoicon::OnEnable() {
    XPromotion* promo = XPromotion::instance.get();
    if (!promo || !promo->isInitiliezed) {
        // Checked just on enabling: a picture that finishes loading later appears the next time
        // this component is enabled.
        if (Card) Card->SetActive(false);
        return;
    }
    if (Card) Card->SetActive(true);
    promo->ShowIcon(Card.get(), img.get());
}

void Promoicon::OnClickIcon() {
    if (XPromotion* promo = XPromotion::instance.get()) promo->OpenStorePage();
}
