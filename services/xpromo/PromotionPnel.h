#pragma once
// The cross-promotion panel: when a campaign has loaded (and the level played next is not the
// sixth) it shows for seven seconds with the campaign's picture; otherwise it hides itself.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Registry;
}

class PromotionPnel : public engine::Component {
public:
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::ui::RawImage> image;

    void OnClickXprmo();
    void onCross();
    static void Reflect(engine::Registry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
