#pragma once
// The view-model of a screen: the scene component that binds the view to its model and owns the
// open and close sequence. Two levels, as the game has them:
//
//   ViewModel<>              the plain view-model every screen is (abstract): the static
//                            activation events, Initialize, Open, Close and the two gameplay
//                            hooks, Bind and Unbind. The screen manager and the registries hold
//                            screens as ViewModel<>.
//   ViewModel<TView, TModel> a screen with its view type and its plain model; concrete screens
//                            derive from it and implement Bind and Unbind.
//
// Open sequence (Open with a callback), only while the view can open:
//   1. Activated is raised with this view-model;
//   2. the callback is stored on the view;
//   3. the view's open transition starts;
//   4. Bind() runs at once: for an animated view while the transition plays, so the callback
//      (run when the transition ends) comes after Bind; a simple view completes within step 3,
//      so its callback comes before Bind.
// Close sequence (Close with a callback), only while the view can close: the view's transition
// starts; when it has ended: Unbind(), then Deactivated, then the callback. Requests the view
// cannot take in its state are dropped, callback and all (it never runs). Chains of popups pass
// the next step as the close callback, so the next one opens after the previous has announced
// its close.
//
// A missing view (an unset reference), or a request before Initialize, is logged as an error and
// the request is dropped.
//
// Inside a class derived from ViewModel<TView, TModel>, the name View means the member function
// View(); spell the view base class Kalmora::Core::View there.

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/ui/View.h"
#include "core/util/EngineExtensions.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/data/Registry.h"

namespace Kalmora::Core {

template <class TView = void, class TModel = void>
class ViewModel;

// The plain view-model.
template <>
class ViewModel<void, void> : public engine::Component {
public:
    // A screen starts opening (or opens at once), and a screen has closed. Raised with the
    // view-model; the screen manager keeps its set of active popups from them.
    inline static engine::Event<ViewModel&> Activated;
    inline static engine::Event<ViewModel&> Deactivated;

    // Creates the model and hides the view at once. Called once, by the scene's registry.
    virtual void Initialize() = 0;
    virtual void Open(std::function<void()> callback = {}) = 0;
    virtual void Close(std::function<void()> callback = {}) = 0;
    // Gameplay hooks a screen may answer; no screen of the game does.
    virtual void VisionActive(std::function<void()> callback = {}) = 0;
    virtual void ShootDeactive(std::function<void()> callback = {}) = 0;

protected:
    // Subscribes the screen to its model and fills its widgets; undone by Unbind.
    virtual void Bind() = 0;
    virtual void Unbind() = 0;

    void RaiseActivated() { Activated.Invoke(*this); }
    void RaiseDeactivated() { Deactivated.Invoke(*this); }
};

template <class TView, class TModel>
class ViewModel : public ViewModel<> {
    static_assert(std::is_base_of_v<::Kalmora::Core::View, TView>, "TView must derive from Kalmora::Core::View");
    static_assert(std::is_default_constructible_v<TModel>, "TModel needs a parameterless constructor");

public:
    // The screen's view, set at design time.
    engine::Ref<TView> view;

    // The view, or nullptr when the reference is unset or destroyed.
    TView* View() const { return view.get(); }
    // The model; nullptr until Initialize.
    TModel* Model() const { return model_.get(); }

    // Model = a new TModel, then the view is hidden at once. The model's constructor runs after
    // this view-model was registered, so it may look up this screen and the ones listed before.
    void Initialize() override {
        model_ = std::make_unique<TModel>();
        if (TView* v = ViewOrReport()) v->ToggleView(false);
    }

    void Open(std::function<void()> callback = {}) override {
        TView* v = ReadyView();
        if (!v || !v->CanOpen()) return;
        RaiseActivated();
        // An Activated handler may itself have opened this screen: then that request stands.
        if (!view || !view->CanOpen()) return;
        v->OnOpened(std::move(callback));
        v->Open();
        Bind();
    }

    void Close(std::function<void()> callback = {}) override {
        TView* v = ReadyView();
        if (!v || !v->CanClose()) return;
        engine::Ref<ViewModel> self(this);
        v->OnClosed([self, done = std::move(callback)] {
            ViewModel* vm = self.get();
            if (!vm) return;
            vm->Unbind();
            vm->RaiseDeactivated();
            if (done) done();
        });
        v->Close();
    }

    // Bind, Activated, then the view shown at once; no transition, no callback.
    void OpenImmediate() {
        TView* v = ReadyView();
        if (!v || !v->CanOpen()) return;
        Bind();
        RaiseActivated();
        v->ToggleView(true);
    }

    // Unbind, the view hidden at once, then Deactivated; no transition, no callback.
    void CloseImmediate() {
        TView* v = ReadyView();
        if (!v || !v->CanClose()) return;
        Unbind();
        v->ToggleView(false);
        RaiseDeactivated();
    }

    void VisionActive(std::function<void()> /*callback*/ = {}) override {}
    void ShootDeactive(std::function<void()> /*callback*/ = {}) override {}

    // Registers the serialized fields every screen's view-model shares ("view") on the concrete
    // type T's registration:
    //   ViewModel<VictoryView, VictoryModel>::ReflectFields(
    //       registry.Component<VictoryViewModel>("ViewModels.VictoryViewModel"));
    template <class T>
    static engine::TypeBuilder<T> ReflectFields(engine::TypeBuilder<T> builder) {
        static_assert(std::is_base_of_v<ViewModel, T>, "ReflectFields: T must derive from this view-model");
        builder.Field("view", &T::view);
        return builder;
    }

private:
    TView* ViewOrReport() const {
        TView* v = view.get();
        if (!v) Extensions::EngineExtensions::LogError(*this, "The screen has no view.");
        return v;
    }
    // The view when the screen can take a request: it has a view and a model (Bind and Unbind
    // read the model, so a screen used before Initialize is refused).
    TView* ReadyView() const {
        if (!model_) {
            Extensions::EngineExtensions::LogError(*this, "The screen is used before it was initialized.");
            return nullptr;
        }
        return ViewOrReport();
    }

    std::unique_ptr<TModel> model_;
};

}  // namespace Kalmora::Core
