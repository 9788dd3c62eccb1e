#pragma once
// Small screens for the framework's tests: a model with one observable value, view-models that
// write every step of their sequence to a shared trace, and a builder of an animated or simple
// screen in code.

#include <memory>
#include <string>
#include <vector>

#include "common/WorldFixture.h"
#include "core/ui/AnimatedView.h"
#include "core/ui/SimpleView.h"
#include "core/ui/ViewModel.h"
#include "core/util/Subject.h"
#include "engine/core/Event.h"

namespace hf::test::ui {

// Every step of the sequences, in order; the framework events write here too.
inline std::vector<std::string>* trace = nullptr;
inline void Trace(std::string entry) {
    if (trace) trace->push_back(std::move(entry));
}

struct CounterModel {
    Utilities::Subject<int> Count;
};

template <class TView>
class TracingViewModel : public Kalmora::Core::ViewModel<TView, CounterModel> {
public:
    int shown = -1;
    int binds = 0;

protected:
    void Bind() override {
        ++binds;
        Trace("Bind");
        this->Model()->Count.Subscribe(engine::Delegate<bool, int>(this, &TracingViewModel::Show));
    }
    void Unbind() override {
        Trace("Unbind");
        this->Model()->Count.Unsubscribe(engine::Delegate<bool, int>(this, &TracingViewModel::Show));
    }

private:
    void Show(bool, int value) { shown = value; }
};

class PopupViewModel : public TracingViewModel<Kalmora::Views::AnimatedView> {};
class BarViewModel : public TracingViewModel<Kalmora::Views::SimpleView> {};
class DerivedPopupViewModel : public PopupViewModel {};

// Records the two framework events while it lives.
class EventTrace {
public:
    EventTrace() {
        Kalmora::Core::ViewModel<>::Activated.Add(activated_);
        Kalmora::Core::ViewModel<>::Deactivated.Add(deactivated_);
    }
    ~EventTrace() {
        Kalmora::Core::ViewModel<>::Activated.Remove(activated_);
        Kalmora::Core::ViewModel<>::Deactivated.Remove(deactivated_);
    }
    EventTrace(const EventTrace&) = delete;
    EventTrace& operator=(const EventTrace&) = delete;

private:
    engine::Delegate<Kalmora::Core::ViewModel<>&> activated_{this, [](Kalmora::Core::ViewModel<>&) { Trace("Activated"); }};
    engine::Delegate<Kalmora::Core::ViewModel<>&> deactivated_{this,
                                                                [](Kalmora::Core::ViewModel<>&) { Trace("Deactivated"); }};
};

// Screen objects built in code: "<name>" holds the view-model and the view, with children
// "Background", "Blocker" and "Content".
struct AnimatedScreen {
    PopupViewModel* vm = nullptr;
    Kalmora::Views::AnimatedView* view = nullptr;
    engine::GameObject* content = nullptr;
    engine::GameObject* background = nullptr;
    engine::GameObject* blocker = nullptr;

    template <class VM = PopupViewModel>
    static AnimatedScreen Make(TestWorld& tw, const std::string& name = "Popup") {
        AnimatedScreen s;
        engine::GameObject& root = tw.Make(name);
        s.background = &tw.Make("Background", &root);
        s.blocker = &tw.Make("Blocker", &root);
        s.content = &tw.Make("Content", &root);
        s.view = &root.AddComponent<Kalmora::Views::AnimatedView>();
        s.view->contentRoot = s.content;
        s.view->backgroundBlocker = s.background;
        s.view->screenBlocker = s.blocker;
        VM& vm = root.AddComponent<VM>();
        vm.view = s.view;
        s.vm = &vm;
        return s;
    }
};

struct SimpleScreen {
    BarViewModel* vm = nullptr;
    Kalmora::Views::SimpleView* view = nullptr;
    engine::GameObject* content = nullptr;

    static SimpleScreen Make(TestWorld& tw, const std::string& name = "Bar") {
        SimpleScreen s;
        engine::GameObject& root = tw.Make(name);
        s.content = &tw.Make("Content", &root);
        s.view = &root.AddComponent<Kalmora::Views::SimpleView>();
        s.view->contentRoot = s.content;
        s.vm = &root.AddComponent<BarViewModel>();
        s.vm->view = s.view;
        return s;
    }
};

}  // namespace hf::test::ui
