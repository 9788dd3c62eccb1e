/*
 * Ties the popup's buttons to their actions while a view is bound. Bind adds the click handlers
 * and Unbind removes the same ones, with closeBound_ carrying between them whether the close
 * button was tied. A close click goes through the model to this class's inherited Close.
 */
#include "core/startup/ForceOfferUpdateViewModel.h"

#include "core/startup/AppSettings.h"
#include "engine/data/Registry.h"
#include "engine/platform/Application.h"

namespace ViewModels {

void ForceOfferUpdateViewModel::Reflect(engine::Registry& registry) {
    ReflectFields(registry.Component<ForceOfferUpdateViewModel>("ViewModels.ForceOfferUpdateViewModel"))
        .Field("storeUrl", &ForceOfferUpdateViewModel::storeUrl)
        .Method("OpenStorePage", &ForceOfferUpdateViewModel::OpenStorePage);
}

void ForceOfferUpdateViewModel::OpenStorePage() { engine::Application::OpenURL(storeUrl); }

void ForceOfferUpdateViewModel::Bind() {
    Views::ForceOfferUpdateView* v = View();
    if (!v) return;
    if (auto* update = v->updateButton.get())
        update->onClick.Add(engine::Delegate<>(this, &ForceOfferUpdateViewModel::OpenStorePage));
    // Cleared first, so a forced update or a view without a close button leaves Unbind nothing to
    // remove there.
    closeBound_ = false;
    if (auto* close = v->closeButton.get()) {
        close->gameObject().SetActive(!Utilities::AppSettings::ForceUpdate);
        if (!Utilities::AppSettings::ForceUpdate) {
            close->onClick.Add(engine::Delegate<>(this, &ForceOfferUpdateViewModel::OnCloseClicked));
            closeBound_ = true;
        }
    }
}

void ForceOfferUpdateViewModel::Unbind() {
    Views::ForceOfferUpdateView* v = View();
    if (!v) return;
    if (auto* update = v->updateButton.get())
        update->onClick.Remove(engine::Delegate<>(this, &ForceOfferUpdateViewModel::OpenStorePage));
    if (auto* close = v->closeButton.get(); close && closeBound_)
        close->onClick.Remove(engine::Delegate<>(this, &ForceOfferUpdateViewModel::OnCloseClicked));
    closeBound_ = false;
}

void ForceOfferUpdateViewModel::OnCloseClicked() {
    // The model is asked to close because it holds CloseAction, which has to travel along as the
    // close callback.
    if (auto* model = Model()) model->Close();
}

}  // namespace ViewModels
