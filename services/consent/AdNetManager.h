#pragma once
// Asks the ad network's consent-management service for the consent status on its first frame
// and, when the service says a form is required, shows the network's consent form. Its answers
// are only logged; nothing in the game reads them. One per process; a second copy removes its
// object.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Registry;
}

class AdNetManager : public engine::Component {
public:
    inline static engine::Ref<AdNetManager> instance;
    static void Reflect(engine::Registry& registry);

protected:
    void Awake() override;
    void Start() override;

private:
    bool duplicate_ = false;
};
