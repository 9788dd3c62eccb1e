#pragma once
// The cross-promotion icon: hidden until the campaign's picture has loaded, then showing it; a
// tap opens the other game's store page.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Registry;
}

class Promoicon : public engine::Component {
public:
    engine::Ref<engine::ui::RawImage> img;
    engine::Ref<engine::GameObject> Card;

    void OnClickIcon();
    static void Reflect(engine::Registry& registry);

protected:
    void OnEnable() override;
};
