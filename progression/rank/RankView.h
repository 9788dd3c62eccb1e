#pragma once
// One rank badge: the rank's picture and its name in capitals.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "progression/rank/RankItem.h"

namespace engine {
class Registry;
}

namespace Views {

class RankView : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::ui::Label> _text;

    // The icon shows the rank's thumbnail, the text its name in upper case (culture-independent).
    void set_Rank(const Items::RankItem* rank);
};

}  // namespace Views
