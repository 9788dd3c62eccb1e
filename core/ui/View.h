#pragma once
// The view of a screen: the scene component that holds the screen's widgets and plays its open
// and close transition. A view is in one of four states:
//
//   closed --Open()--> opening --transition ends--> open --Close()--> closing --ends--> closed
//
// and ToggleView jumps between closed and open at once while no transition runs. A request that
// does not fit the state (Open while opening, closing or open; Close while not open or busy;
// ToggleView while busy) is ignored without a trace. A view starts closed; its view-model hides
// it at once when the screen is initialized.
//
// Derived views implement the transition (the protected Open/Close with a completion callback,
// and ToggleImmediate). A derived class that overrides those must say `using View::Open;` and
// `using View::Close;` in its public section, or its overrides hide the public requests.

#include <functional>

#include "engine/core/Component.h"

namespace Kalmora::Core {

class View : public engine::Component {
public:
    // Not busy and not open.
    bool CanOpen() const { return !isOpeningOrClosing && !isOpened; }
    // Open and not busy.
    bool CanClose() const { return isOpened && !isOpeningOrClosing; }
    // Open, opening or closing.
    bool IsActive() const { return isOpened || isOpeningOrClosing; }
    bool IsOpened() const { return isOpened; }
    bool IsOpeningOrClosing() const { return isOpeningOrClosing; }

    // Starts the open transition when the view can open; when it ends the view is open and the
    // stored open callback runs once (Opened).
    void Open();
    // Starts the close transition when the view can close; when it ends the view is closed and
    // the stored close callback runs once (Closed).
    void Close();
    // Shows (true) or hides (false) the view at once, without a transition; ignored while busy.
    void ToggleView(bool state);

    // Stores CALLBACK as the one-shot open callback, replacing the stored one. When it is set and
    // the view is already open it runs at once (and stays stored).
    void OnOpened(std::function<void()> callback);
    // Stores CALLBACK as the one-shot close callback. When it is set and the view is not open it
    // runs at once (and stays stored).
    void OnClosed(std::function<void()> callback);

protected:
    // The transitions. ONCOMPLETE must be called once when the transition has ended (within the
    // call for a view without animation); later calls are ignored.
    virtual void Open(std::function<void()> onComplete) = 0;
    virtual void Close(std::function<void()> onComplete) = 0;
    virtual void ToggleImmediate(bool state) = 0;
    // Run the stored callback once and forget it (it is forgotten before it runs, so a callback
    // may store the next one).
    virtual void Opened();
    virtual void Closed();

    bool isOpeningOrClosing = false;
    bool isOpened = false;
    std::function<void()> onOpened;
    std::function<void()> onClosed;

private:
    // Tells a completion of an earlier transition from the current one.
    unsigned transition_ = 0;
};

}  // namespace Kalmora::Core
