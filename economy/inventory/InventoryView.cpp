/*
 * Registers the inventory view with its base and its own fields; it holds no behaviour of its own.
 */
#include "economy/inventory/InventoryView.h"

#include "economy/inventory/InventoryItemElement.h"
#include "engine/data/Registry.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"

namespace Views {

// Each string is the name the registry knows the field by, so renaming a member does not require
// changing its string.
void InventoryView::Reflect(engine::Registry& registry) {
    registry.Component<InventoryView>("Views.InventoryView")
        .Base<Kalmora::Views::AnimatedView>()
        .Field("closeButton", &InventoryView::closeButton)
        .Field("invertoryElement", &InventoryView::invertoryElement)
        .Field("unlockElement", &InventoryView::unlockElement)
        .Field("itemsRoot", &InventoryView::itemsRoot)
        .Field("coin", &InventoryView::coin)
        .Field("diamond", &InventoryView::diamond);
}

}  // namespace Views
