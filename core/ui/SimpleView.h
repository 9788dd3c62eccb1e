#pragma once
// A view without a transition (the top bar): opening shows the content and completes within the
// call, closing hides it and completes within the call. So a simple screen's open callback runs
// before its view-model binds.

#include <functional>

#include "core/ui/View.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Kalmora::Views {

class SimpleView : public Core::View {
public:
    using Core::View::Close;
    using Core::View::Open;

    engine::Ref<engine::GameObject> contentRoot;

protected:
    void Open(std::function<void()> onComplete) override;
    void Close(std::function<void()> onComplete) override;
    void ToggleImmediate(bool state) override;
};

}  // namespace Kalmora::Views
