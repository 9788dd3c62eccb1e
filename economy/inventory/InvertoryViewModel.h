#pragma once
// The owned-items popup: one card per owned weapon or armour record (cockpit weapons left out,
// each record once), locked slots for the rest of the catalogue, and the two balances. Opened from
// the shop.

#include "core/ui/ViewModel.h"
#include "economy/inventory/InventoryView.h"
#include "economy/inventory/InvertoryModel.h"

namespace engine {
class Registry;
}
namespace Datas {
class ItemData;
}

namespace ViewModels {

class InvertoryViewModel : public Kalmora::Core::ViewModel<Views::InventoryView, Models::InvertoryModel> {
public:
    // Registers "ViewModels.InvertoryViewModel".
    static void Reflect(engine::Registry& registry);

protected:
    void Bind() override;
    void Unbind() override;

private:
    void AddCard(const Datas::ItemData& record);
    void RebuildLockedSlots();
    void OnCloseClicked();
};

}  // namespace ViewModels
