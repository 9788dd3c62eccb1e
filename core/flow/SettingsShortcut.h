#pragma once
// The desktop's way to the settings popup: Escape opens it when no popup is open, and closes it
// (as its close button does) when it is the one in front. On a phone the top bar's settings
// button is the only way; in the window the mouse is the finger and Escape is the back key.

#include "engine/core/Component.h"

namespace engine {
class Registry;
}

namespace Managers {

class SettingsShortcut : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

protected:
    void Update() override;
};

}  // namespace Managers
