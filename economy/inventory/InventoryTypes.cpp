/*
 * Registers the folder's types by calling each type's own Reflect. InventoryEntry has no call here
 * because InventoryManager::Reflect registers it on the way, ahead of the list that holds it.
 */
#include "economy/inventory/InventoryTypes.h"

#include "economy/inventory/CoinsManager.h"
#include "economy/inventory/InventoryItemElement.h"
#include "economy/inventory/InventoryManager.h"
#include "economy/inventory/InventoryView.h"
#include "economy/inventory/InvertoryViewModel.h"
#include "engine/data/Registry.h"

namespace Registration {

void RegisterInventoryTypes(engine::Registry& registry) {
    Managers::InventoryManager::Reflect(registry);
    Managers::CoinsManager::Reflect(registry);
    Elements::InventoryItemElement::Reflect(registry);
    Views::InventoryView::Reflect(registry);
    ViewModels::InvertoryViewModel::Reflect(registry);
}

}  // namespace Registration
