#pragma once
// The base of every item cell (store packs, shop cards, owned items, the target list): the
// item's picture.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace Elements {

class ItemElement : public engine::Component {
public:
    engine::Ref<engine::ui::Image> thumbnail;
};

}  // namespace Elements
