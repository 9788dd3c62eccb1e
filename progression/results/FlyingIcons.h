#pragma once
// The coin and diamond icons that fly from a screen's button to the top bar after a payment
// (purely visual). Without the icon manager in the scene nothing flies.

#include "economy/inventory/CoinsManager.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Progression {

class FlyingIcons {
public:
    using Kind = Managers::CoinsManager::MoneyImage;
    // COUNT icons of KIND from FROM's position, after stopping the icons still in flight.
    static void Launch(const engine::Component* from, int count, Kind kind) {
        auto icons = Managers::CoinsManager::Instance();
        if (!icons || !from) return;
        icons->ClosedObje();
        icons->Animate(from->transform().position(), count, kind);
    }
    // The same without stopping the icons in flight (they are stopped by the launch itself).
    static void Add(const engine::Component* from, int count, Kind kind) {
        auto icons = Managers::CoinsManager::Instance();
        if (!icons || !from) return;
        icons->AddCoins(from->transform().position(), count, kind);
    }
};

}  // namespace Progression
