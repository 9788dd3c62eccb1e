#include "economy/purchases/IapLoadingViewModel.h"

#include "engine/data/Registry.h"

namespace ViewModels {

void IapLoadingViewModel::Reflect(engine::Registry& registry) {
    ReflectFields(registry.Component<IapLoadingViewModel>("ViewModels.IapLoadingViewModel"));
}

void IapLoadingViewModel::Bind() {
    if (Models::IapLoadingModel* m = Model()) _countdown.emplace(m->duration);
}

void IapLoadingViewModel::Unbind() { _countdown.reset(); }

void IapLoadingViewModel::Update() {
    Views::IapLoadingView* v = View();
    Models::IapLoadingModel* m = Model();
    // Not tied to the purchase: the overlay goes when its time is up, whatever the store said.
    if (!v || !m || !v->IsOpened() || !_countdown || !_countdown->Finished()) return;
    _countdown.reset();
    m->Close();
}

}  // namespace ViewModels
