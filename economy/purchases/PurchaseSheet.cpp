/*
 * Connects the simulated store to the player's choice. The store calls Present with a product and
 * a callback; Present builds the sheet from its template and parks the callback in answer_, where
 * a button tap or the destruction of the sheet picks it up. Whichever comes first empties answer_
 * before running the callback, so an open sheet answers once.
 */
#include "economy/purchases/PurchaseSheet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Registry.h"
#include "engine/data/Resources.h"
#include "engine/platform/CurrencyFormat.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "sdk/purchasing/Product.h"
#include "sdk/purchasing/SimulatedStore.h"

namespace Controller {

void PurchaseSheet::Reflect(engine::Registry& registry) {
    registry.Component<PurchaseSheet>("Controller.PurchaseSheet")
        .Field("title", &PurchaseSheet::title)
        .Field("price", &PurchaseSheet::price)
        .Field("confirmButton", &PurchaseSheet::confirmButton)
        .Field("cancelButton", &PurchaseSheet::cancelButton)
        .Method("Confirm", &PurchaseSheet::Confirm)
        .Method("Cancel", &PurchaseSheet::Cancel);
}

void PurchaseSheet::InstallOn(Purchasing::SimulatedStore& store) { store.SetSheetPresenter(&PurchaseSheet::Present); }

void PurchaseSheet::Present(const Purchasing::Product& product, std::function<void(bool)> answer) {
    const engine::Template* sheetTemplate = engine::Resources::LoadTemplate(kTemplate);
    engine::GameObject* object = sheetTemplate ? engine::Instantiate(*sheetTemplate) : nullptr;
    PurchaseSheet* sheet = object ? object->GetComponent<PurchaseSheet>() : nullptr;
    if (!sheet) {
        engine::log::Error(std::string("[PurchaseSheet] the sheet template \"") + kTemplate +
                           "\" has no sheet; the purchase is cancelled");
        // The template was built but carries no PurchaseSheet, so nothing on it could close it; it
        // is removed here.
        if (object) engine::World::Current().Destroy(*object);
        answer(false);
        return;
    }
    sheet->answer_ = std::move(answer);
    const auto& meta = product.metadata;
    if (sheet->title) sheet->title->set_text(meta.localizedTitle.empty() ? product.definition.id : meta.localizedTitle);
    // The formatter may give no value for a currency code; the store's ready-made price string is
    // shown then.
    if (sheet->price)
        sheet->price->set_text(
            engine::currency::FormatInCurrencyLocale(meta.localizedPrice, meta.isoCurrencyCode).value_or(meta.localizedPriceString));
    if (sheet->confirmButton) sheet->confirmButton->onClick += engine::Delegate<>(sheet, &PurchaseSheet::Confirm);
    if (sheet->cancelButton) sheet->cancelButton->onClick += engine::Delegate<>(sheet, &PurchaseSheet::Cancel);
}

void PurchaseSheet::Close(bool confirmed) {
    // The callback is taken out before Destroy, so OnDestroy finds answer_ empty and cannot follow
    // a confirm with a cancel. It runs last and from a local, so it needs nothing from the sheet
    // by then.
    auto answer = std::move(answer_);
    answer_ = nullptr;
    engine::World::Current().Destroy(gameObject());
    if (answer) answer(confirmed);
}

void PurchaseSheet::OnDestroy() {
    // A sheet taken away without an answer (a scene change) cancels, so the store is not left waiting.
    if (auto answer = std::move(answer_)) {
        answer_ = nullptr;
        answer(false);
    }
}

}  // namespace Controller
