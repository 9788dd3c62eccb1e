/*
 * Guards the open and close requests and settles the state flags when a transition reports its
 * end. A request marks the view busy, numbers the transition and hands the derived class a
 * completion; that completion updates the flags and then runs the stored callback.
 */
#include "core/ui/View.h"

#include <memory>
#include <utility>

namespace Kalmora::Core {

void View::Open() {
    if (!CanOpen()) return;
    isOpeningOrClosing = true;
    // If opening is number 1 and the close after it number 2, a repeated completion of 1 fails the
    // comparison.
    const unsigned transition = ++transition_;
    engine::Ref<View> self(this);
    Open([self, transition] {
        View* view = self.get();
        // A destroyed view, or a completion reported twice, changes nothing.
        if (!view || view->transition_ != transition || !view->isOpeningOrClosing) return;
        // The flags settle before Opened, so its callback can already request Close.
        view->isOpeningOrClosing = false;
        view->isOpened = true;
        view->Opened();
    });
}

void View::Close() {
    if (!CanClose()) return;
    isOpeningOrClosing = true;
    const unsigned transition = ++transition_;
    engine::Ref<View> self(this);
    Close([self, transition] {
        View* view = self.get();
        if (!view || view->transition_ != transition || !view->isOpeningOrClosing) return;
        view->isOpeningOrClosing = false;
        view->isOpened = false;
        view->Closed();
    });
}

void View::ToggleView(bool state) {
    if (isOpeningOrClosing) return;
    ToggleImmediate(state);
    isOpened = state;
}

void View::OnOpened(std::function<void()> callback) {
    onOpened = std::move(callback);
    if (onOpened && isOpened) {
        // Runs a copy, because the callback may replace onOpened while it is executing.
        std::function<void()> run = onOpened;
        run();
    }
}

void View::OnClosed(std::function<void()> callback) {
    onClosed = std::move(callback);
    if (onClosed && !isOpened) {
        std::function<void()> run = onClosed;
        run();
    }
}

void View::Opened() {
    std::function<void()> run = std::move(onOpened);
    onOpened = nullptr;
    if (run) run();
}

void View::Closed() {
    std::function<void()> run = std::move(onClosed);
    onClosed = nullptr;
    if (run) run();
}

}  // namespace Kalmora::Core
